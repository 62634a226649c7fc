/*
 * Sets up what a device controller needs, from the application object through the loaded
 * installation to the controller, and takes it down again. The other methods rely on the
 * installation and controller made by the constructor.
 */
#include "support/DeviceBench.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/device/TransferProgressDialog.h"
#include "common/gui/WidgetApplication.h"
#include "core/StringTable.h"

namespace fs = std::filesystem;

SDeviceBench::SDeviceBench(std::optional<std::string> simulatedModel, uint32_t fakeCables)
    : cables(std::make_shared<CFakeCablesDriver>(fakeCables)) {
    EnsureWidgetApplication();
    install.Install(settings);
    installation = std::make_unique<CInstallation>(startupSink, "");
    // A failed load is recorded but does not stop construction, so the controller exists either
    // way.
    EXPECT_TRUE(installation->Load());

    SDeviceOptions options;
    options.simulatedModel = std::move(simulatedModel);
    // Each call hands out the driver the test also holds in cables, so both sides see one set of
    // fake cables.
    options.cableDriver = [this] { return std::shared_ptr<ICableDriver>(cables); };
    options.clock = &clock;
    controller = std::make_unique<CDeviceController>(*installation, questions, documents,
                                                     std::move(options), nullptr);
}

SDeviceBench::~SDeviceBench() {
    // The controller goes before the process-wide string table is put back to English for the next
    // test.
    controller.reset();
    CStringTable::Instance().ResetToEnglish();
}

std::unique_ptr<CProfileDocument> SDeviceBench::Document(const std::string& text) {
    const fs::path path = xdg.Root() / ("profile-" + std::to_string(documentCount++) + ".xml");
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(path, std::ios::binary) << text;
    auto document = installation->NewDocument(startupSink);
    EXPECT_TRUE(document->Open(path.string()));
    return document;
}

std::string SDeviceBench::ModelOf(CProfileDocument& document) {
    return document.RootItem()
        .Child("factory_setting")
        .GetAttributeValue("model")
        .toString()
        .toStdString();
}

bool SDeviceBench::WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds bound) {
    return QTest::qWaitFor(condition, static_cast<int>(bound.count()));
}

void SDeviceBench::ConfirmTransfers() {
    CTransferProgressDialog& dialog = controller->ProgressDialog();
    // The zero timer lets the signal's emitter return before the click arrives. Call this once per
    // bench, as each call adds another connection and so another click.
    QObject::connect(&dialog, &CTransferProgressDialog::WaitingForOk, &dialog,
                     [&dialog] { QTimer::singleShot(0, dialog.OkButton(), &QPushButton::click); });
}
