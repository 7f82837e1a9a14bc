#pragma once
#include <QProcess>
#include <QString>
#include <memory>

namespace velmora::testdesktop {

// A tray host started by a test inside the headless desktop: our
// StatusNotifierWatcher or trayer. Stopped (only this process) by Stop() or
// when the object goes.
class HostProcess {
public:
    enum class Kind { StatusNotifierWatcher, XEmbedTrayer };

    explicit HostProcess(Kind kind) : m_kind(kind) {}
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
    std::unique_ptr<QProcess> m_process;
    QString m_error;
};

}  // namespace velmora::testdesktop
