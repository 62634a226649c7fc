// The sparse memory and the JSON image file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "common/TempFolder.h"
#include "sim/RadioImageFactory.h"
#include "sim/RadioImageFile.h"
#include "sim/RadioMemory.h"
#include "sim/SimFields.h"
#include "support/SimTestHelpers.h"

namespace {

// Covers storage from single bytes up to the saved file: a paged memory that reads 0xFF where
// nothing was written, helpers that pack bit fields and numbers into a block, and a JSON form of
// the whole image. Memory is listed as ranges of programmed bytes, and the file format likewise
// stores pieces with an address. The file tests share a fixture that gives each test its own path,
// and they check that a load restores what was saved and that broken input throws.
TEST(RadioMemory, SparseMaskedAndWrapping) {
    CRadioMemory memory;
    EXPECT_EQ(memory.Get(0x123456), 0xFF) << "erased";
    memory.Set(0x01000010, 0x42);  // the top byte of the address is not wired
    EXPECT_EQ(memory.Get(0x000010), 0x42);
    memory.Write(0xFFFFFE, Bytes{1, 2, 3, 4});
    EXPECT_EQ(memory.Read(0xFFFFFE, 2), (Bytes{1, 2}));
    EXPECT_EQ(memory.Read(0x000000, 2), (Bytes{3, 4}));
    EXPECT_EQ(memory.PageCount(), 2u);
    // Writing erased bytes to an untouched page allocates nothing.
    memory.Write(0x500000, Bytes(64, 0xFF));
    EXPECT_EQ(memory.PageCount(), 2u);
}

// The gap of ten erased bytes at 0x10003 to 0x1000C is bridged, so the first range has 3 + 10 + 1
// = 14 bytes with 0xFF in the hole. The long gap before 0x10FFF starts a new range, a page
// boundary does not, and zero bytes count as programmed.
TEST(RadioMemory, RangesAreRunsOfProgrammedBytes) {
    CRadioMemory memory;
    memory.Write(0x10000, Bytes{1, 2, 3});
    memory.Write(0x10000 + 3 + 10, Bytes{4});  // a short hole: same range
    memory.Write(0x10FFF, Bytes{5, 6});        // across a page boundary
    memory.Write(0x20466, Bytes{0, 0});
    const auto ranges = memory.Ranges();
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].address, 0x10000u);
    EXPECT_EQ(ranges[0].bytes.size(), 14u);
    EXPECT_EQ(ranges[0].bytes[5], 0xFF);
    EXPECT_EQ(ranges[1].address, 0x10FFFu);
    EXPECT_EQ(ranges[1].bytes, (Bytes{5, 6}));
    EXPECT_EQ(ranges[2].address, 0x20466u);
}

TEST(SimFields, BitFieldsNumbersAndBounds) {
    Bytes block(4, 0x00);
    // A field is given as byte, highest bit and width. 0xF7 is cut to its low four bits, 7, and
    // shifted up by three: 7 << 3 = 0x38.
    PutField(block, {1, 6, 4}, 0xF7);  // only the low four bits, in bits 6-3
    EXPECT_EQ(block[1], 0x38);
    PutField(block, {1, 0, 1}, 1);
    EXPECT_EQ(block[1], 0x39) << "neighbouring bits kept";
    EXPECT_EQ(GetField(block, {1, 6, 4}), 7u);
    // Numbers are stored high byte first, and the three bytes replace the 0x39 left in block[1].
    PutNumber(block, 0, 3, 0x0975E0);
    EXPECT_EQ(block, (Bytes{0x09, 0x75, 0xE0, 0x00}));
    EXPECT_EQ(GetNumber(block, 1, 2), 0x75E0u);
    // The block has four bytes, so index 4 is one past its end. The number below would need bytes
    // 2 to 5, and the last field would need four bits starting down from bit 2, where three are
    // left.
    EXPECT_THROW(PutField(block, {4, 7, 1}, 1), std::out_of_range);
    EXPECT_THROW(PutNumber(block, 2, 4, 0), std::out_of_range);
    EXPECT_THROW(PutField(block, {0, 2, 4}, 1), std::out_of_range) << "wider than its bits";
}

class ImageFile : public ::testing::Test {
  protected:
    CTempFolder folder{"velm-sim-image"};
    // Must be declared after folder, because members are initialized in declaration order and this
    // one uses it.
    const std::string path = folder.Path("image.json");
};

TEST_F(ImageFile, SavesAndLoadsEveryModel) {
    for (const char* model : {"WTR20822", "WVR51622", "WVD51922", "WVD51970"}) {
        CRadioImage image = CRadioImageFactory::Build(model);
        image.status = 8;
        // Adds a range far from the factory data, near the top of the address space, so the file
        // has to carry distant pieces with their addresses.
        image.memory.Write(0xFFFFF0, Bytes{0xDE, 0xAD});
        // The path is the same for each model, so from the second turn on the save replaces an
        // existing file.
        CRadioImageFile::Save(image, path);
        const CRadioImage back = CRadioImageFile::Load(path);
        EXPECT_EQ(back.model, image.model);
        EXPECT_EQ(back.firmware, image.firmware);
        EXPECT_EQ(back.status, 8);
        EXPECT_TRUE(back.memory == image.memory) << model;
    }
}

TEST_F(ImageFile, ReadsTheDocumentedFormat) {
    // An address may be a hex string or a plain number, so 4096 is 0x1000. Hex digits may have
    // spaces between bytes and may mix cases. The fifth byte read at 0x10E18 lies past the four
    // given and stays 0xFF.
    const CRadioImage image = CRadioImageFile::FromText(R"({
        "model": "WTR20822", "firmware": "R16", "status": 3,
        "memory": [ {"address": "0x10E18", "hex": "34 38 32 54"},
                    {"address": 4096, "hex": "0a0B"} ] })");
    EXPECT_EQ(image.status, 3);
    EXPECT_EQ(image.memory.Read(0x10E18, 5), (Bytes{'4', '8', '2', 'T', 0xFF}));
    EXPECT_EQ(image.memory.Read(0x1000, 2), (Bytes{0x0A, 0x0B}));
}

TEST_F(ImageFile, RefusesBrokenFilesWithAReason) {
    // Addresses are 24 bits, so 0x1000000 is one too high. Two bytes at 0xFFFFFF would run over
    // the end: the loader refuses this, whereas CRadioMemory::Write wraps to address 0.
    const char* broken[] = {
        "not json",
        R"([1, 2])",
        R"({"firmware": "R16"})",                               // no memory
        R"({"firmware": "R1", "memory": []})",                  // firmware length
        R"({"firmware": "R16", "status": 300, "memory": []})",  // status range
        R"({"firmware": "R16", "memory": [{"address": "0x1000000", "hex": ""}]})",
        R"({"firmware": "R16", "memory": [{"address": "12z", "hex": ""}]})",
        R"({"firmware": "R16", "memory": [{"address": "0x10", "hex": "ABC"}]})",
        R"({"firmware": "R16", "memory": [{"address": "0x10", "hex": "GG"}]})",
        R"({"firmware": "R16", "memory": [{"address": "0xFFFFFF", "hex": "0102"}]})",
    };
    for (const char* text : broken) {
        // Text that is not JSON must also arrive as std::runtime_error, so callers need just one
        // catch for a bad file.
        EXPECT_THROW(CRadioImageFile::FromText(text), std::runtime_error) << text;
    }
    EXPECT_THROW(CRadioImageFile::Load(path + ".missing"), std::runtime_error);
}

TEST_F(ImageFile, FailedSaveLeavesTheOldFile) {
    // Puts a good file in place first; the failed save of a different model must not touch it,
    // which the final load proves by the model name.
    CRadioImageFile::Save(CRadioImageFactory::Build("WTR20822"), path);
    // The temporary file cannot be made: a directory stands in its place.
    const std::string blocker = path + ".tmp";
    std::filesystem::create_directory(blocker);
    EXPECT_THROW(CRadioImageFile::Save(CRadioImageFactory::Build("WVD51922"), path),
                 std::runtime_error);
    // The blocker is cleared before the load, so the check runs on an ordinary folder.
    std::filesystem::remove_all(blocker);
    EXPECT_EQ(CRadioImageFile::Load(path).model, "WTR20822");
}

}  // namespace
