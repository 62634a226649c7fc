/*
 * Carries out the commands that reach a radio, list cables or list stored backups, and turns each
 * outcome into printed text and an exit status. Commands that reach a radio first let m_selector
 * choose a cable from the options, then work through a CTransferFlow built by MakeFlow(); Info()
 * instead runs a job thread of its own on a CRadioProgrammer. Results go to m_context.out, as JSON
 * where a command offers it, while notes and failures go through a message interface. After a
 * failed info, read, write or reset, ExplainCableTrouble() looks at the driver m_selector
 * currently holds, so Select() has to come first.
 */
#include "cli/DeviceCommands.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "cli/FleetTerminal.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "flow/BackupStore.h"
#include "flow/FleetProgrammer.h"
#include "flow/MessageTap.h"
#include "flow/SafetyMessageIds.h"
#include "flow/TransferFlow.h"
#include "jobs/JobThreads.h"
#include "jobs/SharedCableState.h"
#include "link/KernelSerialDriver.h"

namespace {

int ExitOf(const STransferResult& result) {
    return result.Succeeded() ? 0 : CCliError::kExitFailure;
}

// Characters are copied as they are and each number is appended in decimal: characters "AB" with
// numbers 4 and 12 give "AB412".
std::string ModelText(const RadioInfo& info) {
    std::string model(info.modelChars.begin(), info.modelChars.end());
    for (uint8_t number : info.modelNumbers) {
        model += std::to_string(number);
    }
    return model;
}

// The braces build the string from a list of characters, so the result is phase, version and
// revision in that order with nothing between them.
std::string FirmwareText(const RadioInfo& info) {
    return {info.firmwarePhase, info.firmwareVersion, info.firmwareRevision};
}

// The radio's reason for refusing programming.
std::string StatusText(int32_t status) {
    // 8 also lies in the range below, so it has to be tested first: 8 gets the factory reset text,
    // 7 and 9 the general one, and 0 and 32 count as unknown.
    if (status == 8) {
        return LoadString(kMsgMemoryCorruptedFactoryReset);
    }
    if (status >= 1 && status <= 31) {
        return LoadString(kMsgMemoryCorruptedReturn);
    }
    return LoadString(kMsgUnknownWarning);
}

// Whether a file can be made beside target (so that saving it can work): a trial file is
// created there and removed. error receives the reason when not.
bool CanCreateBeside(const std::string& target, std::string& error) {
    // A bare file name has an empty parent path, which here means the current folder.
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::string pattern = (folder / ".velmcps-check-XXXXXX").string();
    // mkstemp() writes the chosen characters over the X's in pattern itself, so the string must be
    // writable, and afterwards it holds the name that unlink() has to remove.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        // errno is read before another call can change it.
        error = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(pattern.c_str());
    return true;
}

std::string Line(uint32_t id, const std::string& value) {
    return FillPlaceholders(LoadString(id), {value});
}

// Where the messages of one job go: the progress to nowhere, the outcome kept.
class COutcomeSink : public IJobSink {
  public:
    void PostJobMessage(int kind, int32_t value) override {
        std::lock_guard lock(m_mutex);
        // Only the first failure or refusal is kept; later ones and messages of other kinds are
        // dropped. Kind 0 therefore means that neither has been posted.
        if ((kind == kJobFailure || kind == kJobRefused) && m_kind == 0) {
            m_kind = kind;
            m_value = value;
        }
    }
    // Both getters read without the lock: Info() calls them after joining the job thread, when its
    // posts are complete.
    int Kind() const { return m_kind; }
    int32_t Value() const { return m_value; }

  private:
    std::mutex m_mutex;
    int m_kind = 0;
    int32_t m_value = 0;
};

}  // namespace

CDeviceCommands::CDeviceCommands(SCliContext& context, CInstallation& environment,
                                 CCableSelector::DriverFactory kernelDriver)
    : m_context(context), m_environment(environment), m_selector(std::move(kernelDriver)) {}

// Adds the operating system's reason to a failure. Without a driver, or when the selector has no
// explanation for the error, nothing is shown.
void CDeviceCommands::ExplainCableTrouble(ETold told) {
    const auto driver = m_selector.Current();
    if (driver) {
        const int error = driver->LastOsError();
        // The transfer flow has said that another program holds the port already.
        if (told == ETold::ByFlow && (error == EBUSY || error == EAGAIN)) {
            return;
        }
        const std::string why = CCableSelector::ExplainOpenFailure(m_selector.DeviceName(), error);
        if (!why.empty()) {
            m_context.ui.ShowMessage(why);
        }
    }
}

// Both lambdas keep this, so the flow must not outlive this object. The driver is looked up at the
// time of the call, not fixed here.
std::unique_ptr<CTransferFlow> CDeviceCommands::MakeFlow(ITransferUi* ui) {
    CTransferFlow::SDependencies dependencies{
        m_session,
        ui != nullptr ? *ui : m_context.ui,
        m_environment.Checks(),
        [this] { return m_selector.Current(); },
        [this] { return m_environment.NewDocument(m_context.ui); },
    };
    return std::make_unique<CTransferFlow>(std::move(dependencies));
}

// Lists through a driver of its own, so m_selector and its choice stay as they were.
int CDeviceCommands::Cables() {
    CKernelSerialDriver driver;
    const std::vector<SCableEntry> cables = CCableSelector::ListCables(driver);
    if (m_context.options.json) {
        nlohmann::json list = nlohmann::json::array();
        for (const SCableEntry& cable : cables) {
            list.push_back({{"index", cable.index},
                            {"device", cable.device},
                            {"description", cable.description}});
        }
        m_context.out << list.dump(2) << '\n';
    } else if (!cables.empty()) {
        m_context.out << LoadString(kCliCablesHeader) << '\n';
        for (const SCableEntry& cable : cables) {
            m_context.out << cable.index << '\t' << cable.device << '\t' << cable.description
                          << '\n';
        }
    }
    // These notes follow the list in both formats: with no cable, JSON output is an empty array
    // plus a message, and the status is still 0.
    if (cables.empty()) {
        m_context.ui.ShowMessage(LoadString(kCliNoCable));
    } else if (cables.size() > 1) {
        m_context.ui.ShowMessage(LoadString(kCliSeveralCables));
    }
    return 0;
}

int CDeviceCommands::Info() {
    m_selector.Select(m_context.options);
    CRadioProgrammer programmer(m_selector.Current());
    COutcomeSink sink;
    // Leaves before any busy mark is changed, since the shared word shows that an operation is
    // already running.
    if (CSharedCableState::Instance().Get(kWordBusy) != 0) {
        m_context.ui.ShowMessage(LoadString(kMsgDeviceOperationRunning));
        return CCliError::kExitFailure;
    }
    // Both marks go up before the thread starts, so the job never runs unannounced. ClearBusy()
    // waits for the join, when the job is done with the session; leaving the function in between
    // would skip it.
    m_session.jobRunning = true;
    SetSharedBusy(true);
    // The job borrows programmer and sink by reference, so it has to be joined before they leave
    // scope.
    std::thread job =
        StartJobThread([&] { RadioInformationThreadProc(m_session, programmer, &sink); });
    job.join();
    m_session.ClearBusy();

    if (sink.Kind() == kJobFailure) {
        // -1 selects the plain communication message; another value, such as 5, is put into the
        // text as a number.
        m_context.ui.ShowMessage(sink.Value() == -1
                                     ? LoadString(kMsgCommunicationError)
                                     : FillPlaceholders(LoadString(kMsgOperationFailed),
                                                        {std::to_string(sink.Value())}));
        // No transfer flow took part here, so a port held by another program has not been
        // explained yet.
        ExplainCableTrouble(ETold::Nothing);
        return CCliError::kExitFailure;
    }
    // For a refusal the value is a status for StatusText(), not an error number, and the cable is
    // not looked into.
    if (sink.Kind() == kJobRefused) {
        m_context.ui.ShowMessage(LoadString(kMsgWarning) + ": " + StatusText(sink.Value()));
        return CCliError::kExitFailure;
    }

    const RadioInfo& info = m_session.Info();
    // Only whether a password is set is reported; the password itself is not printed.
    const bool hasPassword = !PasswordText(info.password).empty();
    // Used by the text output alone: phase 'R' and version 2 give "R 2", while JSON keeps the two
    // as separate fields.
    const std::string codeplug =
        std::string(1, info.codeplugPhase) + " " + std::to_string(info.codeplugVersion);
    if (m_context.options.json) {
        const nlohmann::json record{
            {"model", ModelText(info)},
            {"firmware", FirmwareText(info)},
            {"codeplugPhase", std::string(1, info.codeplugPhase)},
            {"codeplugVersion", info.codeplugVersion},
            {"hasPassword", hasPassword},
            {"maxCodes", info.maxCodes},
            {"maxFrequencyEntries", info.max_valid_freqs},
            {"serialCloneCompatibility", info.serial_clone_compatibility},
        };
        m_context.out << record.dump(2) << '\n';
        return 0;
    }
    m_context.out << Line(kCliInfoModel, ModelText(info)) << '\n'
                  << Line(kCliInfoFirmware, FirmwareText(info)) << '\n'
                  << Line(kCliInfoCodeplug, codeplug) << '\n'
                  << Line(kCliInfoPassword,
                          LoadString(hasPassword ? kCliPasswordSet : kCliPasswordNone))
                  << '\n'
                  << Line(kCliInfoCodes, std::to_string(info.maxCodes)) << '\n'
                  << Line(kCliInfoFrequencies, std::to_string(info.max_valid_freqs)) << '\n'
                  << Line(kCliInfoSerialClone, std::to_string(info.serial_clone_compatibility))
                  << '\n';
    return 0;
}

int CDeviceCommands::Read() {
    const std::string& target = m_context.options.files.at(0);
    // Asked before the radio is read, so that nobody waits for a read that cannot be stored.
    if (!MayReplaceFile(target, m_context.ui)) {
        return CCliError::kExitFailure;
    }
    // Comes after the question about replacing, so a declined target causes no trial file.
    if (std::string error; !CanCreateBeside(target, error)) {
        m_context.ui.ShowMessage(
            FillPlaceholders(LoadString(kCliTargetNotWritable), {target, error}));
        return CCliError::kExitFailure;
    }
    const std::unique_ptr<CProfileDocument> document = ReadRadio();
    if (!document) {
        return CCliError::kExitFailure;
    }
    if (!SaveDocument(*document, target, m_context.ui)) {
        return CCliError::kExitFailure;
    }
    m_context.ui.ShowMessage(Line(kCliProfileSaved, target));
    return 0;
}

std::unique_ptr<CProfileDocument> CDeviceCommands::ReadRadio() {
    m_selector.Select(m_context.options);
    std::unique_ptr<CTransferFlow> flow = MakeFlow();
    STransferResult result = flow->Read(nullptr);
    // Success without a document counts as a failure too, so callers get either a profile or null.
    // The cable is looked into only for the outcome Failed.
    if (!result.Succeeded() || !result.document) {
        if (result.outcome == ETransferOutcome::Failed) {
            ExplainCableTrouble(ETold::ByFlow);
        }
        return nullptr;
    }
    // document is a member of result, not a local variable, so it needs an explicit move.
    return std::move(result.document);
}

int CDeviceCommands::Write() {
    const std::string& source = m_context.options.files.at(0);
    // The profile is opened before a cable is selected, so a file that will not load ends the
    // command without touching the radio.
    const std::unique_ptr<CProfileDocument> document =
        m_environment.OpenProfile(source, m_context.ui);
    if (!document) {
        return CCliError::kExitFailure;
    }
    m_selector.Select(m_context.options);
    std::unique_ptr<CTransferFlow> flow = MakeFlow();
    const STransferResult result = flow->Write(*document, WriteOptions());
    // Told before the outcome is judged, because a backup can exist although the write after it
    // failed.
    if (!result.backupPath.empty()) {
        m_context.ui.ShowMessage(FormatMessage(kMsgBackupStored, {result.backupPath}));
    }
    if (result.outcome == ETransferOutcome::Failed) {
        ExplainCableTrouble(ETold::ByFlow);
    }
    return ExitOf(result);
}

SWriteOptions CDeviceCommands::WriteOptions() const {
    SWriteOptions options;
    // The option can only switch the backup off: with noBackup set there is none, and without it
    // the user's setting decides. Verifying depends on the options alone.
    options.backup = !m_context.options.noBackup && m_environment.Settings().IsBackupBeforeWrite();
    options.verify = m_context.options.verify;
    return options;
}

int CDeviceCommands::Fleet() {
    const SCliOptions& options = m_context.options;
    // Stays null without a log option, and the programmer is then handed a null pointer. A log
    // that will not open ends the command before a radio is touched.
    std::unique_ptr<CFleetLog> log;
    if (!options.log.empty()) {
        log = std::make_unique<CFleetLog>(options.log);
        if (std::string error; !log->Open(error)) {
            m_context.ui.ShowMessage(FormatMessage(kMsgFleetLogFailed, {options.log, error}));
            return CCliError::kExitFailure;
        }
    }
    std::unique_ptr<CProfileDocument> document;
    // With fromRadio set the document stays null here and is filled from the first radio below.
    if (!options.fromRadio) {
        document = m_environment.OpenProfile(options.files.at(0), m_context.ui);
        if (!document) {
            return CCliError::kExitFailure;
        }
    }
    m_selector.Select(options);
    // The flow sends its messages through the same tap the terminal is given. It is declared
    // before both, so it is destroyed after them.
    CMessageTap tap(m_context.ui);
    std::unique_ptr<CTransferFlow> flow = MakeFlow(&tap);
    CFleetTerminal terminal(tap, m_context.out, m_context.ui.ErrorStream());
    CFleetProgrammer fleet(*flow, terminal, log.get());
    std::optional<std::string> source;
    if (options.fromRadio) {
        // The first radio that answers is the source of the clone.
        SRadioIdentityRecord identity;
        terminal.Waiting();
        // Leaves half a second between probes until a radio answers. Pause() returns false when
        // the user stops the wait, and the command then fails with nothing written.
        while (!flow->Probe(identity)) {
            if (!terminal.Pause(std::chrono::milliseconds(500))) {
                return CCliError::kExitFailure;
            }
        }
        // A failed read ends the command instead of trying another radio, as there is then nothing
        // to clone.
        STransferResult read = flow->Read(nullptr);
        if (!read.Succeeded() || !read.document) {
            return CCliError::kExitFailure;
        }
        document = std::move(read.document);
        // The serial comes from the probe made before the read and tells Run() which radio
        // supplied the contents. With a profile file, source stays empty.
        source = identity.SerialText();
    }
    const CFleetProgrammer::SCounts counts =
        fleet.Run(*document, WriteOptions(), source, options.count);
    m_context.ui.ShowMessage(FormatMessage(
        kMsgFleetStopped, {std::to_string(counts.written), std::to_string(counts.notWritten)}));
    // One radio not written is enough for a failing status: 9 written and 1 not gives failure,
    // while a run stopped before the first radio gives 0.
    return counts.notWritten == 0 ? 0 : CCliError::kExitFailure;
}

int CDeviceCommands::Backups() {
    const CBackupStore store;
    const std::vector<SBackupEntry> entries = store.List(m_context.options.serial);
    if (m_context.options.json) {
        nlohmann::json list = nlohmann::json::array();
        for (const SBackupEntry& entry : entries) {
            list.push_back({{"time", entry.time},
                            {"serial", entry.serial},
                            {"model", entry.model},
                            {"path", entry.path}});
        }
        // An empty list still prints as [] and skips the message used for text, so the output
        // stays valid JSON.
        m_context.out << list.dump(2) << '\n';
        return 0;
    }
    // Finding nothing is no failure; the message names the store's folder so the user knows where
    // backups would be.
    if (entries.empty()) {
        m_context.ui.ShowMessage(FormatMessage(kMsgNoBackups, {store.Folder()}));
        return 0;
    }
    m_context.out << LoadString(kMsgBackupsHeader) << '\n';
    for (const SBackupEntry& entry : entries) {
        m_context.out << entry.time << '\t' << entry.serial << '\t' << entry.model << '\t'
                      << entry.path << '\n';
    }
    return 0;
}

int CDeviceCommands::Reset() {
    m_selector.Select(m_context.options);
    std::unique_ptr<CTransferFlow> flow = MakeFlow();
    const STransferResult result = flow->Reset();
    // Success gets its own message and a failure may be put down to the cable. Other outcomes add
    // nothing here, but ExitOf() still makes them a failing status.
    if (result.Succeeded()) {
        m_context.ui.ShowMessage(LoadString(kCliRadioRestarted));
    } else if (result.outcome == ETransferOutcome::Failed) {
        ExplainCableTrouble(ETold::ByFlow);
    }
    return ExitOf(result);
}
