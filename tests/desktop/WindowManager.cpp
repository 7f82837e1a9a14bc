/*
 * Runs a window manager as a child process and reports how it holds a given window. Ready has to
 * return true before the queries mean anything, because until then nothing manages the screen. The
 * predicates and the description each take a new StateOf snapshot from xprop and xwininfo, so two
 * calls in a row can disagree while a window is changing state.
 */
#include "tests/desktop/WindowManager.h"

#include <QRegularExpression>

#include "tests/desktop/ProgramInFolder.h"
#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {

WindowManager::WindowManager() {
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("xfwm4"), {"--compositor=off", "--sm-client-disable"});
}

WindowManager::~WindowManager() {
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool WindowManager::Ready() {
    // A started process is not enough: the root window property appears only once the manager has
    // taken over, so it is polled.
    return m_process.waitForStarted(30000) && WaitFor([] {
               return RunTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                   .out.contains(QLatin1String("window id"));
           });
}

ManagedState StateOf(const QString& window) {
    const QString props = RunTool(QStringLiteral("xprop"), {"-id", window, "WM_STATE", "_NET_WM_STATE"}).out;
    static const QRegularExpression state(QStringLiteral("window state: (\\w+)"));
    ManagedState managed;
    // Without a match the capture is an empty string, which Withdrawn accepts.
    managed.wmState = state.match(props).captured(1);
    managed.netHidden = props.contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
    managed.viewable =
        RunTool(QStringLiteral("xwininfo"), {"-id", window}).out.contains(QLatin1String("Map State: IsViewable"));
    return managed;
}

bool Minimised(const QString& window) {
    const ManagedState s = StateOf(window);
    // All three signs must agree, so a window halfway through minimising does not count yet.
    return s.wmState == QLatin1String("Iconic") && s.netHidden && !s.viewable;
}

bool ShownNormally(const QString& window) {
    const ManagedState s = StateOf(window);
    return s.wmState == QLatin1String("Normal") && !s.netHidden && s.viewable;
}

bool Withdrawn(const QString& window) {
    const ManagedState s = StateOf(window);
    return s.wmState != QLatin1String("Normal") && s.wmState != QLatin1String("Iconic") && !s.viewable;
}

QString Described(const QString& window) {
    const ManagedState s = StateOf(window);
    // A minimised window reads "Iconic hidden", a normal one "Normal viewable".
    return s.wmState + (s.netHidden ? QStringLiteral(" hidden") : QString()) +
           (s.viewable ? QStringLiteral(" viewable") : QString());
}

}  // namespace velmora::testdesktop
