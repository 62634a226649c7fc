/*
 * Creates one mutex on first use, thread-safely, and gives it to every caller.
 */
#include "jobs/JobLock.h"

std::mutex& JobLock() {
    static std::mutex lock;
    return lock;
}
