// Carries the cable watcher's reports from its thread to the window thread: the watcher calls
// CableStateReported on its own thread, which emits Reported; receivers connect to it with a
// queued connection. Owned by the device controller, which stops the watcher before it goes.
#pragma once

#include <QObject>

#include "jobs/CableStateSink.h"

class CCableStateBridge : public QObject, public ICableStateSink {
    Q_OBJECT

  public:
    using QObject::QObject;

    void CableStateReported(const SCableReport& report) override;

  signals:
    void Reported(bool available, quint32 cableCount, bool operationRunning);
};
