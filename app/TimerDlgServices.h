#pragma once
#include <cstdio>
#include <functional>
#include <string>

#include "core/TimerDlgCore.h"
#include "tray/Handles.h"

namespace velmora {

class AutostartEntry;
class DesktopQuietStates;
class IChimePlayer;
class IMessageBox;
class ITrayShell;
class WindowActivation;

// What the main dialog is given from outside: time and chance, the desktop
// under its tray icon, the chime sound, the box that reports a bad command line,
// the command line itself, where accepted parameters are listed, how the
// process ends at once, and the tray's handle of the program's icon. Everything referred to must outlive the dialog.
struct TimerDlgServices {
    ChimeEnvironment environment;
    ITrayShell& trayShell;
    IChimePlayer& chimePlayer;
    IMessageBox& messageBox;
    std::string commandLine;                 // the argument text, program name excluded
    std::FILE* listingOut = nullptr;         // may be null: no listing
    std::function<void(int)> exitProcess;    // does not return
    IconHandle trayIcon = IconHandle::None;  // the program's icon as the tray knows it
    AutostartEntry* autostart = nullptr;     // the window menu's "Start at Login"; null: no such entry
    DesktopQuietStates* quietStates = nullptr;  // what the quiet rules listen to; null: the desktop is never quiet
    IconHandle pausedTrayIcon = IconHandle::None;  // the icon's look while paused; None: as ever
    // Brings the program's other windows to the front with a tray click's token; null: as Qt does.
    WindowActivation* windowActivation = nullptr;
};

}  // namespace velmora
