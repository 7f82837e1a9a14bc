#pragma once
#include <QProcess>
#include <QString>

namespace velmora::testdesktop {

// xfwm4 as the headless desktop's window manager, for as long as the object lives.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // It manages the screen (it has announced itself on the root window).
    bool Ready();

private:
    QProcess m_process;
};

// How the window manager holds a window: "Normal" or "Iconic" (ICCCM WM_STATE;
// empty or "Withdrawn" when it holds it no more), whether it is marked hidden
// (_NET_WM_STATE_HIDDEN, minimised for pagers and taskbars) and whether it is
// on the screen.
struct ManagedState {
    QString wmState;
    bool netHidden = false;
    bool viewable = false;
};
ManagedState StateOf(const QString& window);
// Minimised: in the taskbar, off the screen.
bool Minimised(const QString& window);
bool ShownNormally(const QString& window);
// Taken off the screen and out of the taskbar: hidden in the tray.
bool Withdrawn(const QString& window);
// The state in words, for failure messages.
QString Described(const QString& window);

}  // namespace velmora::testdesktop
