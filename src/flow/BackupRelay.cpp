/*
 * Blocks the thread that calls StoreBackup until Answer delivers a result; the flag is cleared
 * before the request is posted, so a quick answer is not lost.
 */
#include "flow/BackupRelay.h"

bool CBackupRelay::StoreBackup(const VirtualCP& radio) {
    {
        std::lock_guard lock(m_mutex);
        m_radio = radio;
        m_hasAnswer = false;
    }
    m_queue.PostJobMessage(kJobBackupRequest, 0);
    std::unique_lock lock(m_mutex);
    m_answered.wait(lock, [this] { return m_hasAnswer; });
    return m_stored;
}

void CBackupRelay::Answer(bool stored) {
    {
        std::lock_guard lock(m_mutex);
        m_stored = stored;
        m_hasAnswer = true;
    }
    m_answered.notify_all();
}
