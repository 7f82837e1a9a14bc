#pragma once
#include <QDialog>
#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/ChimeOutlook.h"
#include "app/DialogBuilder.h"
#include "app/OptionsDialog.h"
#include "app/TimerDlgServices.h"
#include "core/TimerDlgCore.h"
#include "record/ChimeRecord.h"
#include "settings/CIniStore.h"
#include "settings/SaveOutcome.h"
#include "settings/SettingsWriter.h"
#include "tray/CSystemTray.h"

class QMenu;

namespace velmora {


// The main window: shows and edits the ten settings, runs the one-second tick,
// shows the countdown, owns the tray icon and carries out the tray's commands,
// the window menu and the ways of closing. The chime decisions are the core's;
// this class connects them to the widgets, the tray, the sound and the file.
class CTimerDlg : public QDialog, public CTimerDlgCore {
public:
    // Builds the window (not shown), binds the store to the settings file in
    // the working directory and loads the settings from it.
    explicit CTimerDlg(TimerDlgServices services, QWidget* parent = nullptr);
    ~CTimerDlg() override;
    CTimerDlg(const CTimerDlg&) = delete;
    CTimerDlg& operator=(const CTimerDlg&) = delete;

    // The window menu's "Start at Login" and "Options..." (after the About entry's range).
    static constexpr unsigned IDM_STARTATLOGIN = 0x20;
    static constexpr unsigned IDM_OPTIONS = 0x30;

    // OnInitDialog, then shows the window with the focus in the first edit box.
    void Start();
    // Start without showing the window: OnInitDialog, then the tray menu's
    // Minimize once a tray host shows the icon. trayHostRuns: a tray host runs,
    // which may still be registering the icon (a StatusNotifierItem host answers
    // in its own time): the window stays unshown until OnTrayIconShown, and comes
    // up minimised instead when the host goes (OnTrayHostGone) or has not shown
    // the icon within kTrayPatience. Without a host the window starts minimised
    // at once, so that it is in the taskbar, dock or overview; a tray that shows
    // the icon later takes it all the same (OnTrayIconShown).
    void StartHidden(bool trayHostRuns);
    // A hidden start is waiting for the tray to show the icon.
    bool AwaitingTray() const { return m_trayWait.isActive(); }
    // How long a hidden start waits for a running tray host to show the icon.
    static constexpr std::chrono::milliseconds kTrayPatience{5000};
    // Brings the window to the front: back from the tray or from minimised
    // (the tray menu's Maximize) when it is not on the screen, then raised.
    void BringToFront();

    // Fills the lists and the controls, creates the tray icon, applies the
    // command line, shows the final values, draws the first chime moment and
    // starts the tick.
    void OnInitDialog();

    // A command from the tray menu or a double-click on the tray icon: its enable
    // test runs first, when it has one, and the command is dropped when the test
    // leaves it disabled.
    void OnTrayCommand(unsigned command);

    // No tray host shows the icon any more: a window hidden into the tray comes
    // back on the screen, since nothing else could bring it back.
    void OnTrayIconLost();
    // A tray host now shows the icon: a hidden start waiting for it hides into the
    // tray, and so does one that ended minimised, unless the user has opened or
    // moved the window since.
    void OnTrayIconShown();
    // No tray host runs any more: a hidden start waiting for one shows the window minimised.
    void OnTrayHostGone();

    // The window menu's commands: the About entry (16 to 31), Start at Login,
    // minimise, maximise, close.
    void OnSysCommand(unsigned command);

    void OnHelpButton();
    void OnOkCommand() {}
    void OnExit();
    void OnMinimize();
    bool OnUpdateMinimize();
    bool OnUpdateMaximize();

    void LoadSettings();
    // Hands the settings to the writer's thread: the window never waits for the file.
    void SaveSettings() override;
    void ApplyCommandLine();

    // The window menu as it is shown on a right-click of the dialog's background;
    // each action carries its command value as data.
    std::unique_ptr<QMenu> CreateWindowMenu();

    const DialogControls& Controls() const { return m_controls; }
    CSystemTray& Tray() { return m_tray; }
    const QTimer& TickTimer() const { return m_timer; }
    const CIniStore& IniStore() const { return m_iniStore; }
    // The Options window, open or brought to the front; non-modal, one at a time.
    void OpenOptions();
    OptionsDialog* Options() const { return m_optionsDialog; }
    // New options from the Options window: saved at once; the pause stays as it is.
    void ApplyOptions(ChimeOptions options);
    ChimeRecord& Record() { return m_record; }
    SettingsWriter& Writer() { return m_settingsWriter; }

    // How long the end of the program waits for a save still under way.
    static constexpr std::chrono::milliseconds kFinalSavePatience{2000};

protected:
    // Reading (true) reads the controls only when one of them has changed, or has
    // been set here, since the last read; otherwise the settings hold their values.
    void UpdateData(bool saveAndValidate) override;
    void SetStatusLabel(const std::string& text) override;
    void SetTrayTip(const char* text) override;
    void PopupTrayBalloon(const char* text, const char* title, unsigned kind, unsigned seconds) override;
    void PlayChimeSound(const char* fileName) override;
    // "Paused until 3:30 PM", in the locale's clock format.
    std::string PausedText(std::int64_t until) const override;
    // Into chimes.csv while the options keep a record.
    void RecordChime(const ChimeEvent& event) override;

    // Enter: nothing. Escape (reject) ends the dialog as usual.
    void accept() override { OnOkCommand(); }
    // Enter on a push button with the focus presses it; anywhere else it is the
    // OK command, which does nothing.
    void keyPressEvent(QKeyEvent* event) override;
    // The close box and Alt+F4: OnClose.
    void closeEvent(QCloseEvent* event) override;
    // The window manager's minimise and maximise boxes.
    void changeEvent(QEvent* event) override;
    // The window menu stand-in.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Brings the countdown label up to date: it is not set while the window is hidden.
    void showEvent(QShowEvent* event) override;
    // Like showing and the window states (changeEvent): the tray menu's default follows.
    void hideEvent(QHideEvent* event) override;
    // A minimised hidden start that the user moves stays where the user put it.
    void moveEvent(QMoveEvent* event) override;

private:
    void ConnectControls();
    // Ends a hidden start's wait for the tray: into the tray, or minimised on the screen.
    void FinishHiddenStart(bool intoTray);
    // The tray menu's default follows the window, however it got where it is:
    // Maximize while the window is hidden or minimised, Minimize while it is on
    // the screen.
    void FollowWindowState();
    // Gives a window not shown yet its size and centred place, as its first show would.
    void PlaceBeforeFirstShow();
    void OpenAboutBox();
    // The status text in the countdown label and in the window's name for screen readers.
    void ShowStatusText();
    void ToggleStartAtLogin();
    // Clears the minimised state without the window menu's reaction to it.
    void LeaveMinimizedState();
    // A save's outcome, on the user-interface thread: a cause of failure is told once.
    void OnSaveOutcome(SaveOutcome outcome);
    // Lets the last change be written (bounded wait); a give-up is reported on standard error.
    void FinishSaving();
    // Listens to the desktop's states the quiet rules ask for, and takes what they say now.
    void FollowDesktopQuiet();
    // The tray menu's own entries, the icon's look and its label follow what comes next,
    // when that has changed (a moment drawn, a pause, the desktop's quiet).
    void ShowOutlook();
    // The next chime beside the icon (for hosts that show labels), as the options say.
    void ShowIconLabel();

    TimerDlgServices m_services;
    ChimeRecord m_record;
    QPointer<OptionsDialog> m_optionsDialog;
    std::optional<ChimeOutlook> m_shownOutlook;  // what the tray menu says now
    QIcon m_hIcon;
    CIniStore m_iniStore;
    SaveProblemNotice m_saveNotice;
    SettingsWriter m_settingsWriter;
    CSystemTray m_tray;
    DialogControls m_controls;
    QTimer m_timer;
    QString m_statusText;  // the countdown as the tick last made it; null before the first tick
    QTimer m_trayWait;  // single shot: a hidden start waits this long for the tray
    // A hidden start ended minimised: a tray that shows the icon later takes the
    // window, until the user opens it or moves it from m_startPlace.
    bool m_intoTrayWhenIconShown = false;
    QPoint m_startPlace;
    bool m_inDataExchange = false;   // change notifications are not dispatched meanwhile
    bool m_controlsChanged = true;   // a control's value changed since the controls were last read
    bool m_inSysCommand = false;     // our own window-state changes are not reacted to
    bool m_savingFinished = false;
    // The settings file holds option keys, or an option has been changed: the
    // options are saved with the ten settings. A file that never had options
    // keeps its ten keys.
    bool m_saveOptions = false;
};

}  // namespace velmora
