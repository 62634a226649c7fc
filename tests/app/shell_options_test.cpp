// The desktop program's command line: a profile path and --simulate[=MODEL], nothing else.
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "sim/RadioModel.h"

// Parses argument lists into SAppOptions and then checks the simulated model it names against the
// known radio models. The two steps are separate: parsing accepts the form of the arguments, and
// SimulatedModelProblem() judges the model.
TEST(AppOptions, ProfilePathAndSimulatedRadio) {
    struct SCase {
        std::vector<std::string> args;
        bool ok;
        std::optional<std::string> profile;
        std::optional<std::string> model;
        std::string bad;
    };
    // A bare --simulate gives an empty model, which is not the same as no model at all. With two
    // paths the first stays in the options and the second is reported as the bad argument.
    for (const SCase& c : std::vector<SCase>{
             {{}, true, std::nullopt, std::nullopt, ""},
             {{"radio.mrs"}, true, "radio.mrs", std::nullopt, ""},
             {{"--simulate"}, true, std::nullopt, "", ""},
             {{"--simulate=WTR20822", "a.mrs"}, true, "a.mrs", "WTR20822", ""},
             {{"a.mrs", "b.mrs"}, false, "a.mrs", std::nullopt, "b.mrs"},
             {{"--port=/dev/ttyUSB0"}, false, std::nullopt, std::nullopt, "--port=/dev/ttyUSB0"},
         }) {
        SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
        SAppOptions options;
        std::string bad;
        EXPECT_EQ(ParseAppOptions(c.args, options, bad), c.ok);
        EXPECT_EQ(options.profilePath, c.profile);
        EXPECT_EQ(options.device.simulatedModel, c.model);
        EXPECT_EQ(bad, c.bad);
    }
}

TEST(AppOptions, UnknownSimulatedModelIsRefusedNamingTheModels) {
    // The empty name is what a bare --simulate leaves, so it must pass.
    for (const char* model : {"", "WVD51922", "WVR51622"}) {
        SCOPED_TRACE(model);
        SAppOptions options;
        options.device.simulatedModel = model;
        EXPECT_EQ(SimulatedModelProblem(options), "");
    }
    EXPECT_EQ(SimulatedModelProblem(SAppOptions{}), "");
    SAppOptions options;
    options.device.simulatedModel = "NOPE";
    const std::string problem = SimulatedModelProblem(options);
    EXPECT_NE(problem.find("\"NOPE\""), std::string::npos) << problem;
    // The refusal has to list each known model's id.
    for (const SRadioModel& known : RadioModels()) {
        EXPECT_NE(problem.find(known.id), std::string::npos) << problem;
    }
}
