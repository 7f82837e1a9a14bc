#pragma once
#include <string>

namespace velmora {

// Starts the program and ends it. The main dialog's life is the program's
// life: the program ends when the dialog is closed (status 0), or at once
// through the tray's Exit (status 0, see CTimerDlg::OnExit).
class CTimerApp {
public:
    // Returns the exit status. Without a desktop, prints one line and returns
    // kNoGraphicalSessionStatus.
    int Run(int argc, char** argv);

private:
    // Creates the main dialog with the real clock, tray, sound and message box,
    // makes it the tray's main window and runs the event loop until it ends.
    int InitInstance(const std::string& argumentText);
};

}  // namespace velmora
