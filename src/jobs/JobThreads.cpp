/*
 * Each device operation is one procedure here for a worker thread: it takes the cable lock shared
 * with other instances, gives the programmer its sink, then runs the jobs. A read or write starts
 * programming, makes the transfer and restarts the radio, all under one hold of the lock.
 */
#include "jobs/JobThreads.h"

#include "jobs/NamedLock.h"

void RestartThreadProc(CRadioProgrammer& programmer, IJobSink* notify) {
    CNamedLock cableMutex(kCableMutexName);
    programmer.SetNotify(notify);
    programmer.RestartJob();
}

void RadioInformationThreadProc(CDeviceSession& session, CRadioProgrammer& programmer,
                                IJobSink* notify, SRadioIdentityRecord* identity) {
    session.Info().Clear();
    CNamedLock cableMutex(kCableMutexName);
    programmer.SetNotify(notify);
    if (identity != nullptr) {
        programmer.RadioInformationJob(session.Info(), *identity);
    } else {
        programmer.RadioInformationJob(session.Info());
    }
}

void ReadThreadProc(CDeviceSession& session, CRadioProgrammer& programmer, IJobSink* notify) {
    session.Record().Clear();
    {
        CNamedLock cableMutex(kCableMutexName);
        programmer.SetNotify(notify);
        // The continue flag is looked at once the start job has ended; when it is cleared by then,
        // neither the read nor the restart runs.
        if (programmer.StartProgrammingJob() && session.continueFlag) {
            programmer.ReadJob(session.Record());
            // Runs whatever ReadJob returned, so that a failed read also tries to take the radio
            // out of programming mode.
            programmer.RestartJob();
        }
    }
    // Stands after the inner block, so the cable lock is already free when the busy state is
    // cleared.
    session.ClearBusy();
}

void WriteThreadProc(CDeviceSession& session, CRadioProgrammer& programmer, IJobSink* notify) {
    {
        CNamedLock cableMutex(kCableMutexName);
        programmer.SetNotify(notify);
        if (programmer.StartProgrammingJob() && session.continueFlag) {
            // Nothing is written into a radio other than the one checked; the restart still
            // takes whichever radio is there out of programming mode.
            programmer.WriteJob(session.Record(),
                                session.checkedRadio ? &*session.checkedRadio : nullptr,
                                &session.foundRadio, session.backup);
            programmer.RestartJob();
            if (!programmer.RadioChanged()) {
                session.SetRememberedPassword(PasswordText(session.Record().password));
            }
        }
    }
    session.ClearBusy();
}

void ProbeThreadProc(CRadioProgrammer& programmer, IJobSink* notify,
                     SRadioIdentityRecord& identity) {
    CNamedLock cableMutex(kCableMutexName);
    programmer.SetNotify(notify);
    programmer.ProbeJob(identity);
}

std::thread StartJobThread(std::function<void()> procedure) {
    return std::thread(std::move(procedure));
}
