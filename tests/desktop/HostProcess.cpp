/*
 * Runs a tray host as a child process and judges it by its service, asking the session bus or the
 * X server, whoever provides it there. Start() first ends a former process, then launches the
 * program for the kind and waits until it serves. Stop() ends the process and gives the bus or
 * server time to notice, so that the next Start() does not take the old service for the new one.
 */
#include "tests/desktop/HostProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "platform/XEmbedTraySelection.h"
#include "tests/desktop/StopProcess.h"
#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {

bool HostProcess::Serving(Kind kind) {
    if (kind == Kind::XEmbedTrayer) {
        return XEmbedTrayManagerWindow() != 0;
    }
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus != nullptr && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

bool HostProcess::Start() {
    Stop();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    if (m_kind == Kind::XEmbedTrayer) {
        m_process->start(QStringLiteral("trayer"),
                         QStringList{"--edge", "bottom", "--align", "right", "--widthtype", "request", "--height",
                                     "24", "--SetDockType", "true", "--SetPartialStrut", "true", "--transparent",
                                     "false"} +
                             m_arguments);
    } else {
        m_process->start(QStringLiteral(VELMORA_SNI_WATCHER_PATH), m_arguments);
    }
    if (!m_process->waitForStarted(kWaitMs)) {
        m_error = QStringLiteral("cannot start the tray host: ") + m_process->errorString();
        return false;
    }
    // The wait also ends when the process dies, which saves the rest of the deadline; the second
    // Serving() tells that case from success.
    if (!WaitFor([this] { return Serving(m_kind) || !Running(); }) || !Serving(m_kind)) {
        m_error = QStringLiteral("the tray host does not serve");
        return false;
    }
    return true;
}

void HostProcess::Stop() {
    if (!m_process) {
        return;
    }
    StopProcess(*m_process);
    m_process.reset();
    // Wait until the bus or X server has noticed that it is gone.
    WaitFor([this] { return !Serving(m_kind); });
}

}  // namespace velmora::testdesktop
