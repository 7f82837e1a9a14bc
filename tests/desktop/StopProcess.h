#pragma once
#include <QProcess>

#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {

// Ends a process a test started: asks it to go, and makes it go when it does
// not within the wait.
inline void StopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(kWaitMs)) {
        process.kill();
        process.waitForFinished(kWaitMs);
    }
}

}  // namespace velmora::testdesktop
