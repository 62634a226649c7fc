// velmcps-cli writing to velmcps-radiosim paced at the radio's speed while another radio is put
// on the cable (--swap-image, SIGUSR1) at several moments: whenever the other radio arrived
// before the first block, the write fails naming both radios and the other radio keeps every
// byte it had.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "codeplug/MemoryMap.h"
#include "common/RadiosimProcess.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "sim/RadioImageFactory.h"
#include "support/CliProcess.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(CliWriteSwap, RadioSwappedBeforeTheFirstBlockIsLeftAsItWas) {
    CTempFolder folder;
    const CRadioImage first = CRadioImageFactory::Build("WVD51922");
    CRadioImage other = CRadioImageFactory::Build("WVD51922");
    other.memory.Write(MemoryMap::kFactoryAddress, std::vector<uint8_t>{'7', '7', '7'});
    SaveImage(first, folder.Path("first.json"));
    SaveImage(other, folder.Path("other.json"));
    {
        CRadiosimProcess source({"--image", folder.Path("first.json")},
                                CRadiosimProcess::EStderr::Discard);
        ASSERT_EQ(RunCli({"read", "--port", source.Port(), folder.Path("r.mrs")}).status, 0);
    }

    int beforeFirstBlock = 0;
    for (const int delayMs : {50, 200, 350, 500, 650}) {
        SCOPED_TRACE("swapped " + std::to_string(delayMs) + " ms into the write");
        CRadiosimProcess radio(
            {"--image", folder.Path("first.json"), "--swap-image", folder.Path("other.json"),
             "--dump", folder.Path("dump.json"), "--pace", "--log"},
            CRadiosimProcess::EStderr::Capture);
        ASSERT_FALSE(radio.Port().empty());
        SCliRun write;
        std::thread writer([&] {
            write = RunCli({"write", "--port", radio.Port(), folder.Path("r.mrs")});
        });
        // The moment is counted from the write's first request.
        const auto started = std::chrono::steady_clock::now();
        while (!Has(radio.Stderr(), "\nF2") &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        radio.Signal(SIGUSR1);
        writer.join();
        ASSERT_TRUE(radio.Stop());

        // The radio log tells when the other radio came, among the requests as the radio
        // took them: after the factory block of the radio information and before that of the
        // write job's confirmation (the last request before the first block), the write must
        // stop; a swap before the first is a radio checked from the start, one after the last
        // meets a block already on its way.
        const std::string log = radio.Stderr();
        const std::string factoryRead = "\nFF 11 00 05 20 01 0E 18";
        const size_t swapped = log.find("swapped to");
        const size_t firstBlock = log.find("\nFF 17");
        const size_t identityRead = log.find(factoryRead);
        const size_t confirmRead = log.rfind(factoryRead, firstBlock);
        ASSERT_NE(swapped, std::string::npos);
        ASSERT_NE(identityRead, std::string::npos);
        if (firstBlock != std::string::npos) {
            // No request between the confirmation and the first block.
            const size_t next = log.find('\n', confirmRead + 1);
            const size_t nextRequest = log.compare(next + 1, 17, "velmcps-radiosim:") == 0
                                           ? log.find('\n', next + 1)
                                           : next;
            EXPECT_EQ(nextRequest, firstBlock);
        }
        if (swapped < identityRead || (confirmRead != identityRead && swapped > confirmRead)) {
            continue;
        }
        ++beforeFirstBlock;
        EXPECT_NE(write.status, 0) << write.err;
        EXPECT_TRUE(Has(write.err, "now it is WVD51922, serial 777")) << write.err;
        EXPECT_FALSE(Has(write.err, LoadString(kMsgWriteSuccessfully))) << write.err;
        EXPECT_EQ(firstBlock, std::string::npos) << "no block is written after the swap";
        const CRadioImage after = LoadImage(folder.Path("dump.json"));
        for (const auto& [address, length] : std::vector<std::pair<uint32_t, size_t>>{
                 {MemoryMap::kConfigAddress, MemoryMap::kConfigReadLength},
                 {MemoryMap::kFrequencyTableAddress, 6 * 5},
                 {MemoryMap::kToneModeMarkerAddress, 1}}) {
            EXPECT_EQ(after.memory.Read(address, length), other.memory.Read(address, length))
                << "at " << address;
        }
    }
    EXPECT_GE(beforeFirstBlock, 2) << "too few swaps came before the first block to tell";
}
