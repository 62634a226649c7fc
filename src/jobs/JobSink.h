// Where a job reports progress and outcome. Called from the job's worker thread; every
// implementation must be thread-safe. The GUI turns these calls into queued signals, the CLI
// into a progress bar and a result.
#pragma once

#include <cstdint>

enum JobMessageKind : int {
    kJobProgress = 1,  // value: percentage 0-100
    kJobSuccess = 2,   // value: 0; the job succeeded and the cable was closed
    kJobFailure = 3,   // value: the failing result (0 or negative), -1 for cable trouble
    kJobRefused = 4,   // value: the radio's status (low five bits)
};

// The failure value of a write stopped before it changed anything because the radio on the
// cable is not the one the checks were made on.
inline constexpr int32_t kJobRadioChanged = -100;

class IJobSink {
  public:
    virtual ~IJobSink() = default;
    virtual void PostJobMessage(int kind, int32_t value) = 0;
};
