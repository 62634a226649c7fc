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
// Clears the session's radio information, then reads it.
void RadioInformationThreadProc(CDeviceSession& session, CRadioProgrammer& programmer,
                                IJobSink* notify);
// Clears the session's record; Start programming, then (while the continue flag is set) the
// read job and a restart.
void ReadThreadProc(CDeviceSession& session, CRadioProgrammer& programmer, IJobSink* notify);
// Start programming, then (while the continue flag is set) the write job and a restart; when
// the session names the checked radio, the write job runs only after that radio is confirmed
// on the cable. The record's password becomes the remembered password.
void WriteThreadProc(CDeviceSession& session, CRadioProgrammer& programmer, IJobSink* notify);

// The identity of the radio on the cable (a write takes it with its checks).
void RadioIdentityThreadProc(CRadioProgrammer& programmer, IJobSink* notify,
                             SRadioIdentityRecord& identity);

// Starts procedure on a new thread.
std::thread StartJobThread(std::function<void()> procedure);
