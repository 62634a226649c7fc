// What the one who starts device operations keeps between them (the main window, or the CLI):
// the codeplug and radio-information records, the remembered password and the process flags
// the job threads and the user-interface thread share. The records are written by job threads
// and read by others only after the job's success message.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "codeplug/RadioIdentityRecord.h"
#include "codeplug/RadioInfo.h"
#include "codeplug/VirtualCP.h"
#include "jobs/WriteBackup.h"

class CDeviceSession {
  public:
    VirtualCP& Record() { return m_record; }
    RadioInfo& Info() { return m_info; }
    // The radio a write's checks were made on, set before the write thread starts: the write
    // job confirms it is still on the cable right before its first block. foundRadio: what
    // the write job found there. Both belong to the job thread while it runs.
    std::optional<SRadioIdentityRecord> checkedRadio;
    SRadioIdentityRecord foundRadio;
    // Where the write job keeps the radio's previous contents before its first block; null:
    // no backup. Set with checkedRadio, for one write.
    IWriteBackup* backup = nullptr;

    // Set when a device operation starts, cleared when it is over.
    std::atomic<bool> jobRunning{false};
    // Set when the progress of a read or write starts, cleared on its first failure or refusal.
    std::atomic<bool> continueFlag{false};

    // The last password accepted for a radio in this run of the program.
    std::string RememberedPassword() const;
    void SetRememberedPassword(std::string password);

    // Clears the shared busy word and the job-running flag.
    void ClearBusy();

  private:
    VirtualCP m_record;
    RadioInfo m_info;
    mutable std::mutex m_passwordMutex;
    std::string m_rememberedPassword;
};

// The four password characters as text: up to the first zero byte (empty when the first is 0).
std::string PasswordText(const std::array<char, 4>& password);
