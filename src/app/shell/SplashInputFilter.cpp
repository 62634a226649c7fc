/*
 * Decides by the event's type alone what is stopped: eventFilter returns true for a listed type,
 * so the watched object does not get it, and QObject answers for the rest. Releases and mouse
 * moves pass.
 */
#include "app/shell/SplashInputFilter.h"

#include <QEvent>

bool CSplashInputFilter::Swallows(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

bool CSplashInputFilter::eventFilter(QObject* watched, QEvent* event) {
    return Swallows(*event) || QObject::eventFilter(watched, event);
}
