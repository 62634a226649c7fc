/*
 * Turns the state of the USB adapters, the udev rules, the group database and the running
 * processes into an ordered list of findings. Run lists the adapters and looks up the program's
 * rule once, then hands these same results to the checks, so the checks agree on which cables
 * exist. Each check appends to the one shared vector and keeps nothing in the object, and the
 * order of the calls in Run is the order a person reads. A finding carries only string ids and
 * their values; the text is put together later, when it is shown.
 */
#include "doctor/CableDoctor.h"

#include <pwd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "doctor/DoctorIds.h"
#include "link/KernelSerialDriver.h"

namespace fs = std::filesystem;

namespace {

// The group the program's udev rule gives the cable, and Debian's owner of serial ports.
constexpr const char* kSerialGroup = "dialout";

// textArgs fill the placeholders of textId and cureArgs those of cureId, each in the order given.
// A cureId left at 0 makes a finding without a cure.
void Add(std::vector<SDoctorFinding>& findings, EDoctorCheck check, EDoctorVerdict verdict,
         uint32_t textId, std::vector<std::string> textArgs, uint32_t cureId = 0,
         std::vector<std::string> cureArgs = {}) {
    findings.push_back({check, verdict, textId, std::move(textArgs), cureId, std::move(cureArgs)});
}

// The separator goes in only once text has content, so none leads or trails: "812" and "950" with
// " " give "812 950", and an empty list gives "".
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : separator) + part;
    }
    return text;
}

// The user's name, else the number.
std::string UserName(uid_t uid) {
    // The buffer has a fixed size: an entry that does not fit makes the lookup fail, and the
    // number is shown instead.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with a null result for an unknown uid, so both are tested. pw_name
    // points into buffer, and the return copies it before the buffer goes.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return found->pw_name;
    }
    return std::to_string(uid);
}

// The mask drops the file type and keeps the permission, setuid, setgid and sticky bits: a
// character device with mode 020660 gives "0660". Four digits and the final zero fit in text.
std::string OctalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

// The parameter is moved from first, so the other members must take their folders from
// m_environment. This relies on m_environment being declared before them in the class, as members
// are initialised in that order.
CCableDoctor::CCableDoctor(SDoctorEnvironment environment)
    : m_environment(std::move(environment)),
      m_adapters(m_environment.sysfsRoot, m_environment.devRoot),
      m_groups(m_environment.groupFile),
      m_processes(m_environment.procRoot),
      m_rules(m_environment.udevRuleDirs, m_environment.installedRuleDir) {}

// The findings come grouped by check, except that the group, permission and busy checks of one
// port stay together before the next port begins.
std::vector<SDoctorFinding> CCableDoctor::Run() const {
    std::vector<SDoctorFinding> findings;
    const std::vector<SUsbSerialAdapter> adapters = m_adapters.List();
    std::vector<SUsbSerialAdapter> cables;
    std::copy_if(adapters.begin(), adapters.end(), std::back_inserter(cables),
                 [](const SUsbSerialAdapter& adapter) { return adapter.programmingCable; });
    // Looked up once for two checks: CheckRule reports on the rule itself, CheckModemManager on
    // whether it keeps ModemManager away.
    const std::optional<SProgramRule> rule = m_rules.ProgramRule();

    CheckCables(adapters, findings);
    for (const SUsbSerialAdapter& cable : cables) {
        CheckDriver(cable, findings);
    }
    CheckRule(rule, findings);
    // A cable without a serial port adds nothing here, so with two cables of which one has a port,
    // the port checks run once.
    std::vector<std::string> ports;
    for (const SUsbSerialAdapter& cable : cables) {
        if (!cable.devicePath.empty()) {
            ports.push_back(cable.devicePath);
        }
    }
    // The stable name is a link to a cable's port, so without a port there is nothing it could
    // rightly point to and its absence says nothing new.
    if (!ports.empty()) {
        CheckStableName(cables, findings);
    }
    // Without a port the group is still checked, by the name the port would get, so the user
    // learns of a missing membership before the cable works.
    if (ports.empty()) {
        CheckGroup("", findings);
    }
    for (const std::string& port : ports) {
        CheckGroup(port, findings);
        CheckPort(port, findings);
    }
    CheckModemManager(rule, findings);
    // Takes the cables and not the ports, since a cable that another driver holds may have no
    // serial port and would be missed.
    CheckBrltty(cables, findings);
    return findings;
}

void CCableDoctor::CheckCables(const std::vector<SUsbSerialAdapter>& adapters,
                               std::vector<SDoctorFinding>& findings) const {
    // The pointers refer into adapters, which outlives them and is not changed here.
    std::vector<const SUsbSerialAdapter*> cables;
    for (const SUsbSerialAdapter& adapter : adapters) {
        if (adapter.programmingCable) {
            cables.push_back(&adapter);
        }
    }
    // Exactly one cable is the good case. Its serial port plays no part here; CheckDriver reports
    // on that.
    if (cables.size() == 1) {
        Add(findings, EDoctorCheck::Cable, EDoctorVerdict::Ok, kDocCableFound,
            {cables.front()->product, cables.front()->usbName});
        return;
    }
    // Several cables are a problem in themselves, yet Run still checks the driver and port of
    // each.
    if (cables.size() > 1) {
        std::string list;
        for (const SUsbSerialAdapter* cable : cables) {
            // Each entry starts with a line break, so the list stands below the sentence it is put
            // into. A cable without a port shows "-" in the place of the path.
            list += "\n  " + cable->usbName + "  " +
                    (cable->devicePath.empty() ? "-" : cable->devicePath) + "  " + cable->product;
        }
        Add(findings, EDoctorCheck::Cable, EDoctorVerdict::Problem, kDocSeveralCables,
            {std::to_string(cables.size()), list}, kDocSeveralCablesCure);
        return;
    }
    // No cable: the adapters of the same chip that are there may be what the person took for
    // one (a cable of another product, a bare serial adapter).
    for (const SUsbSerialAdapter& adapter : adapters) {
        // Reached only when no adapter is a programming cable, so each one listed is something
        // else. One without a product name is shown as vendor id, colon, product id.
        Add(findings, EDoctorCheck::Cable, EDoctorVerdict::Note, kDocOtherAdapter,
            {adapter.product.empty()
                 ? std::string(CKernelSerialDriver::kFtdiVendorId) + ":" + adapter.productId
                 : adapter.product,
             adapter.usbName});
    }
    // Follows the notes on other adapters, and is also the only finding of this check when nothing
    // is plugged in.
    Add(findings, EDoctorCheck::Cable, EDoctorVerdict::Problem, kDocNoCable, {}, kDocNoCableCure);
}

void CCableDoctor::CheckDriver(const SUsbSerialAdapter& cable,
                               std::vector<SDoctorFinding>& findings) const {
    // The right driver alone is not enough: without a device path there is still no port to open,
    // which is reported as a problem with the cure for a cable without a driver.
    if (cable.driver == CUsbSerialAdapters::kSerialDriver) {
        if (cable.devicePath.empty()) {
            Add(findings, EDoctorCheck::Driver, EDoctorVerdict::Problem, kDocNoSerialPort,
                {cable.usbName}, kDocDriverNoneCure);
        } else {
            Add(findings, EDoctorCheck::Driver, EDoctorVerdict::Ok, kDocDriverOk,
                {cable.usbName, cable.devicePath});
        }
    } else if (!cable.driver.empty()) {
        Add(findings, EDoctorCheck::Driver, EDoctorVerdict::Problem, kDocDriverForeign,
            {cable.usbName, cable.driver}, kDocDriverForeignCure);
    } else {
        // No driver holds the cable. The cure depends on whether the serial driver is loaded: if
        // it is, the cable has to be bound to it, else the driver has to be loaded first.
        Add(findings, EDoctorCheck::Driver, EDoctorVerdict::Problem, kDocDriverNone,
            {cable.usbName},
            m_adapters.SerialDriverLoaded() ? kDocDriverNoneCure : kDocDriverNotLoadedCure);
    }
}

// Gives the file a cure tells the user to install: the installed copy if there is one, else the
// relative path in the dist folder.
std::string CCableDoctor::RuleSource() const {
    std::error_code error;
    const fs::path installed = m_environment.installedRuleDir / CUdevRules::kRuleName;
    // An empty folder joined with the rule's name would be looked up in the working directory,
    // hence the first test. The error_code form gives false instead of throwing when the file
    // cannot be looked at.
    if (!m_environment.installedRuleDir.empty() && fs::is_regular_file(installed, error)) {
        return installed.string();
    }
    return std::string("dist/") + CUdevRules::kRuleName;
}

void CCableDoctor::CheckRule(const std::optional<SProgramRule>& rule,
                             std::vector<SDoctorFinding>& findings) const {
    // The cases go from worst to best, and the first test guards the dereferences after it. No
    // case is a problem, because the rule is a help and the cable can work without it.
    if (!rule) {
        Add(findings, EDoctorCheck::UdevRule, EDoctorVerdict::Note, kDocRuleMissing, {},
            kDocRuleCure, {RuleSource()});
    } else if (!rule->readByUdev) {
        // Here the cure names the rule that was found, as that file only has to get to where udev
        // reads. The missing and outdated cases name RuleSource instead.
        Add(findings, EDoctorCheck::UdevRule, EDoctorVerdict::Note, kDocRuleNotRead,
            {rule->path.string()}, kDocRuleCure, {rule->path.string()});
    } else if (!rule->givesStableName || !rule->ignoredByModemManager) {
        // One lacking feature is enough: a rule that gives the stable name but does not keep
        // ModemManager away counts as outdated.
        Add(findings, EDoctorCheck::UdevRule, EDoctorVerdict::Note, kDocRuleOutdated,
            {rule->path.string()}, kDocRuleCure, {RuleSource()});
    } else {
        Add(findings, EDoctorCheck::UdevRule, EDoctorVerdict::Ok, kDocRuleOk,
            {rule->path.string()});
    }
}

void CCableDoctor::CheckStableName(const std::vector<SUsbSerialAdapter>& cables,
                                   std::vector<SDoctorFinding>& findings) const {
    const fs::path link = m_environment.devRoot / CUdevRules::kStableName;
    std::error_code error;
    // Looks at the link itself and not at its target, so a dangling link passes here and is
    // reported further down as pointing elsewhere.
    if (!fs::is_symlink(link, error)) {
        Add(findings, EDoctorCheck::StableName, EDoctorVerdict::Note, kDocStableNameMissing,
            {link.string()}, kDocStableNameCure);
        return;
    }
    // Both sides are resolved before they are compared, so a link that holds just "ttyUSB0"
    // matches the port /dev/ttyUSB0. A failed resolution gives an empty path, which could equal
    // another failed one; the test of error in the loop rules that out.
    const fs::path target = fs::weakly_canonical(link, error);
    for (const SUsbSerialAdapter& cable : cables) {
        std::error_code portError;
        if (!cable.devicePath.empty() &&
            fs::weakly_canonical(cable.devicePath, portError) == target && !error) {
            Add(findings, EDoctorCheck::StableName, EDoctorVerdict::Ok, kDocStableNameOk,
                {link.string(), cable.devicePath});
            return;
        }
    }
    // Shows the target as it is stored in the link, not resolved, or "" if it cannot be read.
    std::error_code readError;
    Add(findings, EDoctorCheck::StableName, EDoctorVerdict::Note, kDocStableNameElsewhere,
        {link.string(), fs::read_symlink(link, readError).string()}, kDocStableNameCure);
}

// Compares the group that owns the port with the groups of this login and then with the group
// database. With an empty device the group is taken by name and the message speaks of the cable's
// port in general.
void CCableDoctor::CheckGroup(const std::string& device,
                              std::vector<SDoctorFinding>& findings) const {
    const SDoctorUser& user = m_environment.user;
    std::optional<SGroupEntry> group;
    std::string place = device;
    struct stat node {};
    if (!device.empty() && ::stat(device.c_str(), &node) == 0) {
        group = m_groups.ByGid(node.st_gid);
        if (!group) {
            // A gid without an entry in the database goes by its number. Its member list is empty,
            // so a user outside it is told the group is missing, never that a new login is due.
            group = SGroupEntry{std::to_string(node.st_gid), node.st_gid, {}};
        }
    } else if (device.empty()) {
        group = m_groups.ByName(kSerialGroup);
        place = LoadString(kDocTheCablePort);
    }
    if (!group) {
        return;  // no port to look at (the permission check tells) or no such group
    }
    // A port the user may use all the same (owner, mode, access list) makes a missing group a
    // note only.
    const bool usable = !device.empty() && m_environment.readWriteAccess(device) == 0;
    const EDoctorVerdict missing = usable ? EDoctorVerdict::Note : EDoctorVerdict::Problem;
    // Comes before the membership tests because root may open the port whatever its groups are.
    if (user.uid == 0) {
        Add(findings, EDoctorCheck::Group, EDoctorVerdict::Note, kDocGroupRoot,
            {group->name, place});
    } else if (user.HasGroup(group->gid)) {
        // HasGroup tells what the login holds now, Lists what the database says. With dialout as
        // gid 20 and a login that holds only 1000, a user listed in dialout gets "not yet", as
        // groups are taken over at login, and a user not listed gets "missing".
        Add(findings, EDoctorCheck::Group, EDoctorVerdict::Ok, kDocGroupOk, {group->name, place});
    } else if (group->Lists(user.name)) {
        Add(findings, EDoctorCheck::Group, missing, kDocGroupNotYet, {group->name, place},
            kDocGroupNotYetCure, {group->name});
    } else {
        Add(findings, EDoctorCheck::Group, missing, kDocGroupMissing, {group->name, place},
            kDocGroupMissingCure, {group->name});
    }
}

// Reports first on access and then on the programs that hold the port. A port that has vanished
// since the listing ends the check with one finding.
void CCableDoctor::CheckPort(const std::string& device,
                             std::vector<SDoctorFinding>& findings) const {
    struct stat node {};
    if (::stat(device.c_str(), &node) != 0) {
        Add(findings, EDoctorCheck::Permission, EDoctorVerdict::Problem, kDocDeviceMissing,
            {device}, kDocDriverNoneCure);
        return;
    }
    const int access = m_environment.readWriteAccess(device);
    if (access == 0) {
        Add(findings, EDoctorCheck::Permission, EDoctorVerdict::Ok, kDocAccessOk, {device});
    } else {
        // The owner, the group and the mode show why access was denied. Owner and group fall back
        // to their numbers when they have no name.
        const std::optional<SGroupEntry> group = m_groups.ByGid(node.st_gid);
        Add(findings, EDoctorCheck::Permission, EDoctorVerdict::Problem, kDocAccessDenied,
            {device, UserName(node.st_uid), group ? group->name : std::to_string(node.st_gid),
             OctalMode(node.st_mode)},
            kDocAccessDeniedCure);
    }

    // Asked even when access was denied, so that both obstacles show in one run.
    const std::vector<SProcessRef> holders = m_processes.Holders(device);
    if (holders.empty()) {
        Add(findings, EDoctorCheck::Busy, EDoctorVerdict::Ok, kDocFreeOk, {device});
        return;
    }
    // The two lists run in step: the names with their pids go into the text, the bare pids,
    // separated by blanks, into the cure.
    std::vector<std::string> names;
    std::vector<std::string> pids;
    for (const SProcessRef& holder : holders) {
        names.push_back(FormatMessage(
            kDocProcess,
            {std::to_string(holder.pid), holder.command.empty() ? "?" : holder.command}));
        pids.push_back(std::to_string(holder.pid));
    }
    Add(findings, EDoctorCheck::Busy, EDoctorVerdict::Problem, kDocHeld,
        {device, Joined(names, ", ")}, kDocHeldCure, {Joined(pids, " ")});
}

void CCableDoctor::CheckModemManager(const std::optional<SProgramRule>& rule,
                                     std::vector<SDoctorFinding>& findings) const {
    // A ModemManager that is not running settles the check, whatever the rule says.
    if (!m_processes.IsRunning("ModemManager")) {
        // The rule helps only if udev reads it and it also tells ModemManager to stay away; a copy
        // udev does not read counts as none.
        Add(findings, EDoctorCheck::ModemManager, EDoctorVerdict::Ok, kDocModemManagerAbsent, {});
    } else if (rule && rule->readByUdev && rule->ignoredByModemManager) {
        Add(findings, EDoctorCheck::ModemManager, EDoctorVerdict::Ok, kDocModemManagerIgnores, {});
    } else {
        Add(findings, EDoctorCheck::ModemManager, EDoctorVerdict::Note, kDocModemManagerProbes, {},
            kDocModemManagerCure);
    }
}

void CCableDoctor::CheckBrltty(const std::vector<SUsbSerialAdapter>& cables,
                               std::vector<SDoctorFinding>& findings) const {
    // Each file and each id is kept once, so two cables of the same product show one id and each
    // rule file once.
    std::vector<std::string> files;
    std::vector<std::string> ids;
    bool cableTaken = false;
    for (const SUsbSerialAdapter& cable : cables) {
        const std::vector<fs::path> claiming = m_rules.BrlttyRulesClaiming(
            std::string(CKernelSerialDriver::kFtdiVendorId), cable.productId);
        // A cable that no rule claims is left out before its driver is looked at, so a foreign
        // driver on it is not blamed on brltty.
        if (claiming.empty()) {
            continue;
        }
        for (const fs::path& file : claiming) {
            if (std::find(files.begin(), files.end(), file.string()) == files.end()) {
                files.push_back(file.string());
            }
        }
        const std::string id =
            std::string(CKernelSerialDriver::kFtdiVendorId) + ":" + cable.productId;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
        // True once a claimed cable is without the serial driver, whether another driver holds it
        // or none does.
        cableTaken = cableTaken || cable.driver != CUsbSerialAdapters::kSerialDriver;
    }
    // Without a claiming rule the result is good even if brltty runs, so the process table is not
    // searched.
    if (files.empty()) {
        Add(findings, EDoctorCheck::Brltty, EDoctorVerdict::Ok, kDocBrlttyOk, {});
        return;
    }
    // The text depends on running alone, the verdict on either sign: a cable taken while brltty is
    // not running is a problem with the text that speaks only of the rules.
    const bool running = m_processes.IsRunning("brltty");
    // Rules alone wait for the next plug-in; a running brltty or a cable already taken from
    // its driver stops the cable now.
    Add(findings, EDoctorCheck::Brltty,
        running || cableTaken ? EDoctorVerdict::Problem : EDoctorVerdict::Note,
        running ? kDocBrlttyRunsAndClaims : kDocBrlttyClaims,
        {Joined(files, ", "), Joined(ids, ", ")}, kDocBrlttyCure);
}
