#include "app/CTimerDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMoveEvent>
#include <QPointer>
#include <QShowEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindowStateChangeEvent>
#include <cstdio>
#include <optional>
#include <utility>

#include "app/AutostartEntry.h"
#include "app/CAboutDlg.h"
#include "app/OptionsDialog.h"
#include "app/SoundChoices.h"
#include "app/TrayMenuAdditions.h"
#include "app/DataExchange.h"
#include "app/DialogAccessibility.h"
#include "app/IChimePlayer.h"
#include "app/ResourceImages.h"
#include "app/ShownWords.h"
#include "app/TimerDlgShownTexts.h"
#include "cmdline/ApplyCommandLine.h"
#include "platform/WindowActivation.h"
#include "platform/quiet/DesktopQuietStates.h"
#include "res/ResourceIds.h"
#include "res/StringResource.h"
#include "settings/OptionsFile.h"
#include "settings/SettingsFile.h"

namespace velmora {

namespace {

constexpr int kTickMilliseconds = 1000;
// Translated in the context "CTimerDlg" where they are shown.
constexpr const char* kTrayTip = QT_TRANSLATE_NOOP("CTimerDlg", "Right click For Options");
constexpr const char* kStartBalloonText = QT_TRANSLATE_NOOP("CTimerDlg", "Right click For Options");
constexpr const char* kStartBalloonTitle = "Velmora Timer";
constexpr std::uint32_t kBalloonWarning = 2;
constexpr unsigned kStartBalloonSeconds = 20;
constexpr unsigned kSaveProblemBalloonSeconds = 20;
// The chime record, beside the settings.
constexpr const char* kChimeRecordPath = "./chimes.csv";

const res::DialogTemplate& TimerTemplate() { return *res::FindDialogTemplate(res::IDD_TIMER_DIALOG); }

// Sets a flag for the lifetime of the object and restores its old value after.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_old(std::exchange(flag, true)) {}
    ~FlagScope() { m_flag = m_old; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

}  // namespace

CTimerDlg::CTimerDlg(TimerDlgServices services, QWidget* parent)
    : QDialog(parent),
      CTimerDlgCore(services.environment, TranslatedWords()),
      m_services(std::move(services)),
      m_record(kChimeRecordPath, m_services.environment.localTime),
      m_hIcon(LoadIconResource(res::IDR_MAINFRAME)),
      m_saveNotice(Words()),
      m_settingsWriter(kSettingsPath,
                       [this](SaveOutcome outcome) {
                           // On the writer's thread: the outcome is dealt with on ours.
                           QMetaObject::invokeMethod(
                               this, [this, outcome] { OnSaveOutcome(outcome); }, Qt::QueuedConnection);
                       }),
      m_tray(m_services.trayShell),
      m_controls(BuildDialog(*this, TimerTemplate(), TimerDlgShownTexts())) {
    m_iniStore.SetFileName(kSettingsPath);
    LoadSettings();
    ConnectControls();
    connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(); });
    m_trayWait.setSingleShot(true);
    m_trayWait.setInterval(kTrayPatience);
    connect(&m_trayWait, &QTimer::timeout, this, [this] { FinishHiddenStart(false); });
    if (m_services.quietStates != nullptr) {
        connect(m_services.quietStates, &DesktopQuietStates::changed, this, [this] {
            FollowDesktopQuiet();
            UpdateStatus();
        });
    }
}

CTimerDlg::~CTimerDlg() {
    FinishSaving();
    m_record.WaitUntilWritten(kFinalSavePatience);
}

void CTimerDlg::ConnectControls() {
    // Any change of a control's value, by the user or by the program: the next
    // read of the controls (UpdateData(true)) has something to read. Connected
    // first, so that it is marked before the handlers below read the controls.
    const auto onValueChange = [this] { m_controlsChanged = true; };
    for (const unsigned id : {res::IDC_MIN_MINUTES, res::IDC_MAX_MINUTES}) {
        connect(m_controls.Get<QLineEdit>(id), &QLineEdit::textChanged, this, onValueChange);
    }
    for (const unsigned id : {res::IDC_START_HOUR, res::IDC_START_MINUTE, res::IDC_END_HOUR, res::IDC_END_MINUTE}) {
        connect(m_controls.Get<QComboBox>(id), &QComboBox::currentIndexChanged, this, onValueChange);
        connect(m_controls.Get<QComboBox>(id), &QComboBox::currentTextChanged, this, onValueChange);
    }
    for (const unsigned id : {res::IDC_START_PM, res::IDC_END_PM, res::IDC_CHIME_SOUND, res::IDC_CHIME_POPUP}) {
        connect(m_controls.Get<QCheckBox>(id), &QCheckBox::toggled, this, onValueChange);
    }

    const auto onSchedule = [this] {
        if (!m_inDataExchange) {
            OnScheduleChange();
        }
    };
    const auto onChimeOption = [this] {
        if (!m_inDataExchange) {
            OnChimeOptionChange();
        }
    };
    for (const unsigned id : {res::IDC_MIN_MINUTES, res::IDC_MAX_MINUTES}) {
        connect(m_controls.Get<QLineEdit>(id), &QLineEdit::textChanged, this, onSchedule);
    }
    for (const unsigned id : {res::IDC_START_HOUR, res::IDC_START_MINUTE, res::IDC_END_HOUR, res::IDC_END_MINUTE}) {
        connect(m_controls.Get<QComboBox>(id), &QComboBox::currentIndexChanged, this, onSchedule);
    }
    for (const unsigned id : {res::IDC_START_PM, res::IDC_END_PM}) {
        connect(m_controls.Get<QCheckBox>(id), &QCheckBox::clicked, this, onSchedule);
    }
    for (const unsigned id : {res::IDC_CHIME_SOUND, res::IDC_CHIME_POPUP}) {
        connect(m_controls.Get<QCheckBox>(id), &QCheckBox::clicked, this, onChimeOption);
    }
    connect(m_controls.Get<QPushButton>(res::IDC_HELP_BUTTON), &QPushButton::clicked, this, [this] {
        if (!m_inDataExchange) {
            OnHelpButton();
        }
    });
}

void CTimerDlg::Start() {
    OnInitDialog();
    show();
    if (auto* first = m_controls.Get<QLineEdit>(res::IDC_MIN_MINUTES)) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

void CTimerDlg::StartHidden(bool trayHostRuns) {
    OnInitDialog();
    if (auto* first = m_controls.Get<QLineEdit>(res::IDC_MIN_MINUTES)) {
        first->setFocus(Qt::OtherFocusReason);
    }
    // Not shown yet, the window sends no show or hide event to follow.
    FollowWindowState();
    if (m_services.trayShell.TrayIconShown()) {
        FinishHiddenStart(true);
    } else if (trayHostRuns) {
        // The host's registration of the icon is still under way: its answer,
        // the host going, or the end of our patience finishes the start.
        m_trayWait.start();
    } else {
        FinishHiddenStart(false);
    }
}

void CTimerDlg::OnTrayIconShown() {
    if (AwaitingTray() || std::exchange(m_intoTrayWhenIconShown, false)) {
        FinishHiddenStart(true);
    }
}

void CTimerDlg::OnTrayHostGone() {
    if (AwaitingTray()) {
        FinishHiddenStart(false);
    }
}

void CTimerDlg::FinishHiddenStart(bool intoTray) {
    m_trayWait.stop();
    if (intoTray) {
        OnTrayCommand(res::ID_MINIMIZE);
        return;
    }
    // Nothing could bring a window hidden into the tray back: it starts as a
    // minimised window of the desktop. A tray that shows the icon later (a
    // panel slow to start at login) still takes it, until the user opens or
    // moves the window.
    PlaceBeforeFirstShow();
    m_services.trayShell.MinimizeWindow();
    m_startPlace = pos();
    m_intoTrayWhenIconShown = isMinimized();
}

void CTimerDlg::PlaceBeforeFirstShow() {
    // A dialog is sized and centred as it is first shown, and on X11 that
    // placing clears a minimised state asked for before, so the window would
    // map in its normal state. Sized and placed beforehand, it maps iconic.
    if (!testAttribute(Qt::WA_Resized)) {
        resize(sizeHint());
    }
    if (!testAttribute(Qt::WA_Moved)) {
        if (const QScreen* where = screen()) {
            move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), where->availableGeometry()).topLeft());
        }
    }
}

void CTimerDlg::BringToFront() {
    if (!isVisible() || isMinimized()) {
        OnTrayCommand(res::ID_MAXIMIZE);
    }
    raise();
    activateWindow();
}

void CTimerDlg::OnInitDialog() {
    {
        const FlagScope exchange(m_inDataExchange);
        FillInitialListItems(TimerTemplate(), m_controls);
    }
    UpdateData(false);

    m_tray.CreateIcon(res::WM_TRAY_NOTIFY, QCoreApplication::translate("CTimerDlg", kTrayTip).toStdString(),
                      m_services.trayIcon, res::IDR_TRAY_MENU, false,
                      QCoreApplication::translate("CTimerDlg", kStartBalloonText).toStdString(), kStartBalloonTitle,
                      kBalloonWarning, kStartBalloonSeconds);

    ApplyCommandLine();

    // The window menu is made when it is opened (CreateWindowMenu).
    setWindowIcon(m_hIcon);

    UpdateData(false);
    FollowDesktopQuiet();
    ScheduleNextChime();

    m_timer.stop();
    m_timer.start(kTickMilliseconds);
}

void CTimerDlg::UpdateData(bool saveAndValidate) {
    if (saveAndValidate && !m_controlsChanged) {
        // No control has changed since the last read: the settings already hold
        // what a read would give. (The tick asks twice a second.)
        return;
    }
    const FlagScope exchange(m_inDataExchange);
    const bool save = saveAndValidate;
    DDX_Text(save, *m_controls.Get<QLineEdit>(res::IDC_MIN_MINUTES), m_strMinMinutes);
    DDX_Text(save, *m_controls.Get<QLineEdit>(res::IDC_MAX_MINUTES), m_strMaxMinutes);
    DDX_Check(save, *m_controls.Get<QCheckBox>(res::IDC_CHIME_SOUND), m_bChimeSound);
    DDX_Check(save, *m_controls.Get<QCheckBox>(res::IDC_CHIME_POPUP), m_bChimePopup);
    DDX_CBString(save, *m_controls.Get<QComboBox>(res::IDC_START_HOUR), m_strStartHour);
    DDX_CBString(save, *m_controls.Get<QComboBox>(res::IDC_END_HOUR), m_strEndHour);
    DDX_CBString(save, *m_controls.Get<QComboBox>(res::IDC_START_MINUTE), m_strStartMinute);
    DDX_CBString(save, *m_controls.Get<QComboBox>(res::IDC_END_MINUTE), m_strEndMinute);
    DDX_Check(save, *m_controls.Get<QCheckBox>(res::IDC_START_PM), m_bStartPM);
    DDX_Check(save, *m_controls.Get<QCheckBox>(res::IDC_END_PM), m_bEndPM);
    // Read back, a value set here may differ from the setting it came from (a
    // minute the list holds only as "50", an hour it does not hold at all): the
    // next read takes what the control shows.
    m_controlsChanged = !save;
}

void CTimerDlg::SetStatusLabel(const std::string& text) {
    // A hidden window's label is set when the window shows (showEvent): setting it
    // every second behind a hidden window costs a relayout and an accessibility
    // update for nobody.
    m_statusText = QString::fromStdString(text);
    if (isVisible()) {
        ShowStatusText();
    }
    ShowOutlook();
}

void CTimerDlg::ShowOutlook() {
    const ChimeOutlook outlook{m_nextChime, PausedUntil(), Quiet()};
    if (m_shownOutlook == outlook) {
        return;
    }
    const bool paused = outlook.pausedUntil != 0;
    const bool pauseChanged = !m_shownOutlook || (m_shownOutlook->pausedUntil != 0) != paused;
    m_shownOutlook = outlook;
    const ChimeEnvironment& environment = Environment();
    m_tray.SetExtraMenuItems(
        TrayMenuAdditions(OutlookText(outlook, environment.clock.Time(), environment.localTime), paused));
    if (pauseChanged && m_services.pausedTrayIcon != IconHandle::None) {
        m_tray.SetIcon(paused ? m_services.pausedTrayIcon : m_services.trayIcon);
    }
    ShowIconLabel();
}

void CTimerDlg::ShowIconLabel() {
    const bool shown = m_options.nextChimeBesideIcon && m_shownOutlook;
    m_tray.SetIconLabel(shown ? IconLabelText(*m_shownOutlook, Environment().localTime).toStdString() : std::string());
}

void CTimerDlg::FollowDesktopQuiet() {
    if (m_services.quietStates == nullptr) {
        return;
    }
    m_services.quietStates->Follow(m_options);
    SetQuiet(QuietNow(m_options, m_services.quietStates->Now()));
}

void CTimerDlg::ShowStatusText() {
    m_controls.Get<QLabel>(res::IDC_NEXT_CHIME)->setText(m_statusText);
    NameWindowWithCountdown(*this, m_controls);
}

void CTimerDlg::showEvent(QShowEvent* event) {
    if (!m_statusText.isNull()) {
        ShowStatusText();
    }
    QDialog::showEvent(event);
    FollowWindowState();
}

void CTimerDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    FollowWindowState();
}

void CTimerDlg::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (m_intoTrayWhenIconShown && pos() != m_startPlace) {
        // The user has put the minimised window somewhere: it stays theirs.
        m_intoTrayWhenIconShown = false;
    }
}

void CTimerDlg::FollowWindowState() {
    const bool onScreen = isVisible() && !isMinimized();
    if (onScreen) {
        // The user has the window on the screen: a tray shown later leaves it.
        m_intoTrayWhenIconShown = false;
    }
    m_tray.SetDefaultMenuItem(onScreen ? res::ID_MINIMIZE : res::ID_MAXIMIZE, 0);
}

void CTimerDlg::SetTrayTip(const char* text) { m_tray.SetTip(text); }

void CTimerDlg::PopupTrayBalloon(const char* text, const char* title, unsigned kind, unsigned seconds) {
    std::optional<std::string_view> titleText;
    if (title != nullptr) {
        titleText = title;
    }
    m_tray.PopupBalloon(text, titleText, kind, seconds);
}

void CTimerDlg::PlayChimeSound(const char* fileName) {
    // Without options the chime is the settings folder's file at its own loudness, as always.
    if (m_options.soundSource == SoundSource::SettingsFolder && m_options.volumePercent == 100) {
        m_services.chimePlayer.Play(fileName);
    } else {
        m_services.chimePlayer.PlayChoice(m_options);
    }
}

void CTimerDlg::LoadSettings() {
    velmora::LoadSettings(m_iniStore, *this);
    m_saveOptions = LoadOptions(m_iniStore, m_options);
}

void CTimerDlg::SaveSettings() {
    m_saveOptions = m_saveOptions || m_options != ChimeOptions{};
    m_settingsWriter.Save(*this, m_saveOptions ? &m_options : nullptr);
}

std::string CTimerDlg::PausedText(std::int64_t until) const {
    return PausedUntilText(until, Environment().localTime).toStdString();
}

void CTimerDlg::OnSaveOutcome(SaveOutcome outcome) {
    if (const std::optional<std::string> text = m_saveNotice.Next(outcome, kSettingsFileName)) {
        m_tray.PopupBalloon(*text, std::string_view(kStartBalloonTitle), kBalloonWarning, kSaveProblemBalloonSeconds);
    }
}

void CTimerDlg::FinishSaving() {
    if (std::exchange(m_savingFinished, true)) {
        return;
    }
    switch (m_settingsWriter.Finish(kFinalSavePatience)) {
        case SettingsWriter::Finished::AllWritten:
            break;
        case SettingsWriter::Finished::GaveUpOnTheLock:
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate("CTimerDlg",
                                                               "velmora-timer: the last change of the settings was "
                                                               "not saved: another program kept %1 locked")
                                        .arg(QString::fromLatin1(kSettingsFileName) + QStringLiteral(".lock"))));
            break;
        case SettingsWriter::Finished::GaveUpWriting:
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate("CTimerDlg",
                                                               "velmora-timer: the last change of the settings was "
                                                               "not saved: writing %1 did not end in time")
                                        .arg(QString::fromLatin1(kSettingsFileName))));
            break;
    }
}

void CTimerDlg::ApplyCommandLine() {
    velmora::ApplyCommandLine(m_services.commandLine, m_strMinMinutes, m_strMaxMinutes, m_services.listingOut,
                              m_services.messageBox, Words());
}

void CTimerDlg::OnTrayCommand(unsigned command) {
    switch (command) {
        case res::ID_EXIT:
            OnExit();
            break;
        case res::ID_DISABLE:
            OnDisable();
            break;
        case res::ID_MINIMIZE:
            if (OnUpdateMinimize()) {
                OnMinimize();
            }
            break;
        case res::ID_MAXIMIZE:
            // Only an enable test; no handler follows it.
            OnUpdateMaximize();
            break;
        case res::ID_PAUSE_15:
        case res::ID_PAUSE_30:
        case res::ID_PAUSE_60:
        case res::ID_PAUSE_120:
            PauseForMinutes(PauseMinutesOf(command));
            break;
        case res::ID_PAUSE_UNTIL_NEXT_PERIOD:
            PauseUntilNextDaysPeriod();
            break;
        case res::ID_RESUME:
            Resume();
            break;
        case res::ID_OPTIONS:
            OpenOptions();
            break;
        default:
            break;
    }
}

void CTimerDlg::OnExit() {
    m_tray.DeleteIcon();
    FinishSaving();
    // The process ends at once: the record's last line is written first.
    m_record.WaitUntilWritten(kFinalSavePatience);
    m_services.exitProcess(0);
}

void CTimerDlg::OnMinimize() {
    // Into the tray or minimised, as the desktop allows; the tray menu's
    // default follows when the window has gone (FollowWindowState).
    CSystemTray::HideToTray(m_services.trayShell, 0);
}

bool CTimerDlg::OnUpdateMinimize() {
    OnMinimize();
    return !isMinimized() && !isVisible();
}

bool CTimerDlg::OnUpdateMaximize() {
    LeaveMinimizedState();
    CSystemTray::RestoreFromTray(m_services.trayShell, 0);
    return !isMinimized() && !isVisible();
}

void CTimerDlg::OnTrayIconLost() {
    if (!isVisible()) {
        OnUpdateMaximize();
    }
}

void CTimerDlg::OnSysCommand(unsigned command) {
    if ((command & ~0xFU) == res::IDM_ABOUTBOX) {
        OpenAboutBox();
        return;
    }
    switch (command) {
        case IDM_STARTATLOGIN:
            ToggleStartAtLogin();
            break;
        case IDM_OPTIONS:
            OpenOptions();
            break;
        case res::SC_MINIMIZE: {
            const FlagScope own(m_inSysCommand);
            OnMinimize();  // hide into the tray, "Maximize" the default
            // What the window system does with a minimise: the hidden window is
            // marked minimised (a window the window manager minimised already is).
            if (!isMinimized()) {
                setWindowState(windowState() | Qt::WindowMinimized);
            }
            break;
        }
        case res::SC_MAXIMIZE:
            // The maximise box is there but does nothing.
            break;
        case res::SC_CLOSE:
            m_tray.DeleteIcon();
            close();
            break;
        default:
            break;
    }
}

void CTimerDlg::OnHelpButton() { OpenAboutBox(); }

void CTimerDlg::OpenAboutBox() {
    // The focus goes back to the control that opened the box (the Help button,
    // a control the window menu was opened over) once it closes.
    const QPointer<QWidget> opener = focusWidget();
    CAboutDlg about(this);
    about.exec();
    if (opener != nullptr && isVisible()) {
        activateWindow();
        opener->setFocus(Qt::OtherFocusReason);
    }
}

void CTimerDlg::RecordChime(const ChimeEvent& event) {
    if (m_options.keepRecord) {
        m_record.Append(event);
    }
}

void CTimerDlg::OpenOptions() {
    if (m_optionsDialog == nullptr) {
        OptionsDialogActions actions;
        actions.play = [this](const ChimeOptions& options) { m_services.chimePlayer.PlayChoice(options); };
        actions.importFile = [](const QString& path) { return ImportSoundFile(path); };
        actions.openRecord = [this] {
            const QString record = QDir::current().absoluteFilePath(QString::fromLatin1(kChimeRecordPath));
            if (!QFileInfo::exists(record)) {
                QMessageBox::information(m_optionsDialog, QCoreApplication::translate("CTimerDlg", "Chime Record"),
                                         QCoreApplication::translate("CTimerDlg", "No chime has been recorded yet."));
                return;
            }
            QDesktopServices::openUrl(QUrl::fromLocalFile(record));
        };
        m_optionsDialog = new OptionsDialog(m_options, AvailableSoundChoices(), std::move(actions), this);
        m_optionsDialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_optionsDialog, &OptionsDialog::changed, this,
                [this](const ChimeOptions& options) { ApplyOptions(options); });
    }
    if (m_services.windowActivation != nullptr) {
        // Opened from the tray's menu: with the token of that click.
        m_services.windowActivation->Show(*m_optionsDialog);
    } else {
        m_optionsDialog->show();
        m_optionsDialog->raise();
        m_optionsDialog->activateWindow();
    }
}

void CTimerDlg::ApplyOptions(ChimeOptions options) {
    UpdateData(true);
    options.pausedUntil = m_options.pausedUntil;
    const bool daysChanged = options.days != m_options.days;
    m_options = std::move(options);
    SaveSettings();
    FollowDesktopQuiet();
    if (daysChanged) {
        // A moment drawn for a day that is no longer chosen does not stand.
        ScheduleNextChime();
    } else {
        UpdateStatus();
    }
    ShowIconLabel();
}

void CTimerDlg::ToggleStartAtLogin() {
    AutostartEntry* entry = m_services.autostart;
    if (entry == nullptr) {
        return;
    }
    const bool done = entry->Enabled() ? entry->Disable() : entry->Enable();
    if (!done) {
        m_services.messageBox.ShowMessage(
            QCoreApplication::translate("CTimerDlg",
                                        "Start at Login could not be changed: %1 could not be written or removed.")
                .arg(entry->File())
                .toStdString(),
            "Velmora Timer");
    }
}

void CTimerDlg::closeEvent(QCloseEvent* event) {
    m_tray.DeleteIcon();
    if (!isVisible()) {
        // Hidden in the tray: QDialog would accept the close without ending,
        // leaving a process with neither window nor icon.
        event->accept();
        done(QDialog::Rejected);
        return;
    }
    QDialog::closeEvent(event);
}

void CTimerDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        button->click();
    } else {
        OnOkCommand();
    }
}

void CTimerDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    FollowWindowState();
    if (m_inSysCommand) {
        return;
    }
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = windowState();
    // The window manager has already acted on its box; our reaction follows once
    // the state change has been delivered.
    if (now.testFlag(Qt::WindowMinimized) && !old.testFlag(Qt::WindowMinimized)) {
        QTimer::singleShot(0, this, [this] { OnSysCommand(res::SC_MINIMIZE); });
    } else if (now.testFlag(Qt::WindowMaximized) && !old.testFlag(Qt::WindowMaximized)) {
        QTimer::singleShot(0, this, [this] {
            const FlagScope own(m_inSysCommand);
            setWindowState(windowState() & ~Qt::WindowMaximized);
            OnSysCommand(res::SC_MAXIMIZE);
        });
    }
}

std::unique_ptr<QMenu> CTimerDlg::CreateWindowMenu() {
    auto menu = std::make_unique<QMenu>();
    const auto add = [&menu](const QString& text, unsigned command) {
        menu->addAction(text)->setData(command);
    };
    add(QCoreApplication::translate("CTimerDlg", "Mi&nimize"), res::SC_MINIMIZE);
    add(QCoreApplication::translate("CTimerDlg", "Ma&ximize"), res::SC_MAXIMIZE);
    add(QCoreApplication::translate("CTimerDlg", "&Close"), res::SC_CLOSE);
    // Our own entries go below the window's, above the separator: the About
    // entry stays last, as a system menu keeps it.
    if (m_services.autostart != nullptr) {
        // Ticked while the session will start the timer, as the file says now.
        QAction* startAtLogin = menu->addAction(QCoreApplication::translate("CTimerDlg", "Start at &Login"));
        startAtLogin->setData(IDM_STARTATLOGIN);
        startAtLogin->setCheckable(true);
        startAtLogin->setChecked(m_services.autostart->Enabled());
    }
    add(QCoreApplication::translate("CTimerDlg", "&Options..."), IDM_OPTIONS);
    const std::string_view aboutText = res::LoadStringResource(res::IDS_ABOUTBOX);
    if (!aboutText.empty()) {
        menu->addSeparator();
        add(QCoreApplication::translate(res::kStringTextContext, std::string(aboutText).c_str()), res::IDM_ABOUTBOX);
    }
    return menu;
}

void CTimerDlg::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu = CreateWindowMenu();
    // An entry triggered without the mouse or the keys (a screen reader's
    // "press" action over AT-SPI) leaves exec() running and is not returned
    // by it: it is taken here and closes the menu as a click would.
    QPointer<QAction> chosen;
    connect(menu.get(), &QMenu::triggered, menu.get(), [&chosen, &menu](QAction* action) {
        chosen = action;
        menu->close();
    });
    menu->exec(event->globalPos());
    if (chosen != nullptr) {
        OnSysCommand(chosen->data().toUInt());
    }
}

void CTimerDlg::LeaveMinimizedState() {
    if (windowState().testFlag(Qt::WindowMinimized)) {
        const FlagScope own(m_inSysCommand);
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
}

}  // namespace velmora
