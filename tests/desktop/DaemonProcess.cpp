/*
 * Runs a helper program beside the test and takes ownership of its bus name, not the mere process
 * start, as the sign that it is ready or gone.
 */
#include "tests/desktop/DaemonProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "tests/desktop/StopProcess.h"
#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {

namespace {
bool Owned(const QString& name) {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus != nullptr && bus->isServiceRegistered(name).value();
}
}  // namespace

bool DaemonProcess::Start() {
    Stop();
    // A name held by another process would satisfy the wait below even if the new program failed.
    if (Owned(m_busName)) {
        m_error = m_busName + QStringLiteral(" is taken already");
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->start(m_program, m_arguments);
    if (!m_process->waitForStarted(kWaitMs)) {
        m_error = QStringLiteral("cannot start ") + m_program + QStringLiteral(": ") + m_process->errorString();
        return false;
    }
    const auto running = [this] { return m_process->state() != QProcess::NotRunning; };
    // An early exit ends the wait at once; the second Owned check tells that from success. The
    // process object is kept for Stop.
    if (!WaitFor([&] { return Owned(m_busName) || !running(); }) || !Owned(m_busName)) {
        m_error = m_program + QStringLiteral(" does not take ") + m_busName;
        return false;
    }
    return true;
}

void DaemonProcess::Stop() {
    if (!m_process) {
        return;
    }
    StopProcess(*m_process);
    m_process.reset();
    WaitFor([this] { return !Owned(m_busName); });
}

bool RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(program, arguments);
    // The exit code counts only after a normal exit; on a timeout the QProcess destructor kills
    // the tool.
    return tool.waitForFinished(kWaitMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

}  // namespace velmora::testdesktop
