// The main dialog's message table: control notifications, tray commands with
// their enable tests, the window menu, Enter, Escape and the close box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CAboutDlg.h"
#include "tests/app/DialogRig.h"

namespace velmora::apptest {
namespace {

using namespace velmora::res;

// Runs `open`, which is expected to open a modal box, and closes that box by
// its close box. Returns what kind of box it was ("About", "other", "none").
std::string CloseModalOpenedBy(const std::function<void()>& open) {
    std::string seen = "none";
    QObject guard;  // the check dies with this call when no box opened
    // A modal box blocks `open` in an event loop of its own, so the check is queued first and runs
    // inside that loop. The guard is declared after `seen` and destroyed before it, so a timer
    // that has not fired can never write to a dead variable.
    QTimer::singleShot(0, &guard, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            seen = dynamic_cast<CAboutDlg*>(modal) != nullptr ? "About" : "other";
            // Closing the box ends its event loop, which is what lets `open` return; a box left
            // open would hang the test.
            modal->close();
        }
    });
    open();
    return seen;
}

// Lets queued reactions and a desktop that answers later run.
void LetEventsRun() {
    // The wait gives short timers time to fire, and the extra pass handles what they have queued
    // in turn.
    QTest::qWait(20);
    QCoreApplication::processEvents();
}

// Where the window is as the user sees it.
std::string WindowShows(const DialogRig& rig) {
    // Visibility is asked first because the two states overlap: Qt counts a minimised window as
    // visible, and a window hidden in the tray may still carry the minimised state. Such a window
    // is "hidden" here.
    if (!rig.dialog->isVisible()) {
        return "hidden";
    }
    return rig.dialog->isMinimized() ? "minimised" : "shown";
}

// The command of the tray menu's default item (set by position or by command).
unsigned DefaultTrayCommand(DialogRig& rig) {
    // Applies the tray's default to a freshly loaded menu and reads back the command found there,
    // so a default given by position and one given by command can be compared alike. 0 means that
    // the menu did not load or the default did not fit it.
    const CSystemTray& tray = rig.dialog->Tray();
    std::optional<TrayMenu> menu = TrayMenu::Load(IDR_TRAY_MENU);
    if (!menu || !menu->SetDefaultItem(tray.DefaultItem(), tray.DefaultByPosition() == 1)) {
        return 0;
    }
    // The position may be read without a test because SetDefaultItem has just succeeded.
    return menu->CommandAt(*menu->defaultPosition).value_or(0);
}

TEST(TimerDlgCommands, EachControlNotificationReachesItsHandler) {
    struct Row {
        const char* what;
        std::function<void(DialogRig&)> act;
        int draws;           // new chime moments drawn: OnScheduleChange
        const char* key;     // a key the save must hold afterwards
        const char* value;
    };
    // The values follow from the settings the rig starts with. "12" typed after 1 gives 11 and
    // then 112, two changes and so two draws; Backspace on 999 leaves 99. The shortest time stays
    // below the longest throughout, so each change has a valid interval to draw from.
    const Row rows[] = {
        {"typing in 1000, two keystrokes", [](DialogRig& r) { QTest::keyClicks(&r.Edit(IDC_MIN_MINUTES), "12"); },
         2, "min_min", "112"},
        {"typing in 1001", [](DialogRig& r) { QTest::keyClick(&r.Edit(IDC_MAX_MINUTES), Qt::Key_Backspace); }, 1,
         "max_min", "99"},
        {"start hour list", [](DialogRig& r) { QTest::keyClick(&r.List(IDC_START_HOUR), Qt::Key_Down); }, 1,
         "start_hour", "9"},
        {"end hour list", [](DialogRig& r) { QTest::keyClick(&r.List(IDC_END_HOUR), Qt::Key_Up); }, 1,
         "end_hour", "5"},
        {"start minute list", [](DialogRig& r) { QTest::keyClick(&r.List(IDC_START_MINUTE), Qt::Key_Down); }, 1,
         "start_min", "05"},
        {"end minute list", [](DialogRig& r) { QTest::keyClick(&r.List(IDC_END_MINUTE), Qt::Key_Down); }, 1,
         "end_min", "05"},
        {"start PM box", [](DialogRig& r) { QTest::mouseClick(&r.Check(IDC_START_PM), Qt::LeftButton); }, 1,
         "start_pm_check", "1"},
        {"end PM box", [](DialogRig& r) { QTest::mouseClick(&r.Check(IDC_END_PM), Qt::LeftButton); }, 1,
         "end_pm_check", "0"},
        {"sound box", [](DialogRig& r) { QTest::mouseClick(&r.Check(IDC_CHIME_SOUND), Qt::LeftButton); }, 0,
         "enabled_chime", "0"},
        {"popup box", [](DialogRig& r) { QTest::mouseClick(&r.Check(IDC_CHIME_POPUP), Qt::LeftButton); }, 0,
         "show_tray_pops", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DialogRig rig(At(12, 0), SettingsText({"min_min=1", "max_min=999"}));
        rig.dialog->Start();
        // Start() draws a moment too, so the rows are judged by the difference and not by the
        // total.
        const int drawsBefore = rig.random.draws;
        const ChimeMoment pending = rig.dialog->m_nextChime;
        rig.clock.Advance(30);  // a moment drawn anew lies 30 s later than the pending one
        row.act(rig);
        EXPECT_EQ(rig.random.draws - drawsBefore, row.draws);
        // Sound and popup decide how a chime is announced, not when, so the moment already drawn
        // has to survive the click.
        if (row.draws == 0) {
            EXPECT_EQ(rig.dialog->m_nextChime, pending);
        }
        EXPECT_EQ(rig.Saved(row.key), row.value);
    }
}

TEST(TimerDlgCommands, EnterDoesNotEndTheDialogAndEscapeDoes) {
    DialogRig rig;
    rig.dialog->Start();
    // One control of each kind is tried, an edit field, a list and a check box, as each kind
    // handles keys in its own way.
    for (const unsigned id : {IDC_MIN_MINUTES, IDC_START_HOUR, IDC_CHIME_SOUND}) {
        SCOPED_TRACE(id);
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, so
        // both are pressed.
        QTest::keyClick(&rig.Control<QWidget>(id), Qt::Key_Return);
        QTest::keyClick(&rig.Control<QWidget>(id), Qt::Key_Enter);
        EXPECT_TRUE(rig.dialog->isVisible());
    }
    EXPECT_EQ(rig.shell.Count("Finished"), 0);
    // On the Help button, Enter presses it.
    auto& help = rig.Control<QPushButton>(IDC_HELP_BUTTON);
    help.setFocus();
    EXPECT_EQ(CloseModalOpenedBy([&] { QTest::keyClick(&help, Qt::Key_Return); }), "About");
    EXPECT_TRUE(rig.dialog->isVisible());
    QTest::keyClick(&rig.Edit(IDC_MIN_MINUTES), Qt::Key_Escape);
    EXPECT_FALSE(rig.dialog->isVisible());
    EXPECT_EQ(rig.shell.Count("Finished"), 1);
    // Escape is not the close message: the icon goes with the dialog object.
    EXPECT_EQ(rig.shell.deletes, 0);
    // Destroying the dialog is what removes the icon after Escape. The exit statuses stay empty
    // because ending the dialog does not ask for the process to end, as the tray's Exit does.
    rig.dialog.reset();
    EXPECT_EQ(rig.shell.deletes, 1);
    EXPECT_TRUE(rig.exitStatuses.empty());
}

TEST(TimerDlgCommands, TheCloseBoxAndCloseInTheWindowMenuRemoveTheIconFirst) {
    const std::pair<const char*, std::function<void(CTimerDlg&)>> ways[] = {
        {"close box", [](CTimerDlg& d) { d.close(); }},
        {"window menu Close", [](CTimerDlg& d) { d.OnSysCommand(SC_CLOSE); }},
    };
    for (const auto& [what, close] : ways) {
        SCOPED_TRACE(what);
        DialogRig rig;
        rig.dialog->Start();
        close(*rig.dialog);
        const std::vector<std::string> expected{"AddIcon", "DeleteIcon", "Finished"};
        // The whole log is compared, not just counts: the icon must go before the dialog reports
        // that it has finished, and a second removal or a stray Hide would also fail.
        EXPECT_EQ(rig.shell.log, expected);
        EXPECT_FALSE(rig.dialog->isVisible());
        EXPECT_FALSE(rig.SettingsFileExists());
    }
}

TEST(TimerDlgCommands, ClosingWhileHiddenInTheTrayStillEndsTheDialog) {
    DialogRig rig;
    rig.dialog->Start();
    rig.dialog->OnTrayCommand(ID_MINIMIZE);
    ASSERT_FALSE(rig.dialog->isVisible());
    // The window is already invisible, so this shows that closing does not depend on there being
    // something on the screen to hide. The counts below also catch an end that is handled twice.
    rig.dialog->close();
    EXPECT_EQ(rig.shell.Count("DeleteIcon"), 1);
    EXPECT_EQ(rig.shell.Count("Finished"), 1);
}

TEST(TimerDlgCommands, TrayMinimizeHidesTwiceAndMakesMaximizeTheDefault) {
    DialogRig rig;
    rig.dialog->Start();
    rig.dialog->OnTrayCommand(ID_MINIMIZE);
    EXPECT_FALSE(rig.dialog->isVisible());
    EXPECT_EQ(rig.shell.Count("Hide"), 2);  // the enable test and the handler
    // The default is now given by command, hence the 0 for "by position" on the next line.
    // Maximize is the entry that undoes the present state.
    EXPECT_EQ(rig.dialog->Tray().DefaultItem(), ID_MAXIMIZE);
    EXPECT_EQ(rig.dialog->Tray().DefaultByPosition(), 0);
    // The tick has to go on while the window is hidden, or the countdown and the chimes would stop
    // in the tray.
    EXPECT_TRUE(rig.dialog->TickTimer().isActive());

    rig.dialog->OnTrayCommand(ID_MAXIMIZE);
    EXPECT_TRUE(rig.dialog->isVisible());
    EXPECT_EQ(rig.shell.Count("Restore"), 1);
    EXPECT_EQ(rig.dialog->Tray().DefaultItem(), ID_MINIMIZE);
    EXPECT_EQ(rig.shell.Count("Finished"), 0);
}

TEST(TimerDlgCommands, AWindowMinimisedBeforeIsHiddenOnceByTrayMinimize) {
    DialogRig rig;
    rig.dialog->Start();
    rig.dialog->OnSysCommand(SC_MINIMIZE);  // the minimise box
    EXPECT_FALSE(rig.dialog->isVisible());
    // Hiding does not clear the minimised state, so the window is both at once. That is why
    // Maximize at the end has to undo both.
    EXPECT_TRUE(rig.dialog->isMinimized());
    EXPECT_EQ(rig.shell.Count("Hide"), 1);
    EXPECT_EQ(rig.dialog->Tray().DefaultItem(), ID_MAXIMIZE);
    rig.dialog->OnTrayCommand(ID_MINIMIZE);
    // The count runs on from the 1 above, so this command added a single Hide; from a window on
    // the screen it adds two.
    EXPECT_EQ(rig.shell.Count("Hide"), 2);
    // Restored, the window comes back as it was before the minimise.
    rig.dialog->OnTrayCommand(ID_MAXIMIZE);
    EXPECT_TRUE(rig.dialog->isVisible());
    EXPECT_FALSE(rig.dialog->isMinimized());
}

TEST(TimerDlgCommands, AWindowManagerMinimiseHidesIntoTheTray) {
    DialogRig rig;
    rig.dialog->Start();
    // The state is set on the widget itself, so no command passes through OnSysCommand or
    // OnTrayCommand. The dialog has to notice the change of state, and the event passes below give
    // it the chance.
    rig.dialog->setWindowState(Qt::WindowMinimized);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(rig.dialog->isVisible());
    EXPECT_EQ(rig.shell.Count("Hide"), 1);
    EXPECT_EQ(rig.dialog->Tray().DefaultItem(), ID_MAXIMIZE);
}

TEST(TimerDlgCommands, WithoutATrayIconOnShowEveryMinimizeKeepsTheWindowInTheTaskbar) {
    const std::pair<const char*, std::function<void(DialogRig&)>> ways[] = {
        {"minimise box", [](DialogRig& r) {
             r.dialog->setWindowState(Qt::WindowMinimized);
             QTest::qWait(0);
             QCoreApplication::processEvents();
         }},
        {"window menu Minimize", [](DialogRig& r) { r.dialog->OnSysCommand(SC_MINIMIZE); }},
        {"tray menu Minimize", [](DialogRig& r) { r.dialog->OnTrayCommand(ID_MINIMIZE); }},
    };
    for (const auto& [what, minimize] : ways) {
        SCOPED_TRACE(what);
        DialogRig rig;
        // Set before Start() so that the dialog never sees a tray with its icon in it.
        rig.shell.trayIconShown = false;
        rig.dialog->Start();
        minimize(rig);
        // Minimised the ordinary way: still a window of the desktop, never withdrawn.
        EXPECT_TRUE(rig.dialog->isVisible());
        // Visible and minimised together is Qt's picture of a window in the taskbar. Withdrawing
        // it here would leave the user no icon to bring it back with.
        EXPECT_TRUE(rig.dialog->isMinimized());
        EXPECT_EQ(rig.shell.Count("Hide"), 0);
        EXPECT_TRUE(rig.dialog->TickTimer().isActive());
        // The tray menu's Maximize still brings it back.
        rig.dialog->OnTrayCommand(ID_MAXIMIZE);
        EXPECT_TRUE(rig.dialog->isVisible());
        EXPECT_FALSE(rig.dialog->isMinimized());
    }
}

TEST(TimerDlgCommands, AWindowHiddenInTheTrayComesBackWhenTheIconIsLost) {
    DialogRig rig;
    rig.dialog->Start();
    rig.dialog->OnTrayCommand(ID_MINIMIZE);
    ASSERT_FALSE(rig.dialog->isVisible());

    // The flag is what the fake shell answers from now on, and the call is the news of the loss.
    // The call brings the window back; the flag decides what the next Minimize does.
    rig.shell.trayIconShown = false;
    rig.dialog->OnTrayIconLost();
    EXPECT_TRUE(rig.dialog->isVisible());
    EXPECT_FALSE(rig.dialog->isMinimized());
    EXPECT_EQ(rig.dialog->Tray().DefaultItem(), ID_MINIMIZE);

    // Until a host shows the icon again, Minimize keeps the window on the desktop.
    rig.dialog->OnTrayCommand(ID_MINIMIZE);
    EXPECT_TRUE(rig.dialog->isVisible());
    // Only the flag changes here and OnTrayIconShown is not called, yet the next Minimize hides
    // the window again: whether there is an icon is judged at the time of the command, not
    // remembered from the loss. Maximize comes first because the window is still minimised.
    rig.shell.trayIconShown = true;
    rig.dialog->OnTrayCommand(ID_MAXIMIZE);
    rig.dialog->OnTrayCommand(ID_MINIMIZE);
    EXPECT_FALSE(rig.dialog->isVisible());

    // A shown window is left as it is.
    rig.dialog->OnTrayCommand(ID_MAXIMIZE);
    rig.dialog->OnTrayIconLost();
    EXPECT_TRUE(rig.dialog->isVisible());
    EXPECT_EQ(rig.shell.Count("Finished"), 0);
}

TEST(TimerDlgCommands, AHiddenStartEndsInTheTrayOrMinimisedNeverUnreachable) {
    enum class Then { Nothing, IconShown, HostGone };
    struct Case {
        const char* name;
        bool iconShownAtStart;
        bool hostRuns;
        Then then;
        bool intoTray;  // else minimised on the desktop
    };
    // Only the last two rows have to wait, since a host runs but does not show the icon yet. With
    // no host there is nothing to wait for, and the window goes to the taskbar at once.
    const Case cases[] = {
        {"the tray shows the icon at once", true, true, Then::Nothing, true},
        {"no tray host", false, false, Then::Nothing, false},
        {"the host shows the icon later", false, true, Then::IconShown, true},
        {"the host goes before it shows the icon", false, true, Then::HostGone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRig rig;
        rig.shell.trayIconShown = c.iconShownAtStart;
        // Takes the place of Start(). The argument says whether a tray host is running, which is
        // separate from whether that host shows the icon yet.
        rig.dialog->StartHidden(c.hostRuns);
        if (c.then != Then::Nothing) {
            // Meanwhile the window is not shown.
            EXPECT_TRUE(rig.dialog->AwaitingTray());
            EXPECT_FALSE(rig.dialog->isVisible());
        }
        if (c.then == Then::IconShown) {
            rig.shell.trayIconShown = true;
            rig.dialog->OnTrayIconShown();
        } else if (c.then == Then::HostGone) {
            rig.dialog->OnTrayHostGone();
        }
        EXPECT_FALSE(rig.dialog->AwaitingTray());
        // The two checks go together: a window left on the desktop is visible and minimised, one
        // in the tray is neither. In both places Maximize is the useful default.
        EXPECT_EQ(rig.dialog->isVisible(), !c.intoTray);
        EXPECT_EQ(rig.dialog->isMinimized(), !c.intoTray);
        EXPECT_EQ(rig.dialog->Tray().DefaultItem(), ID_MAXIMIZE);
        EXPECT_TRUE(rig.dialog->TickTimer().isActive());

        // A tray that shows the icon after all takes a window left minimised.
        rig.shell.trayIconShown = true;
        // For the rows already in the tray this is news they have had before, and it must change
        // nothing.
        rig.dialog->OnTrayIconShown();
        EXPECT_FALSE(rig.dialog->isVisible());
        EXPECT_EQ(rig.dialog->Tray().DefaultItem(), ID_MAXIMIZE);
    }
}

// A hidden start that ended minimised (no tray yet, or the host went) goes into
// a tray that shows the icon later, as long as the window is where the start
// left it: once the user has opened or moved it, it stays theirs.
TEST(TimerDlgCommands, AHiddenStartLeftMinimisedGoesIntoATrayShownLaterUnlessTheUserTookTheWindow) {
    struct Case {
        const char* name;
        std::function<void(DialogRig&)> meanwhile;
        const char* after;  // the window once the tray shows the icon
    };
    // A window opened and minimised again looks just like one left alone, and so does one moved
    // while minimised. The expected "minimised" in those rows means that the dialog must remember
    // the user's step and cannot go by the present state.
    const Case cases[] = {
        {"left alone", [](DialogRig&) {}, "hidden"},
        {"opened from the taskbar",
         [](DialogRig& r) {
             r.dialog->setWindowState(Qt::WindowNoState);
             LetEventsRun();
         },
         "shown"},
        {"opened from the taskbar and minimised again",
         [](DialogRig& r) {
             r.dialog->setWindowState(Qt::WindowNoState);
             LetEventsRun();
             r.dialog->setWindowState(Qt::WindowMinimized);
             LetEventsRun();
         },
         "minimised"},
        {"brought to the front by a second start", [](DialogRig& r) { r.dialog->BringToFront(); }, "shown"},
        {"moved while minimised",
         [](DialogRig& r) {
             r.dialog->move(r.dialog->pos() + QPoint(40, 30));
             LetEventsRun();
         },
         "minimised"},
    };
    // There are two ways to the same minimised start: without a host it happens at once, and with
    // one the start waits until the host goes. Each of the user's steps is tried after both.
    for (const bool hostWent : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (hostWent ? ", the host went during the start" : ", no tray host"));
            DialogRig rig;
            rig.shell.trayIconShown = false;
            rig.dialog->StartHidden(hostWent);
            if (hostWent) {
                rig.dialog->OnTrayHostGone();
            }
            // The start's own change of state has to be worked off before the user's step, or the
            // two could not be told apart.
            LetEventsRun();
            ASSERT_EQ(WindowShows(rig), "minimised");
            c.meanwhile(rig);

            rig.shell.trayIconShown = true;
            rig.dialog->OnTrayIconShown();
            LetEventsRun();
            EXPECT_EQ(WindowShows(rig), c.after);
            EXPECT_EQ(DefaultTrayCommand(rig), std::string(c.after) == "shown" ? ID_MINIMIZE : ID_MAXIMIZE);
            if (std::string(c.after) == "hidden") {
                // A window taken into the tray after being minimised must open as a normal window,
                // not return to the taskbar.
                rig.dialog->OnTrayCommand(ID_MAXIMIZE);
                EXPECT_EQ(WindowShows(rig), "shown");
            }
        }
    }
}

// The tray menu's default is Maximize exactly while the window is hidden or
// minimised, and Minimize while it is on the screen, whichever way it got there:
// each step names where the window is then, and the default must match.
TEST(TimerDlgCommands, TheTrayMenuDefaultFollowsTheWindow) {
    struct Step {
        const char* what;
        std::function<void(DialogRig&)> act;
        const char* window;  // "shown", "minimised" or "hidden"
    };
    struct Case {
        const char* name;
        bool iconInTray;
        bool desktopAnswersLater;  // hiding or minimising is decided a moment after the command
        std::vector<Step> steps;
    };
    // The steps come from two sides. The tray and window menu steps go through the dialog's
    // command handlers; those of the window manager, taskbar and window switcher change the widget
    // directly, so the dialog learns of them only from events.
    const auto start = [](DialogRig& r) { r.dialog->Start(); };
    const auto trayMinimize = [](DialogRig& r) { r.dialog->OnTrayCommand(ID_MINIMIZE); };
    const auto trayMaximize = [](DialogRig& r) { r.dialog->OnTrayCommand(ID_MAXIMIZE); };
    const auto windowManagerMinimises = [](DialogRig& r) { r.dialog->setWindowState(Qt::WindowMinimized); };
    const auto taskbarRestores = [](DialogRig& r) { r.dialog->setWindowState(Qt::WindowNoState); };
    const auto windowSwitcherRaises = [](DialogRig& r) {
        r.dialog->showNormal();
        r.dialog->activateWindow();
    };
    const auto windowMenuMinimize = [](DialogRig& r) { r.dialog->OnSysCommand(SC_MINIMIZE); };
    // The steps of a case run on one dialog, each starting from where the previous one left the
    // window. A step put in or taken out therefore changes what the later ones test.
    const Case cases[] = {
        {"a tray shows the icon", true, false,
         {{"start", start, "shown"},
          {"tray menu Minimize", trayMinimize, "hidden"},
          {"tray menu Maximize", trayMaximize, "shown"},
          {"minimise box", windowManagerMinimises, "hidden"},
          {"icon activated", trayMaximize, "shown"},
          {"window menu Minimize", windowMenuMinimize, "hidden"},
          {"tray menu Maximize", trayMaximize, "shown"}}},
        {"no tray shows the icon", false, false,
         {{"start", start, "shown"},
          {"tray menu Minimize", trayMinimize, "minimised"},
          {"restored from the taskbar", taskbarRestores, "shown"},
          {"minimise box", windowManagerMinimises, "minimised"},
          {"raised by the window switcher", windowSwitcherRaises, "shown"},
          {"window menu Minimize", windowMenuMinimize, "minimised"},
          {"tray menu Maximize", trayMaximize, "shown"}}},
        {"a tray shows the icon, the desktop answers later", true, true,
         {{"start", start, "shown"},
          {"tray menu Minimize", trayMinimize, "hidden"},
          {"tray menu Maximize", trayMaximize, "shown"},
          {"minimise box", windowManagerMinimises, "hidden"}}},
        {"no tray shows the icon, the desktop answers later", false, true,
         {{"start", start, "shown"},
          {"tray menu Minimize", trayMinimize, "minimised"},
          {"restored from the taskbar", taskbarRestores, "shown"}}},
        {"hidden start without a tray", false, false,
         {{"hidden start", [](DialogRig& r) { r.dialog->StartHidden(false); }, "minimised"},
          {"restored from the taskbar", taskbarRestores, "shown"},
          {"minimise box", windowManagerMinimises, "minimised"}}},
        {"hidden start into the tray", true, false,
         {{"hidden start", [](DialogRig& r) { r.dialog->StartHidden(true); }, "hidden"},
          {"icon activated", trayMaximize, "shown"}}},
        {"hidden start waiting for the tray", false, false,
         {{"hidden start", [](DialogRig& r) { r.dialog->StartHidden(true); }, "hidden"},
          {"the host goes", [](DialogRig& r) { r.dialog->OnTrayHostGone(); }, "minimised"}}},
        {"the tray goes while the window is hidden in it", true, false,
         {{"start", start, "shown"},
          {"tray menu Minimize", trayMinimize, "hidden"},
          {"icon lost",
           [](DialogRig& r) {
               r.shell.trayIconShown = false;
               r.dialog->OnTrayIconLost();
           },
           "shown"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRig rig;
        rig.shell.trayIconShown = c.iconInTray;
        // Both switches are set before the first step because starting the dialog is itself that
        // step.
        rig.shell.answersLater = c.desktopAnswersLater;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.what);
            step.act(rig);
            // With a late desktop, a tray Minimize may leave the window on the screen for a
            // moment. During that time the default must still be Minimize, and it turns to
            // Maximize once the window is really gone. A default switched along with the command
            // would fail here.
            if (c.desktopAnswersLater) {
                // Until the desktop has answered, the window is where it was, and so is the default.
                EXPECT_EQ(DefaultTrayCommand(rig), WindowShows(rig) == "shown" ? ID_MINIMIZE : ID_MAXIMIZE);
            }
            LetEventsRun();
            // An assertion that ends the test, since the remaining steps make no sense from a
            // wrong starting place.
            ASSERT_EQ(WindowShows(rig), step.window);
            EXPECT_EQ(DefaultTrayCommand(rig), WindowShows(rig) == "shown" ? ID_MINIMIZE : ID_MAXIMIZE);
        }
    }
}

TEST(TimerDlgCommands, MaximiseDoesNothing) {
    DialogRig rig;
    rig.dialog->Start();
    const QSize size = rig.dialog->size();
    // Maximising is tried both as a command and as a state set from outside; the second has to be
    // undone by the dialog after the fact, which is why events run before the checks.
    rig.dialog->OnSysCommand(SC_MAXIMIZE);
    rig.dialog->setWindowState(Qt::WindowMaximized);  // as a window manager would
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(rig.dialog->isMaximized());
    EXPECT_EQ(rig.dialog->size(), size);
    EXPECT_TRUE(rig.dialog->isVisible());
    // The start's AddIcon is the only entry, so neither attempt hid, restored or ended the window
    // on the way.
    EXPECT_EQ(rig.shell.log, std::vector<std::string>{"AddIcon"});
}

TEST(TimerDlgCommands, DisableSwitchesTheSoundOverShowsItAndSaves) {
    DialogRig rig(At(12, 0), SettingsText({"enabled_chime=1"}));
    rig.dialog->Start();
    // The rig starts with the sound on, so the first command switches it off and the second on
    // again. The order of the rows matters because both run on the same dialog.
    const std::pair<bool, const char*> expected[] = {{false, "0"}, {true, "1"}};
    for (const auto& [ticked, saved] : expected) {
        SCOPED_TRACE(saved);
        rig.dialog->OnTrayCommand(ID_DISABLE);
        EXPECT_EQ(rig.Check(IDC_CHIME_SOUND).isChecked(), ticked);
        EXPECT_EQ(rig.Saved("enabled_chime"), saved);
    }
}

TEST(TimerDlgCommands, ExitRemovesTheIconAndEndsWithStatusZeroWithoutSaving) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden in the tray" : "shown");
        DialogRig rig;
        rig.dialog->Start();
        if (hidden) {
            rig.dialog->OnTrayCommand(ID_MINIMIZE);
        }
        rig.dialog->OnTrayCommand(ID_EXIT);
        // The removal is the last entry, so no "Finished" follows it: Exit ends the process
        // directly and does not go through the end of the dialog.
        EXPECT_EQ(rig.shell.log.back(), "DeleteIcon");
        // The rig notes the status instead of ending the test process. One entry means that the
        // end was asked for once.
        EXPECT_EQ(rig.exitStatuses, std::vector<int>{0});
        EXPECT_FALSE(rig.SettingsFileExists());
    }
}

TEST(TimerDlgCommandsDeathTest, ExitEndsTheRealProcessWithStatusZero) {
    // This style runs the test program anew for the child instead of going on in a forked copy,
    // which matters once other threads may exist, as a fork copies only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitThroughTheTray = [] {
        DialogRig rig;
        rig.endProcessForReal = true;
        rig.dialog->Start();
        rig.dialog->OnTrayCommand(ID_MINIMIZE);
        rig.dialog->OnTrayCommand(ID_EXIT);
        // Should Exit return, the abort ends the child by a signal, and the check for exit code 0
        // fails instead of passing by accident.
        std::abort();  // not reached: Exit does not return
    };
    EXPECT_EXIT(exitThroughTheTray(), ::testing::ExitedWithCode(0), "");
}

// As in a system menu, the About entry comes last, after a separator; the
// program's own entries come before that separator.
TEST(TimerDlgCommands, TheWindowMenuKeepsAboutLast) {
    using Entries = std::vector<std::pair<std::string, unsigned>>;
    // Reduces a menu to pairs of text and command so that a whole menu can be compared at once.
    // The mnemonic "&" is dropped, a tick becomes part of the text, and a separator is "-" with
    // command 0.
    const auto entriesOf = [](const QMenu& menu) {
        Entries entries;
        for (const QAction* action : menu.actions()) {
            std::string text = action->isSeparator() ? "-" : action->text().remove('&').toStdString();
            if (action->isChecked()) {
                text += " [ticked]";
            }
            entries.emplace_back(text, action->isSeparator() ? 0U : action->data().toUInt());
        }
        return entries;
    };
    const std::pair<std::string, unsigned> about{"About Velmora Timer...", IDM_ABOUTBOX};
    const Entries windowEntries{{"Minimize", SC_MINIMIZE}, {"Maximize", SC_MAXIMIZE}, {"Close", SC_CLOSE}};
    {
        SCOPED_TRACE("without an autostart entry to offer");
        DialogRig rig;
        rig.dialog->Start();
        Entries expected = windowEntries;
        expected.insert(expected.end(), {{"Options...", CTimerDlg::IDM_OPTIONS}, {"-", 0U}, about});
        // Without an autostart object the login entry is left out altogether, not shown disabled.
        EXPECT_EQ(entriesOf(*rig.dialog->CreateWindowMenu()), expected);
    }
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "Start at Login ticked" : "Start at Login not ticked");
        // The entry is written in a temporary folder, so the login settings of whoever runs the
        // tests stay untouched. The folder and the entry are declared before the rig, which is
        // given a pointer to the entry, and so outlive it.
        const QTemporaryDir config;
        AutostartEntry autostart(config.filePath(QStringLiteral("autostart/velmora-timer.desktop")),
                                 QStringLiteral("/usr/libexec/velmora-timer/launch"));
        if (enabled) {
            // Enabled before the rig exists, so the tick must come from the entry itself and not
            // from a click in the menu.
            ASSERT_TRUE(autostart.Enable());
        }
        DialogRig rig(At(12, 0), {}, {}, &autostart);
        rig.dialog->Start();
        Entries expected = windowEntries;
        expected.insert(expected.end(),
                        {{enabled ? "Start at Login [ticked]" : "Start at Login", CTimerDlg::IDM_STARTATLOGIN},
                         {"Options...", CTimerDlg::IDM_OPTIONS},
                         {"-", 0U},
                         about});
        EXPECT_EQ(entriesOf(*rig.dialog->CreateWindowMenu()), expected);
    }
}

TEST(TimerDlgCommands, ARightClickOnTheBackgroundOpensTheWindowMenu) {
    DialogRig rig;
    rig.dialog->Start();
    QStringList seen;
    // An open menu holds up sendEvent until it is closed, so the reader is queued beforehand and
    // runs while the menu is up. It closes the menu to let the test go on.
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : popup->actions()) {
                seen << action->text();
            }
            popup->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), rig.dialog->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(rig.dialog.get(), &event);
    // Six entries: Minimize, Maximize, Close, Options, the separator, which adds an empty text,
    // and About. There is no login entry because this rig has no autostart object.
    EXPECT_EQ(seen.size(), 6);
    EXPECT_TRUE(rig.dialog->isVisible());
}

TEST(TimerDlgCommands, TheAboutBoxOpensFromTheHelpButtonAndTheWindowMenuOnly) {
    struct Way {
        const char* what;
        std::function<void(DialogRig&)> open;
        const char* expected;
    };
    // The numbers probe the edges of the About command, whose low four bits do not count: 31 is 16
    // + 15 and becomes 16, while 32 is the next command and opens nothing. The last row expects no
    // box and a window still showing.
    const Way ways[] = {
        {"Help button", [](DialogRig& r) { QTest::mouseClick(&r.Control<QPushButton>(IDC_HELP_BUTTON), Qt::LeftButton); },
         "About"},
        {"window menu entry 16", [](DialogRig& r) { r.dialog->OnSysCommand(16); }, "About"},
        {"command 31 (low bits ignored)", [](DialogRig& r) { r.dialog->OnSysCommand(31); }, "About"},
        {"command 32", [](DialogRig& r) { r.dialog->OnSysCommand(32); }, "none"},
        {"minimise with low bits set", [](DialogRig& r) { r.dialog->OnSysCommand(SC_MINIMIZE + 1); }, "none"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        DialogRig rig(At(12, 0), SettingsText({"min_min=3"}));
        rig.dialog->Start();
        // Copies just the settings part of the dialog; the cast further down picks the same part
        // for the comparison. With the file text compared too, opening the box must neither change
        // nor save anything.
        const ChimeSettings before = *rig.dialog;
        EXPECT_EQ(CloseModalOpenedBy([&] { way.open(rig); }), way.expected);
        EXPECT_TRUE(rig.dialog->isVisible());
        EXPECT_EQ(static_cast<const ChimeSettings&>(*rig.dialog), before);
        EXPECT_EQ(rig.SettingsFileText(), rig.initialSettingsText);
    }
}

TEST(TimerDlgCommands, ClosingTheAboutBoxGivesTheFocusBackToTheControlThatOpenedIt) {
    struct Way {
        const char* what;
        unsigned focused;
        std::function<void(DialogRig&)> open;
    };
    const Way ways[] = {
        {"Return on Help", IDC_HELP_BUTTON,
         [](DialogRig& r) { QTest::keyClick(&r.Control<QPushButton>(IDC_HELP_BUTTON), Qt::Key_Return); }},
        {"the window menu over Minimum", IDC_MIN_MINUTES, [](DialogRig& r) { r.dialog->OnSysCommand(16); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        DialogRig rig(At(12, 0), SettingsText({"min_min=3"}));
        rig.dialog->Start();
        rig.dialog->activateWindow();
        // Qt reports no focus widget until the window is active, so without this wait the check of
        // the starting focus could fail for reasons that have nothing to do with the box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(rig.dialog.get()));
        QWidget& opener = rig.Control<QWidget>(way.focused);
        opener.setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), &opener);
        EXPECT_EQ(CloseModalOpenedBy([&] { way.open(rig); }), "About");
        // The focus may come back only with events handled after the box has closed, so the check
        // is repeated while events run instead of being made once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &opener; }));
    }
}

}  // namespace
}  // namespace velmora::apptest
