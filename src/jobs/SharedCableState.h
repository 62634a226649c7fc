// The cable state that all running instances share: four 32-bit words in a 1024-byte section
// "VelmCPSFileMap" (a memory-mapped file of the runtime folder). Word 0: a cable monitor runs
// somewhere; 1: a cable is attached; 2: a device operation runs somewhere; 3: cables found.
// One mapping per process, opened on first use and kept for the process's life.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

inline constexpr int kWordMonitorRunning = 0;
inline constexpr int kWordCablePresent = 1;
inline constexpr int kWordBusy = 2;
inline constexpr int kWordCableCount = 3;

class CSharedCableState {
  public:
    // Opens or creates the section in folder. The instance that finds no other live instance
    // holding it is its creator and zero-fills the first 16 bytes: a section left behind by
    // instances that have all ended starts afresh, as a section of the paging file would.
    explicit CSharedCableState(const std::string& folder);
    ~CSharedCableState();
    CSharedCableState(const CSharedCableState&) = delete;
    CSharedCableState& operator=(const CSharedCableState&) = delete;

    // The process's section in the runtime folder.
    static CSharedCableState& Instance();

    bool IsOpen() const { return m_words != nullptr; }
    bool CreatedHere() const { return m_created; }
    // Whole 32-bit reads and writes; 0 and no effect when the section could not be opened.
    uint32_t Get(int word) const;
    void Set(int word, uint32_t value);

  private:
    int m_fd = -1;
    void* m_map = nullptr;
    uint32_t* m_words = nullptr;
    bool m_created = false;
};

// Writes word 2 of the process's section. Setting it also takes the busy lock (kBusyLockName)
// for this process until it is cleared, so that the cable monitor can tell a busy word left
// by an instance that died from one of an operation still running.
void SetSharedBusy(bool busy);
// Clears word 2 when it is set and nobody holds the busy lock: the instance that set it ended
// during its operation. True when it cleared it. Not for a process whose own operation runs.
bool ClearBusyOfEndedInstance(CSharedCableState& state);
