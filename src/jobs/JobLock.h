// The process-wide job lock: held for the whole of every job but Start programming, so that two
// jobs of one process never talk to a cable at once.
#pragma once

#include <mutex>

std::mutex& JobLock();
