/*
 * Drives the loop that writes one profile to radio after radio. Each turn probes the cable, then
 * either pauses or runs a whole write through the transfer flow, builds an entry from the result
 * and hands it to the log and the front end. The serial kept in done decides whether the radio
 * found is a new one.
 */
#include "flow/FleetProgrammer.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "flow/SafetyMessageIds.h"

CFleetProgrammer::CFleetProgrammer(CTransferFlow& flow, IFleetUi& ui, CFleetLog* log,
                                   std::chrono::milliseconds pause)
    : m_flow(flow), m_ui(ui), m_log(log), m_pause(pause) {}

std::string CFleetProgrammer::ResultText(ETransferOutcome outcome) {
    switch (outcome) {
        case ETransferOutcome::Succeeded:
            return LoadString(kMsgFleetResultWritten);
        case ETransferOutcome::CheckFailed:
            return LoadString(kMsgFleetResultChecks);
        case ETransferOutcome::Cancelled:
            return LoadString(kMsgFleetResultCancelled);
        case ETransferOutcome::Refused:
            return LoadString(kMsgFleetResultRefused);
        case ETransferOutcome::VerifyFailed:
            return LoadString(kMsgFleetResultVerify);
        case ETransferOutcome::Failed:
            break;
    }
    return LoadString(kMsgFleetResultFailed);
}

CFleetProgrammer::SCounts CFleetProgrammer::Run(CProfileDocument& profile,
                                                const SWriteOptions& options,
                                                const std::optional<std::string>& skipSerial,
                                                std::optional<uint32_t> limit) {
    SCounts counts;
    // The radio last done, until it leaves the cable.
    std::optional<std::string> done = skipSerial;
    bool waitingTold = false;
    // Radios that were not written count towards limit too, so a limit of 3 ends after two written
    // and one failed; a limit of 0 returns before the first probe.
    while (!limit || counts.written + counts.notWritten < *limit) {
        SRadioIdentityRecord identity;
        const bool present = m_flow.Probe(identity);
        if (!present || (done && *done == identity.SerialText())) {
            if (!present) {
                done.reset();
            }
            if (!waitingTold) {
                m_ui.Waiting();
                waitingTold = true;
            }
            if (!m_ui.Pause(m_pause)) {
                break;
            }
            continue;
        }
        waitingTold = false;
        m_ui.TakeLastMessage();  // forget what an earlier radio was told
        const STransferResult result = m_flow.Write(profile, options);
        SFleetEntry entry;
        entry.time = CFleetLog::UtcTime(std::chrono::system_clock::now());
        entry.serial = identity.SerialText();
        entry.model = identity.ModelText();
        entry.result = ResultText(result.outcome);
        // A success logs the backup's path, empty when none was stored; otherwise the last message
        // explains the outcome.
        entry.message = result.Succeeded() ? result.backupPath : m_ui.TakeLastMessage();
        if (result.outcome == ETransferOutcome::VerifyFailed) {
            entry.message = DescribeDifferences(result.differences, 5);
            while (!entry.message.empty() && entry.message.back() == '\n') {
                entry.message.pop_back();
            }
        }
        (result.Succeeded() ? counts.written : counts.notWritten)++;
        // Set whatever the outcome, so a radio whose write failed is not tried again while it
        // stays on the cable.
        done = entry.serial;
        if (m_log != nullptr) {
            std::string error;
            if (!m_log->Append(entry, error)) {
                // The append has just failed, so this text goes to the front end only, and the
                // loop carries on with the next radio.
                entry.message += "\n" + FormatMessage(kMsgFleetLogFailed, {m_log->Path(), error});
            }
        }
        m_ui.RadioDone(entry);
    }
    return counts;
}
