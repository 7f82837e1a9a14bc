#include "app/CTimerApp.h"

#include <QApplication>
#include <QDBusConnection>
#include <QLocale>
#include <QTime>
#include <QObject>
#include <csignal>
#include <cstdio>

#include "app/AutostartEntry.h"
#include "app/CTimerDlg.h"
#include "app/ChimeSoundPlayer.h"
#include "app/GraphicalSession.h"
#include "app/ProcessExit.h"
#include "app/QtMessageBox.h"
#include "app/ResourceImages.h"
#include "app/SingleInstance.h"
#include "cmdline/ArgumentText.h"
#include "core/ClassicRandom.h"
#include "core/SystemClock.h"
#include "core/SystemLocalTime.h"
#include "i18n/Translations.h"
#include "platform/QtTrayShell.h"
#include "platform/quiet/DesktopQuietStates.h"
#include "platform/sound/OwnBells.h"
#include "res/ResourceIds.h"

namespace velmora {

namespace {

// The desktop file the installation puts in the menu: the application id of
// the program's windows (Wayland app id, X11 window properties) and of its
// notifications.
constexpr auto kDesktopFileName = "io.github.velmora.Timer";

// A line of its own on the terminal: the sentence with the language's full
// stop ("。" in Japanese and Chinese).
void PrintSentence(std::FILE* stream, const QString& sentence) {
    const QString line =
        QCoreApplication::translate("CTimerApp", "%1.", "a sentence printed on the terminal and its full stop")
            .arg(sentence);
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

// The one line of a --single-instance start that handed over to the folder's
// running timer: brought to the front, or (a hidden start) left as it was.
void ReportHandedOver(const QString& folder, const std::string& argumentText, bool broughtForward) {
    std::fflush(stdout);
    QString line = broughtForward
                       ? QCoreApplication::translate("CTimerApp",
                                                     "velmora-timer: a timer already runs in %1; its window was "
                                                     "brought to the front")
                       : QCoreApplication::translate("CTimerApp",
                                                     "velmora-timer: a timer already runs in %1; it was left as it is");
    line = line.arg(folder);
    if (!argumentText.empty()) {
        line += QCoreApplication::translate("CTimerApp", " (the parameters \"%1\" were not applied to it)")
                    .arg(QString::fromStdString(argumentText));
    }
    PrintSentence(stderr, line);
    std::fflush(stderr);
}

void ReportNoAnswer(const QString& folder) {
    std::fflush(stdout);
    const QString line = QCoreApplication::translate("CTimerApp",
                                                     "velmora-timer: a timer already runs in %1 but does not answer; "
                                                     "not starting another")
                             .arg(folder);
    PrintSentence(stderr, line);
    std::fflush(stderr);
}

// --pause and --resume: told to the folder's running timer over the session
// bus; no display is needed. 0 when it answered, 1 otherwise, with one line.
int AskRunningTimer(int argc, char** argv, const LongOptions& options, Translations& translations) {
    const QCoreApplication application(argc, argv);
    translations.Install();
    const QString folder = CanonicalWorkingFolder();
    const bool pause = options.request == LongOptions::Request::Pause;
    const FolderTimerAnswer answer =
        AskFolderTimer(QDBusConnection::sessionBus(), folder,
                       pause ? QStringLiteral("Pause") : QStringLiteral("Resume"),
                       pause ? QVariantList{options.pauseMinutes} : QVariantList{});
    QString line;
    switch (answer) {
        case FolderTimerAnswer::Done:
            line = pause ? QCoreApplication::translate("CTimerApp", "velmora-timer: the timer in %1 is paused until %2")
                               .arg(folder, QLocale().toString(QTime::currentTime().addSecs(options.pauseMinutes * 60),
                                                               QLocale::ShortFormat))
                         : QCoreApplication::translate("CTimerApp", "velmora-timer: the timer in %1 chimes again")
                               .arg(folder);
            break;
        case FolderTimerAnswer::NoTimer:
            line = QCoreApplication::translate("CTimerApp", "velmora-timer: no timer runs in %1").arg(folder);
            break;
        case FolderTimerAnswer::NoAnswer:
            line = QCoreApplication::translate("CTimerApp", "velmora-timer: the timer in %1 does not answer").arg(folder);
            break;
        case FolderTimerAnswer::NoBus:
            line = QCoreApplication::translate("CTimerApp",
                                               "velmora-timer: no session bus: the timer in %1 cannot be told").arg(folder);
            break;
    }
    PrintSentence(answer == FolderTimerAnswer::Done ? stdout : stderr, line);
    return answer == FolderTimerAnswer::Done ? 0 : 1;
}

// A start that only prints: an application without a window, for the texts'
// translations.
template <typename Print>
int PrintInLanguage(int argc, char** argv, Translations& translations, Print print) {
    const QCoreApplication application(argc, argv);
    translations.Install();
    return print();
}

}  // namespace

int CTimerApp::Run(int argc, char** argv) {
    // The user's language, for whatever this start prints or shows.
    Translations translations;
    const LongOptions options = TakeLongOptions(argc, argv);
    switch (options.request) {
        case LongOptions::Request::Help:
            return PrintInLanguage(argc, argv, translations, [] {
                PrintUsage(stdout);
                return 0;
            });
        case LongOptions::Request::Version:
            PrintVersion(stdout);
            return 0;
        case LongOptions::Request::BadOption:
            return PrintInLanguage(argc, argv, translations, [&options] {
                PrintProblem(stderr, options);
                return 2;
            });
        case LongOptions::Request::Pause:
        case LongOptions::Request::Resume:
            return AskRunningTimer(argc, argv, options, translations);
        case LongOptions::Request::Run:
            break;
    }
    const QString noSessionLine = translations.Text("GraphicalSession", kNeedsGraphicalSession);
    if (!GraphicalSessionNamed()) {
        ReportNoGraphicalSession(noSessionLine);
        return kNoGraphicalSessionStatus;
    }
    // A listing written to a pipe that was closed must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<QApplication> application = CreateApplicationOrExit(argc, argv, noSessionLine);
    translations.Install();
    // The program's own command line: what is left once Qt has taken out the
    // options it knows (-session from a session manager, -style, -platform...).
    const std::string argumentText = ArgumentText(argc, argv);
    // The dialog hidden in the tray is still the running program.
    QApplication::setQuitOnLastWindowClosed(false);
    // WM_CLASS is (program file name, application name): the class part stays
    // "velmora-timer", the desktop file's StartupWMClass, whatever the file is called.
    QCoreApplication::setApplicationName(QStringLiteral("velmora-timer"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));

    // The folder's timer: every start asks for the folder's name, so that a
    // --single-instance start (the menu and autostart entries) finds it; only
    // such a start hands over instead of running beside it.
    const QString folder = CanonicalWorkingFolder();
    SingleInstance instance(QDBusConnection::sessionBus(), folder);
    const SingleInstance::WhenTaken whenTaken = !options.singleInstance ? SingleInstance::WhenTaken::RunBeside
                                                : options.hidden       ? SingleInstance::WhenTaken::LeaveAsItIs
                                                                       : SingleInstance::WhenTaken::BringForward;
    switch (folder.isEmpty() ? SingleInstance::Claim::NoBus : instance.ClaimFolder(whenTaken)) {
        case SingleInstance::Claim::HandedOver:
            ReportHandedOver(folder, argumentText, whenTaken == SingleInstance::WhenTaken::BringForward);
            return 0;
        case SingleInstance::Claim::NoAnswer:
            ReportNoAnswer(folder);
            return 1;
        case SingleInstance::Claim::Owner:
        case SingleInstance::Claim::Beside:
        case SingleInstance::Claim::NoBus:
            break;
    }
    return InitInstance(argumentText, options, instance);
}

int CTimerApp::InitInstance(const std::string& argumentText, const LongOptions& options, SingleInstance& instance) {
    SystemClock clock;
    SystemLocalTime localTime;
    ClassicRandom random;
    QtTrayShell trayShell;
    ChimeSoundPlayer chimePlayer(OwnBellsFolder(QCoreApplication::applicationDirPath().toStdString()),
                                 QCoreApplication::translate("ChimeSound", kChimeDescription).toStdString());
    QtMessageBox messageBox;
    AutostartEntry autostart(DefaultAutostartFile(), LauncherOfProgramIn(QCoreApplication::applicationDirPath()));
    const IconHandle trayIcon = trayShell.IconOf(LoadIconResource(res::IDR_MAINFRAME));
    const IconHandle pausedTrayIcon = trayShell.IconOf(LoadDimmedIconResource(res::IDR_MAINFRAME));
    DesktopQuietStates quietStates;

    CTimerDlg dialog(TimerDlgServices{{clock, localTime, random},
                                      trayShell,
                                      chimePlayer,
                                      messageBox,
                                      argumentText,
                                      stdout,
                                      [](int status) { EndProcessNow(status); },
                                      trayIcon,
                                      &autostart,
                                      &quietStates,
                                      pausedTrayIcon,
                                      &trayShell.Activation()});
    // The main window receives the tray's commands.
    trayShell.SetMainWindow(&dialog);
    QObject::connect(&trayShell, &QtTrayShell::commandPosted, &dialog,
                     [&dialog](unsigned command) { dialog.OnTrayCommand(command); });
    QObject::connect(&trayShell, &QtTrayShell::trayIconLost, &dialog, [&dialog] { dialog.OnTrayIconLost(); });
    QObject::connect(&trayShell, &QtTrayShell::trayIconShown, &dialog, [&dialog] { dialog.OnTrayIconShown(); });
    QObject::connect(&trayShell.Hosts(), &TrayHostWatcher::hostsChanged, &dialog, [&dialog, &trayShell] {
        if (dialog.AwaitingTray() && !trayShell.Hosts().HostMayShowIcon()) {
            dialog.OnTrayHostGone();
        }
    });
    QObject::connect(&dialog, &QDialog::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    // A later --single-instance start in the same folder asks for the window.
    QObject::connect(&instance, &SingleInstance::activationRequested, &dialog, [&dialog] { dialog.BringToFront(); });
    QObject::connect(&instance, &SingleInstance::pauseRequested, &dialog,
                     [&dialog](int minutes) { dialog.PauseForMinutes(minutes); });
    QObject::connect(&instance, &SingleInstance::resumeRequested, &dialog, [&dialog] { dialog.Resume(); });

    if (options.hidden) {
        // Before the desktop has answered, a tray host may well be there.
        dialog.StartHidden(trayShell.Hosts().HostMayShowIcon());
    } else {
        dialog.Start();
    }
    QApplication::exec();
    return 0;
}

}  // namespace velmora
