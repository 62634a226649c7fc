#include "jobs/SharedCableState.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "jobs/NamedLock.h"
#include "jobs/RuntimeDir.h"

namespace {
constexpr size_t kSectionSize = 1024;
constexpr const char* kSectionName = "VelmCPSFileMap";
// The monitor holds the busy lock only for a moment when it looks for a dead holder; waiting
// this long for it never waits on a live operation of another instance.
constexpr int kBusyLockAttempts = 50;
constexpr std::chrono::milliseconds kBusyLockRetry{4};

std::mutex& BusyLockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<CNamedLock>& HeldBusyLock() {
    static std::optional<CNamedLock> lock;
    return lock;
}
}  // namespace

CSharedCableState::CSharedCableState(const std::string& folder) {
    if (folder.empty()) {
        return;
    }
    const std::string path = folder + "/" + kSectionName;
    // Creation is decided under a lock so that two instances starting together agree on
    // which of them is the creator.
    const int guard =
        open((path + ".create").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (guard < 0) {
        return;
    }
    flock(guard, LOCK_EX);
    m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd >= 0) {
        // Every live instance holds a shared lock on the section; an exclusive lock is only
        // granted when no other instance is alive.
        m_created = flock(m_fd, LOCK_EX | LOCK_NB) == 0;
        struct stat st {};
        bool ok = fstat(m_fd, &st) == 0;
        if (ok && static_cast<size_t>(st.st_size) < kSectionSize) {
            ok = ftruncate(m_fd, kSectionSize) == 0;
        }
        if (ok) {
            m_map = mmap(nullptr, kSectionSize, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
            if (m_map == MAP_FAILED) {
                m_map = nullptr;
            }
        }
        if (m_map != nullptr) {
            m_words = static_cast<uint32_t*>(m_map);
            if (m_created) {
                std::memset(m_map, 0, 16);
            }
        }
        flock(m_fd, LOCK_SH);
    }
    flock(guard, LOCK_UN);
    close(guard);
}

CSharedCableState::~CSharedCableState() {
    if (m_map != nullptr) {
        munmap(m_map, kSectionSize);
    }
    if (m_fd >= 0) {
        close(m_fd);
    }
}

CSharedCableState& CSharedCableState::Instance() {
    static CSharedCableState state(VelmRuntimeDir());
    return state;
}

uint32_t CSharedCableState::Get(int word) const {
    if (m_words == nullptr || word < 0 || word > 3) {
        return 0;
    }
    return std::atomic_ref<uint32_t>(m_words[word]).load();
}

void CSharedCableState::Set(int word, uint32_t value) {
    if (m_words == nullptr || word < 0 || word > 3) {
        return;
    }
    std::atomic_ref<uint32_t>(m_words[word]).store(value);
}

void SetSharedBusy(bool busy) {
    std::lock_guard guard(BusyLockMutex());
    std::optional<CNamedLock>& held = HeldBusyLock();
    if (busy && !held && !VelmRuntimeDir().empty()) {
        for (int attempt = 0; attempt < kBusyLockAttempts; ++attempt) {
            CNamedLock lock = CNamedLock::TryLock(kBusyLockName);
            if (lock.Locked()) {
                held.emplace(std::move(lock));
                break;
            }
            std::this_thread::sleep_for(kBusyLockRetry);
        }
    }
    CSharedCableState::Instance().Set(kWordBusy, busy ? 1u : 0u);
    if (!busy) {
        held.reset();
    }
}

bool ClearBusyOfEndedInstance(CSharedCableState& state) {
    if (state.Get(kWordBusy) != 1) {
        return false;
    }
    const CNamedLock probe = CNamedLock::TryLock(kBusyLockName);
    if (!probe.Locked() || state.Get(kWordBusy) != 1) {
        return false;
    }
    state.Set(kWordBusy, 0);
    return true;
}
