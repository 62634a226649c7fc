/*
 * Sorts command-line arguments into the simulated model and the profile path, then checks the
 * model separately. Parsing accepts any model text, so SimulatedModelProblem must run afterwards;
 * on failure the options may already be partly filled.
 */
#include "app/AppOptions.h"

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "sim/RadioModel.h"

bool ParseAppOptions(const std::vector<std::string>& args, SAppOptions& options,
                     std::string& badArgument) {
    const std::string simulate = "--simulate";
    for (const std::string& arg : args) {
        if (arg == simulate) {
            options.device.simulatedModel = "";
        } else if (arg.rfind(simulate + "=", 0) == 0) {
            // "--simulate=WVD51922" yields "WVD51922"; a later --simulate replaces an earlier one.
            options.device.simulatedModel = arg.substr(simulate.size() + 1);
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            // A lone "-" is not taken as an option and falls through to the profile path.
            badArgument = arg;
            return false;
        } else if (options.profilePath) {
            badArgument = arg;  // one profile only
            return false;
        } else {
            options.profilePath = arg;
        }
    }
    return true;
}

std::string SimulatedModelProblem(const SAppOptions& options) {
    const std::optional<std::string>& model = options.device.simulatedModel;
    if (!model || model->empty() || FindRadioModel(*model) != nullptr) {
        return {};
    }
    std::string models;
    for (const SRadioModel& known : RadioModels()) {
        // The separator precedes each id but the first, giving "A, B".
        models += (models.empty() ? "" : ", ") + std::string(known.id);
    }
    return FormatMessage(kMsgUnknownSimulatedModel, {*model, models});
}
