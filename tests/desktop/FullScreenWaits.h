#pragma once
#include <QEventLoop>
#include <QTimer>

#include "platform/quiet/FullScreenWatch.h"
#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {

// Runs the event loop until the watch says `active` (by its changed signal),
// or the generous deadline passed; whether it says so.
inline bool Becomes(FullScreenWatch& watch, bool active) {
    if (watch.Active() == active) {
        return true;
    }
    QEventLoop loop;
    QObject::connect(&watch, &FullScreenWatch::changed, &loop, [&](bool now) {
        if (now == active) {
            loop.quit();
        }
    });
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return watch.Active() == active;
}

// Runs the event loop until the watch names `mechanism`, or the deadline passed.
inline bool MechanismBecomes(FullScreenWatch& watch, const QString& mechanism) {
    if (watch.Mechanism() == mechanism) {
        return true;
    }
    QEventLoop loop;
    QObject::connect(&watch, &FullScreenWatch::mechanismChanged, &loop, [&](const QString& now) {
        if (now == mechanism) {
            loop.quit();
        }
    });
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return watch.Mechanism() == mechanism;
}

// Says `active`: it became so, and it still is after a while for a wrong
// change to show up.
inline bool StaysAt(FullScreenWatch& watch, bool active) {
    if (!Becomes(watch, active)) {
        return false;
    }
    Settle(500);
    return watch.Active() == active;
}

}  // namespace velmora::testdesktop
