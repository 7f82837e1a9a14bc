#include "app/CTimerApp.h"

#include <QApplication>
#include <QObject>
#include <csignal>
#include <cstdio>

#include "app/CTimerDlg.h"
#include "app/ChimeSoundPlayer.h"
#include "app/GraphicalSession.h"
#include "app/ProcessExit.h"
#include "app/QtMessageBox.h"
#include "app/ResourceImages.h"
#include "cmdline/ArgumentText.h"
#include "core/ClassicRandom.h"
#include "core/SystemClock.h"
#include "core/SystemLocalTime.h"
#include "platform/QtTrayShell.h"
#include "res/ResourceIds.h"

namespace velmora {

int CTimerApp::Run(int argc, char** argv) {
    if (!GraphicalSessionNamed()) {
        ReportNoGraphicalSession();
        return kNoGraphicalSessionStatus;
    }
    // A listing written to a pipe that was closed must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<QApplication> application = CreateApplicationOrExit(argc, argv);
    // The program's own command line: what is left once Qt has taken out the
    // options it knows (-session from a session manager, -style, -platform...).
    const std::string argumentText = ArgumentText(argc, argv);
    // The dialog hidden in the tray is still the running program.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora-timer"));
    return InitInstance(argumentText);
}

int CTimerApp::InitInstance(const std::string& argumentText) {
    SystemClock clock;
    SystemLocalTime localTime;
    ClassicRandom random;
    QtTrayShell trayShell;
    ChimeSoundPlayer chimePlayer;
    QtMessageBox messageBox;
    const IconHandle trayIcon = trayShell.IconOf(LoadIconResource(res::IDR_MAINFRAME));

    CTimerDlg dialog(TimerDlgServices{{clock, localTime, random},
                                      trayShell,
                                      chimePlayer,
                                      messageBox,
                                      argumentText,
                                      stdout,
                                      [](int status) { EndProcessNow(status); },
                                      trayIcon});
    // The main window receives the tray's commands.
    trayShell.SetMainWindow(&dialog);
    QObject::connect(&trayShell, &QtTrayShell::commandPosted, &dialog,
                     [&dialog](unsigned command) { dialog.OnTrayCommand(command); });
    QObject::connect(&trayShell, &QtTrayShell::trayIconLost, &dialog, [&dialog] { dialog.OnTrayIconLost(); });
    QObject::connect(&dialog, &QDialog::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    dialog.Start();
    QApplication::exec();
    return 0;
}

}  // namespace velmora
