/*
 * Obtains a record by running the real read job against a simulated radio, with no process or
 * device involved, and turns it into text through the real profile writer. The remaining helpers
 * pick values out of such text or records for comparison.
 */
#include "support/RadioRecord.h"

#include <regex>

#include "codeplug/DataAdaptor.h"
#include "common/NoSleepClock.h"
#include "jobs/RadioProgrammer.h"
#include "link/UsbCable.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"

namespace {

class CSilentSink : public IMessageSink {
  public:
    void ShowMessage(const std::string& /*text*/) override {}
};

}  // namespace

VirtualCP ReadRecord(const CRadioImage& image) {
    auto radio = std::make_shared<CRadioSimulator>(image);
    CNoSleepClock clock;
    CRadioProgrammer programmer(std::make_shared<CSimulatedCableDriver>(radio), clock);
    // Set on the class, not on this programmer, so the read does not depend on an index chosen
    // earlier in the process.
    CUsbCable::SetCableIndex(0);
    VirtualCP record;
    programmer.ReadJob(record);
    return record;
}

std::string WriterText(VirtualCP record) {
    CSilentSink sink;
    std::string text;
    CDataAdaptor(sink).VirtualCP2XML(record, text);
    return text;
}

std::vector<std::pair<std::string, std::string>> Attributes(const std::string& xml) {
    // The backslash before the last quote keeps the raw string from ending there. Values come out
    // as written, with entities not decoded: vox_level="2" gives the pair vox_level and 2.
    static const std::regex attribute(R"(([A-Za-z_][A-Za-z0-9_]*)="([^"]*)\")");
    std::vector<std::pair<std::string, std::string>> out;
    // The declaration is the serialiser's, not the profile's.
    const size_t root = xml.find("<VelmProfile");
    const auto begin =
        root == std::string::npos ? xml.begin() : xml.begin() + static_cast<long>(root);
    for (auto it = std::sregex_iterator(begin, xml.end(), attribute); it != std::sregex_iterator();
         ++it) {
        out.emplace_back((*it)[1].str(), (*it)[2].str());
    }
    return out;
}

std::string ChannelName(const VirtualCP& record, size_t channel) {
    std::string name(record.channels.at(channel).name.begin(),
                     record.channels.at(channel).name.end());
    // Padding is taken off the end only, so a blank inside a name stays. A name of nothing but
    // padding becomes empty, which the first condition guards.
    while (!name.empty() && (name.back() == '\0' || name.back() == ' ')) {
        name.pop_back();
    }
    return name;
}
