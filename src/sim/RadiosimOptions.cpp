/*
 * Turns the simulator's command-line words into one options structure in a single pass from left
 * to right, and supplies the help text. Options with a value fetch the next word through a lambda
 * that advances the loop's index, and numeric ones hand that word to a range check. Bad input ends
 * the parse with std::invalid_argument; no file is opened here, so names are passed on unchecked.
 */
#include "sim/RadiosimOptions.h"

#include <limits>
#include <stdexcept>

namespace {

// Accepts the text only as a whole: "12ms" stops after two of four characters and is refused. Base
// 0 lets the prefix choose the notation, so "0x10" is 16 and "010" is 8.
uint32_t Number(const std::string& option, const std::string& text, uint32_t max) {
    size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(text, &used, 0);
    } catch (const std::exception&) {
        // Zero marks a failed conversion, such as empty text or a number too large for unsigned
        // long, so that the test below reports each failure with the same message.
        used = 0;
    }
    // std::stoul accepts a minus sign and wraps the value round, hence the separate test for it.
    // The limit is compared before the cast, so narrowing loses nothing.
    if (used == 0 || used != text.size() || text[0] == '-' || value > max) {
        throw std::invalid_argument(option + " needs a number from 0 to " + std::to_string(max) +
                                    ", not \"" + text + "\"");
    }
    return static_cast<uint32_t>(value);
}

}  // namespace

SRadiosimOptions ParseRadiosimOptions(const std::vector<std::string>& args) {
    SRadiosimOptions options;
    constexpr uint32_t kAny = std::numeric_limits<uint32_t>::max();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advancing i here makes the loop's own increment land on the word after the value. The
        // word is taken as it is, so "--model --log" sets the model to "--log". arg stays bound to
        // the option, which keeps its name right in error messages.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg + " needs a value");
            }
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a later unknown word still throws.
            options.help = true;
        } else if (arg == "--model") {
            options.model = value();
        } else if (arg == "--image") {
            options.imageFile = value();
        } else if (arg == "--dump") {
            options.dumpFile = value();
        } else if (arg == "--swap-image") {
            // Collected in the order given; repeating any other option with a value replaces the
            // earlier one.
            options.swapImages.push_back(value());
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--count-bytes") {
            options.countBytes = true;
        } else if (arg == "--status") {
            // The limit of 255 keeps the cast to one byte lossless.
            options.status = static_cast<uint8_t>(Number(arg, value(), 255));
        } else if (arg == "--refuse-writes") {
            options.refuseWrites = true;
        } else if (arg == "--refuse-write") {
            options.refuseWriteNumber = Number(arg, value(), kAny);
        } else if (arg == "--drop-write") {
            options.dropWriteNumber = Number(arg, value(), kAny);
        } else if (arg == "--stray") {
            options.stray = true;
        } else if (arg == "--corrupt-once") {
            options.corruptOnce = true;
        } else if (arg == "--silence-after") {
            options.silenceAfter = Number(arg, value(), kAny);
        } else if (arg == "--slow") {
            options.slowMs = Number(arg, value(), 60'000);
        } else if (arg == "--pace") {
            options.pace = true;
        } else if (arg == "--turnaround") {
            options.turnaroundMs = Number(arg, value(), 60'000);
        } else if (arg == "--idle-timeout") {
            // The upper limit is one week, 604800 seconds.
            options.idleTimeoutS = Number(arg, value(), 7 * 24 * 3600);
        } else if (arg == "--strict") {
            options.writesNeedProgramming = true;
        } else {
            throw std::invalid_argument("unknown argument \"" + arg + "\" (try --help)");
        }
    }
    // Checked after the loop so that the order of the two options does not matter. An empty value
    // counts as not given.
    if (!options.model.empty() && !options.imageFile.empty()) {
        throw std::invalid_argument("--model and --image exclude each other");
    }
    return options;
}

// The model identifiers and defaults are typed into the text, not taken from the model table or
// kDefaultRadioModel, so a change there must be repeated here.
std::string RadiosimUsage() {
    return "usage: velmcps-radiosim [options]\n"
           "Plays a radio of the family on a pseudo-terminal. The first line printed is the\n"
           "device path to open; requests are answered until SIGTERM or SIGINT.\n"
           "\n"
           "  --model ID          radio to play (default WVD51922): WTR20822, WTR41622,\n"
           "                      WVR51622, WVD51922, WVD51970\n"
           "  --image FILE.json   load the radio from an image file instead\n"
           "  --dump FILE.json    save the radio's image to this file on exit\n"
           "  --swap-image FILE.json\n"
           "                      at SIGUSR1, this radio takes the place of the one on the\n"
           "                      cable; given several times, one after another\n"
           "  --log               print every request to stderr, one hex line each\n"
           "  --count-bytes       at exit, print the bytes sent each way to stderr\n"
           "  --status N          answer Read status with N (8: memory corrupted)\n"
           "  --refuse-writes     refuse every write block (response 0x85)\n"
           "  --refuse-write N    refuse only the N-th write block\n"
           "  --drop-write N      acknowledge the N-th write block but keep the memory\n"
           "  --strict            refuse write blocks outside programming mode\n"
           "  --stray             send stray bytes between acknowledge and header\n"
           "  --corrupt-once      spoil the checksum of the first response frame\n"
           "  --silence-after N   fall silent after N requests (a pulled cable)\n"
           "  --slow MS           answer MS milliseconds late (a slow radio)\n"
           "  --pace              deliver echo and answers at 16406 baud\n"
           "  --turnaround MS     with --pace, time before an answer starts (default 2)\n"
           "  --idle-timeout S    exit after S seconds without input (default 300, 0 never)\n"
           "  --help              show this text\n";
}
