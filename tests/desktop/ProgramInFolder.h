#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace velmora::testing {
class StartGate;
}

namespace velmora::testdesktop {

// What a command run to its end printed, and its exit code (-1 when it did not
// end by itself within a minute).
struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};
ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                   const QString& folder = QString());

// A POSIX time zone in which it is now about noon, inside the default chime
// window (8 AM to 6 PM): for the program's TZ, so that a test's timer counts down.
QString NoonTimeZone();

// The text's lines, without empty ones.
QStringList Lines(const QString& text);

// The visible main windows ("Velmora Timer") of every program, or of one process.
QStringList VisibleMainWindows();
QStringList VisibleMainWindowsOf(qint64 pid);

// The real program started in a folder, as a user starts it: its settings and
// chime sound are the folder's. The command is the program and any arguments
// that come before each start's own (a launcher, say). Killed, if still
// running, when the object goes.
class ProgramInFolder {
public:
    ProgramInFolder(QStringList command, QString folder, QProcessEnvironment environment);
    ~ProgramInFolder();
    ProgramInFolder(const ProgramInFolder&) = delete;
    ProgramInFolder& operator=(const ProgramInFolder&) = delete;

    // Starts it and waits until it runs.
    bool Start(const QStringList& arguments = {});
    // Starts it held behind the gate: it becomes the program once the gate
    // opens; Started() then waits until it has.
    void StartBehind(testing::StartGate& gate, const QStringList& arguments = {});
    bool Started();

    // Another start of the same command in the same folder, run to its end.
    ToolResult RunAgain(const QStringList& arguments) const;

    // Its one visible main window, once there is one; empty otherwise.
    QString Window() const;
    bool Running() const { return m_process.state() != QProcess::NotRunning; }
    QProcess& Process() { return m_process; }
    const QString& Folder() const { return m_folder; }

private:
    void Prepare();

    QStringList m_command;
    QString m_folder;
    QProcessEnvironment m_environment;
    QProcess m_process;
};

}  // namespace velmora::testdesktop
