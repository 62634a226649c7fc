// The command line of velmcps-radiosim.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/RadiosimOptions.h"

namespace {

// Parses argument lists given without the program name and checks the resulting settings, from one
// call that uses many options together, through the defaults, to input that must throw. Options
// with a value consume the next argument, while switches stand alone.
TEST(RadiosimOptions, EveryOptionLandsInItsField) {
    const SRadiosimOptions o = ParseRadiosimOptions(
        {"--model",        "WTR41622", "--dump",          "out.json",        "--log",
         "--status",       "0x28",     "--refuse-writes", "--refuse-write",  "3",
         "--strict",       "--stray",  "--corrupt-once",  "--silence-after", "12",
         "--slow",         "250",      "--pace",          "--turnaround",    "5",
         "--idle-timeout", "0"});
    EXPECT_EQ(o.model, "WTR41622");
    EXPECT_EQ(o.dumpFile, "out.json");
    EXPECT_TRUE(o.log);
    // Stops here when the value is absent, since the next line dereferences the optional. A status
    // may be written in hex, as 0x28.
    ASSERT_TRUE(o.status.has_value());
    EXPECT_EQ(*o.status, 0x28);
    EXPECT_TRUE(o.refuseWrites);
    EXPECT_EQ(o.refuseWriteNumber, 3u);
    EXPECT_TRUE(o.writesNeedProgramming);
    EXPECT_TRUE(o.stray);
    EXPECT_TRUE(o.corruptOnce);
    EXPECT_EQ(o.silenceAfter, 12u);
    EXPECT_EQ(o.slowMs, 250u);
    EXPECT_TRUE(o.pace);
    EXPECT_EQ(o.turnaroundMs, 5u);
    // Zero differs from the default of 300, so this shows that an explicit 0 is kept.
    EXPECT_EQ(o.idleTimeoutS, 0u);
    EXPECT_FALSE(o.help);
}

TEST(RadiosimOptions, DefaultsWithoutArguments) {
    const SRadiosimOptions o = ParseRadiosimOptions({});
    EXPECT_TRUE(o.model.empty());
    // An absent status is distinct from status 0, so a caller can tell whether one was given.
    EXPECT_FALSE(o.status.has_value());
    EXPECT_EQ(o.idleTimeoutS, 300u);
    EXPECT_EQ(o.turnaroundMs, 2u);
    EXPECT_FALSE(o.pace);
}

TEST(RadiosimOptions, RefusesWhatItCannotUse) {
    // A status must fit a byte, so 256 is one too many, and trailing characters as in 8x are
    // refused rather than ignored. A model and an image file exclude each other.
    const std::vector<std::vector<std::string>> bad{
        {"--status", "256"},
        {"--status", "-1"},
        {"--status", "8x"},
        {"--status"},
        {"--frobnicate"},
        {"--idle-timeout", ""},
        {"--model", "WTR41622", "--image", "a.json"},
    };
    for (const auto& args : bad) {
        EXPECT_THROW(ParseRadiosimOptions(args), std::invalid_argument) << args[0];
    }
}

}  // namespace
