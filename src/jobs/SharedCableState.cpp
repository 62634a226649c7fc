#include "jobs/SharedCableState.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "jobs/NamedLock.h"
#include "jobs/RuntimeDir.h"

namespace {
constexpr size_t kSectionSize = 1024;
constexpr const char* kSectionName = "VelmCPSFileMap";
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
    CSharedCableState::Instance().Set(kWordBusy, busy ? 1u : 0u);
}
