// libFuzzer target: arbitrary bytes as a profile file, through what every front end does with
// one: read once (byte-order mark, masking), the open check (schema, migration, the values'
// fields and rules), the load; then what a write and a save make of an opened profile. Seeded
// with the profile templates. Anything but a refusal with a message is a finding: a crash, a
// sanitizer report, or an opened profile whose conversions raise what they never should.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "codeplug/RadioInfo.h"
#include "codeplug/VirtualCP.h"
#include "common/ProductData.h"
#include "common/QtApplication.h"
#include "common/SettingsTestFolders.h"
#include "common/TempFolder.h"
#include "core/MessageSink.h"
#include "core/VelmCPSException.h"
#include "model/ProfileDocument.h"
#include "startup/Installation.h"

namespace {

class CDiscardingSink : public IMessageSink {
  public:
    void ShowMessage(const std::string&) override {}
};

// What every input shares: the installation of the build's product data, a folder for the file.
struct SFuzzWorld {
    SFuzzWorld() {
        EnsureQtApplication();
        settings.SetInstallation(ProductDataDir());
        installation = std::make_unique<CInstallation>(sink, "");
        if (!installation->Load()) {
            __builtin_trap();
        }
    }
    CDiscardingSink sink;
    CSettingsTestFolders settings;
    CTempFolder folder{"velm-fuzz"};
    std::unique_ptr<CInstallation> installation;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    static SFuzzWorld world;
    const std::string path = world.folder.Path("input.mrs");
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(input), static_cast<std::streamsize>(size));
    }
    std::unique_ptr<CProfileDocument> document = world.installation->OpenProfile(path, world.sink);
    if (!document) {
        return 0;
    }
    // A profile the open check took converts for a write and stores without an engine error.
    try {
        VirtualCP record;
        RadioInfo radio{};
        radio.codeplugVersion = 3;
        document->GetVirtualCPData(record, radio);
        document->SerializeFile();
    } catch (const CVelmCPSException& error) {
        if (error.MessageId() == 131) {
            __builtin_trap();
        }
    }
    return 0;
}
