// A bench for the device controller: private runtime and settings folders, an installation on
// a copy of the build's product data, scripted questions, a fake document host, a clock that
// does not sleep, and a controller over them on the simulated radio or on fake cables. Waits
// run the event loop, so the watcher's queued reports arrive.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/QuestionsSink.h"
#include "app/device/DeviceController.h"
#include "common/DeviceFakeCables.h"
#include "common/NoSleepClock.h"
#include "common/PrivateXdgFolders.h"
#include "common/RecordingSink.h"
#include "common/SettingsTestFolders.h"
#include "common/TempInstallation.h"
#include "startup/Installation.h"
#include "support/DeviceFakeDocumentHost.h"
#include "support/ScriptedQuestions.h"

struct SDeviceBench {
    // simulatedModel set: the simulated radio of that model; else fakeCables real cables.
    explicit SDeviceBench(std::optional<std::string> simulatedModel, uint32_t fakeCables = 0);
    ~SDeviceBench();

    // A document of the installation opened from text.
    std::unique_ptr<CProfileDocument> Document(const std::string& text);
    // The model of a document's factory settings.
    static std::string ModelOf(CProfileDocument& document);
    // Runs the event loop until condition holds or the bound passes; the condition's value.
    static bool WaitUntil(const std::function<bool()>& condition,
                          std::chrono::milliseconds bound = std::chrono::seconds(10));
    // The progress window's OK is pressed as soon as it waits for it.
    void ConfirmTransfers();

    CPrivateXdgFolders xdg;
    CSettingsTestFolders settings;
    CTempInstallation install;
    CScriptedQuestions questions;
    // What the installation and its checks tell goes where the main window's messages go.
    CQuestionsSink startupSink{questions};
    std::unique_ptr<CInstallation> installation;
    CDeviceFakeDocumentHost documents;
    CNoSleepClock clock;
    std::shared_ptr<CFakeCablesDriver> cables;
    std::unique_ptr<CDeviceController> controller;
    int documentCount = 0;
};
