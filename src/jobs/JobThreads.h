// The thread procedures of the device operations: each takes the cable lock shared by all
// running instances around its jobs, and the read and write procedures clear the busy state
// when they end. Run each on a worker thread of its own (StartJobThread).
#pragma once

#include <functional>
#include <thread>

#include "jobs/DeviceSession.h"
#include "jobs/JobSink.h"
#include "jobs/RadioProgrammer.h"

// Restart: the Reset command's job.
void RestartThreadProc(CRadioProgrammer& programmer, IJobSink* notify);
// Clears the session's radio information, then reads it; with identity (a write), also
// which radio it is and what the write takes from it, in the same session.
void RadioInformationThreadProc(CDeviceSession& session, CRadioProgrammer& programmer,
                                IJobSink* notify, SRadioIdentityRecord* identity = nullptr);
// Clears the session's record; Start programming, then (while the continue flag is set) the
// read job and a restart.
void ReadThreadProc(CDeviceSession& session, CRadioProgrammer& programmer, IJobSink* notify);
// Start programming, then (while the continue flag is set) the write job and a restart; when
// the session names the checked radio, the write job confirms that radio right before its
// first block. The record's password becomes the remembered password unless another radio
// stopped the write.
void WriteThreadProc(CDeviceSession& session, CRadioProgrammer& programmer, IJobSink* notify);

// The identity of the radio on the cable, for fleet programming's poll.
void ProbeThreadProc(CRadioProgrammer& programmer, IJobSink* notify,
                     SRadioIdentityRecord& identity);

// Starts procedure on a new thread.
std::thread StartJobThread(std::function<void()> procedure);
