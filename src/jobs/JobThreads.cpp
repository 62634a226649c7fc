#include "jobs/JobThreads.h"

#include "jobs/NamedLock.h"

void RestartThreadProc(CRadioProgrammer& programmer, IJobSink* notify) {
    CNamedLock cableMutex(kCableMutexName);
    programmer.SetNotify(notify);
    programmer.RestartJob();
}

void RadioInformationThreadProc(CDeviceSession& session, CRadioProgrammer& programmer,
                                IJobSink* notify) {
    session.Info().Clear();
    CNamedLock cableMutex(kCableMutexName);
    programmer.SetNotify(notify);
    programmer.RadioInformationJob(session.Info());
}

void ReadThreadProc(CDeviceSession& session, CRadioProgrammer& programmer, IJobSink* notify) {
    session.Record().Clear();
    {
        CNamedLock cableMutex(kCableMutexName);
        programmer.SetNotify(notify);
        if (programmer.StartProgrammingJob() && session.continueFlag) {
            programmer.ReadJob(session.Record());
            programmer.RestartJob();
        }
    }
    session.ClearBusy();
}

void WriteThreadProc(CDeviceSession& session, CRadioProgrammer& programmer, IJobSink* notify) {
    {
        CNamedLock cableMutex(kCableMutexName);
        programmer.SetNotify(notify);
        if (programmer.StartProgrammingJob() && session.continueFlag) {
            // Nothing is written into a radio other than the one checked; the restart still
            // takes whichever radio is there out of programming mode.
            const bool confirmed =
                !session.checkedRadio ||
                programmer.ConfirmRadioJob(*session.checkedRadio, session.foundRadio);
            if (confirmed) {
                programmer.WriteJob(session.Record());
            }
            programmer.RestartJob();
            if (confirmed) {
                session.SetRememberedPassword(PasswordText(session.Record().password));
            }
        }
    }
    session.ClearBusy();
}

std::thread StartJobThread(std::function<void()> procedure) {
    return std::thread(std::move(procedure));
}

void RadioIdentityThreadProc(CRadioProgrammer& programmer, IJobSink* notify,
                             SRadioIdentityRecord& identity) {
    CNamedLock cableMutex(kCableMutexName);
    programmer.SetNotify(notify);
    programmer.RadioIdentityJob(identity);
}
