#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace velmora::testdesktop {

// A desktop daemon a test starts on the session bus (dunst, xfconfd,
// dconf-service), stopped (only this process) by Stop() or when the object goes.
class DaemonProcess {
public:
    DaemonProcess(QString program, QStringList arguments, QString busName)
        : m_program(std::move(program)), m_arguments(std::move(arguments)), m_busName(std::move(busName)) {}
    ~DaemonProcess() { Stop(); }
    DaemonProcess(const DaemonProcess&) = delete;
    DaemonProcess& operator=(const DaemonProcess&) = delete;

    // Starts it and waits until it owns its bus name; false with a message in
    // Error() otherwise.
    bool Start();
    // Stops it and waits until its bus name is free.
    void Stop();
    QString Error() const { return m_error; }

private:
    QString m_program;
    QStringList m_arguments;
    QString m_busName;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
};

// Runs a command line tool to its end; its output goes to the test's.
bool RunTool(const QString& program, const QStringList& arguments);

}  // namespace velmora::testdesktop
