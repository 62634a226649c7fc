// A bench for the transfer flow: a simulated radio of one model, this repository's product data
// (setting documents, schema, rule script), a scripted person answering the questions, and a
// flow over them with a clock that does not sleep. Private runtime and configuration folders
// for the life of the bench.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/NoSleepClock.h"
#include "common/PrivateXdgFolders.h"
#include "common/ProductData.h"
#include "common/ProfileText.h"
#include "common/ScriptedAnswers.h"
#include "common/SettingsTestFolders.h"
#include "flow/CompatibilityChecks.h"
#include "flow/TransferFlow.h"
#include "flow/TransferUi.h"
#include "jobs/DeviceSession.h"
#include "model/ProfileDocument.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"
#include "startup/Installation.h"

// Answers as a test script says and records everything it was told and asked.
class CScriptedUi : public ITransferUi, public CScriptedAnswers {
  public:
    void ShowMessage(const std::string& text) override { Tell(text); }
    bool AskYesNo(const std::string& question) override { return AnswerYesNo(question); }
    bool AskPassword(std::string& entered) override { return AnswerPassword(entered); }
    ReadTarget AskReadTarget(const std::string& question) override;
    void TransferStarted(TransferMode mode, const std::string& title,
                         const std::string& text) override;
    void TransferProgress(int percent) override { progress.push_back(percent); }
    void TransferEnded(bool succeeded, const std::string& text) override;

    ReadTarget readTarget = ReadTarget::Cancel;
    int readTargetQuestions = 0;
    std::vector<std::string> transfers;  // "started <title>|<text>", "ended 1|<text>"
    std::vector<int> progress;
};

struct SFlowFixture {
    explicit SFlowFixture(const std::string& model);

    // An empty document of the repository's installation, telling ui.
    std::unique_ptr<CProfileDocument> NewDocument();
    // A document opened from profile text written to a file of the bench.
    std::unique_ptr<CProfileDocument> DocumentFromText(const std::string& text);
    // The repository's plain template text of a model.
    static std::string TemplateText(const std::string& model) { return ProfileTemplateText(model); }

    // Runs fn(CRadioSimulator&) under the cable's lock.
    template <class Fn>
    auto WithRadio(Fn&& fn) {
        return driver->WithRadio(std::forward<Fn>(fn));
    }
    void Poke(uint32_t address, std::vector<uint8_t> bytes);

    CPrivateXdgFolders folders;
    CSettingsTestFolders settingsFolders;
    CScriptedUi ui;
    CNoSleepClock clock;
    // The repository's installation, started as every front end starts it.
    std::unique_ptr<CInstallation> installation;
    CCompatibilityChecks* checks = nullptr;
    CDeviceSession session;
    std::shared_ptr<CRadioSimulator> radio;
    std::shared_ptr<CSimulatedCableDriver> driver;
    std::unique_ptr<CTransferFlow> flow;
};
