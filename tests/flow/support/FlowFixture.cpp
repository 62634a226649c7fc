/*
 * Sets up a complete transfer flow around a simulated radio, with a scripted UI in place of the
 * user. The UI returns prepared answers and records questions and transfer events as text for the
 * tests to compare. The flow, the installation and the documents it creates all report to that
 * same UI, so its lists show everything in order of arrival.
 */
#include "FlowFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "common/QtApplication.h"
#include "link/UsbCable.h"
#include "settings/ProductFileReader.h"
#include "sim/RadioImageFactory.h"

ITransferUi::ReadTarget CScriptedUi::AskReadTarget(const std::string& question) {
    ++readTargetQuestions;
    questions.push_back(question);
    return readTarget;
}

void CScriptedUi::TransferStarted(TransferMode, const std::string& title, const std::string& text) {
    transfers.push_back("started " + title + "|" + text);
}

void CScriptedUi::TransferEnded(bool succeeded, const std::string& text) {
    transfers.push_back("ended " + std::to_string(succeeded ? 1 : 0) + "|" + text);
}

SFlowFixture::SFlowFixture(const std::string& model)
    : radio(std::make_shared<CRadioSimulator>(CRadioImageFactory::Build(model))),
      driver(std::make_shared<CSimulatedCableDriver>(radio)) {
    EnsureQtApplication();
    CUsbCable::SetCableIndex(0);
    settingsFolders.SetInstallation(ProductDataDir());
    installation = std::make_unique<CInstallation>(ui, "");
    EXPECT_TRUE(installation->Load());
    checks = &installation->Checks();
    // The two lambdas capture this, so the fixture must stay at its address while the flow exists.
    CTransferFlow::SDependencies dependencies{
        session,
        ui,
        *checks,
        [this] { return std::shared_ptr<ICableDriver>(driver); },
        [this] { return NewDocument(); },
        nullptr,
        &clock};
    flow = std::make_unique<CTransferFlow>(std::move(dependencies));
}

std::unique_ptr<CProfileDocument> SFlowFixture::NewDocument() {
    return installation->NewDocument(ui);
}

std::unique_ptr<CProfileDocument> SFlowFixture::DocumentFromText(const std::string& text) {
    // Shared by all fixtures of the process, so no two profiles get the same file name.
    static std::atomic<int> counter{0};
    const std::filesystem::path path =
        folders.Root() / ("profile-" + std::to_string(counter++) + ".xml");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Open reads it.
    std::ofstream(path, std::ios::binary) << text;
    auto document = NewDocument();
    EXPECT_TRUE(document->Open(path.string())) << (ui.messages.empty() ? "" : ui.messages.back());
    return document;
}

void SFlowFixture::Poke(uint32_t address, std::vector<uint8_t> bytes) {
    driver->WithRadio([&](CRadioSimulator& r) { r.Image().memory.Write(address, bytes); });
}
