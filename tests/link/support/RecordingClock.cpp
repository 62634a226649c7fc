/*
 * SleepMs returns at once: it logs the pause, then advances the time.
 */
#include "RecordingClock.h"

void CRecordingClock::SleepMs(uint32_t ms) {
    pauses.push_back(ms);
    m_now += ms;
}
