/*
 * Runs child processes for the desktop tests: short commands through RunTool(), which blocks until
 * they end and returns what they printed, and the program under test through ProgramInFolder,
 * which keeps it in a QProcess of its own. RunAgain() and the window queries are built on
 * RunTool() and share its time limit and its failure result. Start() and StartBehind() both call
 * Prepare() first, because a child takes its environment and folder at the moment it is started.
 */
#include "tests/desktop/ProgramInFolder.h"

#include <QDateTime>
#include <cstdlib>

#include <unistd.h>

#include "tests/desktop/WaitFor.h"
#include "tests/settings/ChildProcesses.h"

namespace velmora::testdesktop {

ToolResult RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                   const QString& folder) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty()) {
        process.setWorkingDirectory(folder);
    }
    process.start(program, arguments);
    // A program that could not start, one still running after 60 seconds and one that crashed all
    // end here. The result is then a default ToolResult, and anything already printed is dropped.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString NoonTimeZone() {
    // At 20:15 UTC west is 8, so "VLM+8" gives 12:15; at 03:40 it is -9, so "VLM-9" gives 12:40.
    const int west = QDateTime::currentDateTimeUtc().time().hour() - 12;  // POSIX: local = UTC - offset
    return QStringLiteral("VLM%1%2").arg(west < 0 ? "-" : "+").arg(std::abs(west));
}

QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

QStringList VisibleMainWindows() {
    return Lines(RunTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Velmora Timer$"}).out);
}

QStringList VisibleMainWindowsOf(qint64 pid) {
    // Without --all, xdotool lists windows that match any one of the conditions.
    return Lines(RunTool(QStringLiteral("xdotool"), {"search", "--all", "--onlyvisible", "--pid", QString::number(pid),
                                                     "--name", "^Velmora Timer$"})
                     .out);
}

ProgramInFolder::ProgramInFolder(QStringList command, QString folder, QProcessEnvironment environment)
    : m_command(std::move(command)), m_folder(std::move(folder)), m_environment(std::move(environment)) {}

ProgramInFolder::~ProgramInFolder() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

void ProgramInFolder::Prepare() {
    m_process.setProcessEnvironment(m_environment);
    m_process.setWorkingDirectory(m_folder);
}

bool ProgramInFolder::Start(const QStringList& arguments) {
    Prepare();
    m_process.start(m_command.value(0), m_command.mid(1) + arguments);
    return m_process.waitForStarted(30000);
}

void ProgramInFolder::StartBehind(testing::StartGate& gate, const QStringList& arguments) {
    Prepare();
    // QProcess::start() returns only once the child has become its program: a
    // shell waits at the gate (its end as descriptor 9), then becomes the program.
    constexpr int kGateDescriptor = 9;
    const int held = gate.HeldEnd();
    m_process.setChildProcessModifier([held] { ::dup2(held, kGateDescriptor); });
    // cat blocks until the gate's descriptor reaches end of file. The last exec keeps the process
    // id, so processId() in Window() is the program's. The lone "sh" fills $0, which leaves "$@"
    // as exactly the command and its arguments.
    m_process.start(QStringLiteral("/bin/sh"),
                    QStringList{QStringLiteral("-c"),
                                QStringLiteral("cat <&%1 >/dev/null; exec %1<&-; exec \"$@\"").arg(kGateDescriptor),
                                QStringLiteral("sh")} +
                        m_command + arguments);
}

bool ProgramInFolder::Started() { return m_process.waitForStarted(30000); }

ToolResult ProgramInFolder::RunAgain(const QStringList& arguments) const {
    return RunTool(m_command.value(0), m_command.mid(1) + arguments, m_environment, m_folder);
}

QString ProgramInFolder::Window() const {
    QString window;
    WaitFor([&] {
        const QStringList windows = VisibleMainWindowsOf(m_process.processId());
        // Two windows at once count as none, so the wait goes on.
        window = windows.size() == 1 ? windows.first() : QString();
        return !window.isEmpty();
    });
    return window;
}

}  // namespace velmora::testdesktop
