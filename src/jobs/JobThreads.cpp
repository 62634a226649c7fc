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
            programmer.WriteJob(session.Record());
            programmer.RestartJob();
            session.SetRememberedPassword(PasswordText(session.Record().password));
        }
    }
    session.ClearBusy();
}

std::thread StartJobThread(std::function<void()> procedure) {
    return std::thread(std::move(procedure));
}
