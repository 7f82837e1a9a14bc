#pragma once
#include <string>

#include "app/LongOptions.h"

namespace velmora {

class SingleInstance;

// Starts the program and ends it. The main dialog's life is the program's
// life: the program ends when the dialog is closed (status 0), or at once
// through the tray's Exit (status 0, see CTimerDlg::OnExit).
class CTimerApp {
public:
    // Returns the exit status. --help and --version print and return 0 at once.
    // Without a desktop, prints one line and returns kNoGraphicalSessionStatus.
    // A --single-instance start in a folder whose timer runs already hands over
    // to it and returns 0; any other start runs beside it.
    int Run(int argc, char** argv);

private:
    // Creates the main dialog with the real clock, tray, sound, message box and
    // autostart entry, makes it the tray's main window, lets later --single-instance
    // starts in the folder bring it to the front, starts it (hidden with --hidden) and
    // runs the event loop until it ends.
    int InitInstance(const std::string& argumentText, const LongOptions& options, SingleInstance& instance);
};

}  // namespace velmora
