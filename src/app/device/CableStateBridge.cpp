/*
 * Unpacks a report into simple signal arguments that a queued connection can copy.
 */
#include "app/device/CableStateBridge.h"

void CCableStateBridge::CableStateReported(const SCableReport& report) {
    emit Reported(report.available, report.cableCount, report.operationRunning);
}
