#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace velmora::testdesktop {

// A tray host started by a test inside the headless desktop: our
// StatusNotifierWatcher or trayer. Stopped (only this process) by Stop() or
// when the object goes.
class HostProcess {
public:
    enum class Kind { StatusNotifierWatcher, XEmbedTrayer };

    // arguments: for the host's program (e.g. our watcher's --registration-delay).
    explicit HostProcess(Kind kind, QStringList arguments = {}) : m_kind(kind), m_arguments(std::move(arguments)) {}
    ~HostProcess() { Stop(); }
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // Starts the host and waits until it serves (its bus name or tray selection
    // is taken); false with a message in Error() otherwise.
    bool Start();
    void Stop();
    bool Running() const { return m_process && m_process->state() != QProcess::NotRunning; }
    QString Error() const { return m_error; }

    // The tray host of this kind is serving right now (as seen from the bus or X).
    static bool Serving(Kind kind);

private:
    Kind m_kind;
    QStringList m_arguments;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
};

}  // namespace velmora::testdesktop
