#include "platform/QtTrayShell.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/CaptionAnimation.h"
#include "platform/DesktopNotification.h"
#include "platform/NotifyIcon.h"
#include "platform/PanelGeometry.h"
#include "platform/TrayMenuBuilder.h"
#include "platform/WindowActivation.h"
#include "tray/TrayMessages.h"

namespace velmora {

namespace {

// The one notification key of our balloons: a new one replaces the last.
constexpr std::uintptr_t kBalloonKey = 1;

// How long a Minimize waits for the StatusNotifierWatcher to say whether it
// shows our icon; a watcher that has not answered by then counts as no tray.
constexpr std::chrono::milliseconds kTrayAnswerPatience{2000};
// How long the end of the program waits for the notification server to take
// the balloon away.
constexpr std::chrono::milliseconds kBalloonClosePatience{1000};

template <std::size_t N>
QString FieldQText(const std::array<char, N>& field) {
    const std::string_view text = FieldText(field);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

ScreenRect ToScreenRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect ToQRect(const ScreenRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

QtTrayShell::QtTrayShell(WindowActivation::Activator activator, QObject* parent)
    : QObject(parent),
      m_notifier(QDBusConnection::sessionBus()),
      m_hosts(QDBusConnection::sessionBus()),
      m_activation(std::move(activator)) {
    m_restartCoalesce.setSingleShot(true);
    m_restartCoalesce.setInterval(0);
    connect(&m_restartCoalesce, &QTimer::timeout, this,
            [this] { Deliver([](ITrayEvents& events) { events.OnHostAppeared(); }); });
    connect(&m_hosts, &TrayHostWatcher::statusNotifierHostAppeared, this, &QtTrayShell::OnHostAppeared);
    connect(&m_hosts, &TrayHostWatcher::xembedManagerAppeared, this, &QtTrayShell::OnHostAppeared);
    connect(&m_hosts, &TrayHostWatcher::hostsChanged, this, &QtTrayShell::OnHostsChanged);
    for (QScreen* screen : QGuiApplication::screens()) {
        WatchScreen(screen);
    }
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        WatchScreen(screen);
        OnWorkAreaChanged();
    });
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &QtTrayShell::OnWorkAreaChanged);
}

QtTrayShell::~QtTrayShell() {
    if (m_icon) {
        m_notifier.CloseAllAndWait(kBalloonClosePatience);
        m_icon->Remove();
    }
}

// ---- For the application

void QtTrayShell::SetMainWindow(QWidget* window) { m_mainWindow = window; }

IconHandle QtTrayShell::IconOf(const QIcon& icon) {
    for (std::size_t i = 0; i < m_images.size(); ++i) {
        if (m_images[i].cacheKey() == icon.cacheKey()) {
            return IconHandle{i + 1};
        }
    }
    m_images.push_back(icon);
    return IconHandle{m_images.size()};
}

int QtTrayShell::ToolTipPushes() const { return m_icon ? m_icon->ToolTipPushes() : 0; }

// ---- What the desktop offers

bool QtTrayShell::NotifyIconsAvailable() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return true;  // XEmbed, or StatusNotifierItem once a watcher runs
    }
    return OnWayland() && QDBusConnection::sessionBus().isConnected();
}

bool QtTrayShell::BalloonsAvailable() {
    // A property of the desktop, not of the moment we start: a notification
    // server may start after us (or be started by the bus), and on X11 Qt
    // draws its own balloon beside an XEmbed icon where none runs.
    return m_notifier.BusConnected() || QGuiApplication::platformName() == QLatin1String("xcb");
}

// ---- The icon

void QtTrayShell::ApplyFields(const NotifyIconData& record, bool adding) {
    NotifyIcon& icon = *m_icon;
    if ((record.uFlags & NIF_ICON) != 0) {
        const auto index = static_cast<std::size_t>(record.hIcon);
        icon.SetImage(index >= 1 && index <= m_images.size() ? m_images[index - 1] : QIcon());
    }
    if ((record.uFlags & NIF_TIP) != 0) {
        icon.SetToolTip(FieldQText(record.szTip));
    }
    // Only an add or a state change touches the icon's visibility: a tooltip
    // change must stay cheap (no host look-ups while the icon waits for a host).
    const bool stateGiven = (record.uFlags & NIF_STATE) != 0 && (record.dwStateMask & NIS_HIDDEN) != 0;
    if (adding || stateGiven) {
        const bool hidden = stateGiven && (record.dwState & NIS_HIDDEN) != 0;
        const bool wasHidden = icon.Hidden();
        icon.SetHidden(hidden);
        if (wasHidden && !hidden) {
            icon.Refresh();
        }
    }
}

bool QtTrayShell::AddNotifyIcon(const NotifyIconData& record) {
    if (!NotifyIconsAvailable()) {
        return false;
    }
    const bool adding = !m_icon;
    if (adding) {
        m_icon = std::make_unique<NotifyIcon>(m_hosts, record.uID & 0xFFFFU);
        connect(m_icon.get(), &NotifyIcon::mouseMessage, this, &QtTrayShell::OnIconMouse);
        connect(m_icon.get(), &NotifyIcon::exportedMenuAboutToShow, this, &QtTrayShell::OnExportedMenuAboutToShow);
        connect(m_icon.get(), &NotifyIcon::exportedCommand, this, &QtTrayShell::PostCommand);
        connect(m_icon.get(), &NotifyIcon::activationTokenProvided, &m_activation, &WindowActivation::HoldToken);
        // After OnIconMouse, which is connected first: behind what the click posts.
        connect(m_icon.get(), &NotifyIcon::mouseMessage, this, &QtTrayShell::DropTokenOnceHandled);
        connect(m_icon.get(), &NotifyIcon::hostCallIgnored, this, &QtTrayShell::DropTokenOnceHandled);
        m_icon->SetLabel(m_label);
    }
    ApplyFields(record, adding);
    m_icon->Refresh();
    UpdateIconShown();
    if ((record.uFlags & NIF_INFO) != 0 && record.szInfo[0] != '\0') {
        ShowBalloon(record);
    }
    return true;
}

bool QtTrayShell::ModifyNotifyIcon(const NotifyIconData& record) {
    if (!m_icon) {
        return false;
    }
    ApplyFields(record, false);
    if ((record.uFlags & NIF_INFO) != 0) {
        if (record.szInfo[0] == '\0') {
            m_notifier.Close(kBalloonKey);  // an empty balloon text takes the balloon away
            return true;
        }
        return ShowBalloon(record);
    }
    return true;
}

bool QtTrayShell::DeleteNotifyIcon(const NotifyIconData&) {
    if (!m_icon) {
        return false;
    }
    // The program is ending: its balloon must not outlive it.
    m_notifier.CloseAllAndWait(kBalloonClosePatience);
    m_icon->Remove();
    // The icon may be the sender of the signal we are in: let it go once that is over.
    m_icon.release()->deleteLater();
    m_iconShown = false;
    return true;
}

bool QtTrayShell::ShowBalloon(const NotifyIconData& record) {
    const int timeout = record.uTimeout == 0 ? 10000 : static_cast<int>(std::min(record.uTimeout, 1u << 30));
    // Where no notification server runs, Qt draws a balloon beside an XEmbed icon.
    m_notifier.Show(kBalloonKey, NotificationFromRecord(record),
                    [this, title = FieldQText(record.szInfoTitle), text = FieldQText(record.szInfo),
                     kind = record.dwInfoFlags, timeout] {
                        if (m_icon) {
                            m_icon->ShowQtBalloon(title, text, kind, timeout);
                        }
                    });
    return true;
}

bool QtTrayShell::TrayIconShown() {
    if (!m_icon || !m_icon->OnHost()) {
        return false;
    }
    switch (m_icon->ProtocolInUse()) {
        case NotifyIcon::Protocol::StatusNotifierItem:
            return m_hosts.OwnItemRegistered();
        case NotifyIcon::Protocol::XEmbed:
            return m_hosts.XEmbedManagerPresent();
        case NotifyIcon::Protocol::None:
            break;
    }
    return false;
}

void QtTrayShell::AskTrayIconShown(std::function<void(bool)> answer) {
    if (!m_icon || !m_icon->OnHost() || m_icon->ProtocolInUse() != NotifyIcon::Protocol::StatusNotifierItem) {
        answer(TrayIconShown());  // the X server's own notices tell already
        return;
    }
    m_hosts.AskWatcher(kTrayAnswerPatience, [this, restores = m_restores, answer = std::move(answer)](
                                                std::optional<WatcherAnswer> said) {
        if (restores != m_restores) {
            return;  // the window was brought back meanwhile
        }
        answer(said && said->ownItemListed && TrayIconShown());
    });
}

// ---- Events of the desktop

void QtTrayShell::OnIconMouse(unsigned mouseMessage) {
    if (m_popupDepth > 0 || m_events == nullptr) {
        return;  // our popup menu is open: it has the mouse
    }
    if (mouseMessage == WM_RBUTTONUP) {
        m_events->OnMenuRequested();
    } else if (mouseMessage == WM_LBUTTONDBLCLK) {
        m_events->OnIconActivated();
    }
}

void QtTrayShell::DropTokenOnceHandled() {
    // Behind whatever the host's call has posted (the default command, say),
    // so that the command's activation still finds the token.
    QMetaObject::invokeMethod(&m_activation, &WindowActivation::DropToken, Qt::QueuedConnection);
}

void QtTrayShell::OnExportedMenuAboutToShow() {
    // The host is about to draw the exported menu: the tray runs its menu
    // handling now, and PopUpMenu brings the exported menu up to date before
    // the host reads it.
    m_exporting = true;
    OnIconMouse(WM_RBUTTONUP);
    m_exporting = false;
}

void QtTrayShell::OnHostAppeared() {
    if (m_icon) {
        m_icon->Refresh();
        UpdateIconShown();
    }
    m_restartCoalesce.start();
}

void QtTrayShell::OnHostsChanged() {
    if (m_icon && !m_icon->OnHost() && m_hosts.ReadyForIcon()) {
        m_icon->Refresh();  // a watcher that kept us waiting has answered
    }
    UpdateIconShown();
}

void QtTrayShell::UpdateIconShown() {
    const bool was = m_iconShown;
    const bool now = TrayIconShown();
    m_iconShown = now;
    if (was && !now) {
        Q_EMIT trayIconLost();
    } else if (!was && now) {
        Q_EMIT trayIconShown();
    }
}

void QtTrayShell::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, &QtTrayShell::OnWorkAreaChanged);
}

void QtTrayShell::OnWorkAreaChanged() {
    Deliver([](ITrayEvents& events) { events.OnWorkAreaChanged(); });
}

void QtTrayShell::Deliver(std::function<void(ITrayEvents&)> call) {
    if (m_popupDepth > 0) {
        m_deferred.push_back(std::move(call));
        return;
    }
    if (m_events != nullptr) {
        call(*m_events);
    }
}

// ---- The menu and its commands

void QtTrayShell::SetIconLabel(std::string_view label) {
    m_label = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    if (m_icon) {
        m_icon->SetLabel(m_label);
    }
}

void QtTrayShell::SetHostMenu(const TrayMenu& menu) {
    if (m_icon) {
        m_icon->SetMenu(menu);
    }
}

void QtTrayShell::PopUpMenu(const TrayMenu& menu) {
    if (m_exporting && m_icon && m_icon->HostDrawsMenu()) {
        m_icon->SetMenu(menu);
        return;
    }
    if (m_mainWindow && m_mainWindow->isVisible()) {
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
    std::unique_ptr<QMenu> popup = BuildPopupMenu(menu);
    if (OnWayland()) {
        // Opened from the tray, the menu has no window of ours to hang from and
        // becomes a window of its own; at a fixed size a tiling compositor
        // floats it instead of giving it a tile of the screen.
        popup->setFixedSize(popup->sizeHint());
    }
    // An entry triggered without the mouse or the keys (a screen reader's
    // "press" action over AT-SPI) leaves exec() running and is not returned
    // by it: it is taken here, from the menu or one of its submenus, and
    // closes the menu as a click would.
    QPointer<QAction> triggered;
    connect(popup.get(), &QMenu::triggered, popup.get(), [&triggered, menu = popup.get()](QAction* action) {
        triggered = action;
        menu->close();
    });
    ++m_popupDepth;
    QAction* picked = popup->exec(QCursor::pos());
    --m_popupDepth;
    if (picked == nullptr) {
        picked = triggered;
    }
    if (const unsigned command = CommandOfAction(picked); command != 0) {
        PostCommand(command);
    }
    m_closedPopup = std::move(popup);
    if (m_popupDepth == 0 && !m_deferred.empty()) {
        // What the desktop said while the menu was open reaches the tray after this call.
        QTimer::singleShot(0, this, [this] {
            auto calls = std::move(m_deferred);
            m_deferred.clear();
            for (auto& call : calls) {
                Deliver(std::move(call));
            }
        });
    }
}

void QtTrayShell::PostCommand(unsigned command) {
    QMetaObject::invokeMethod(
        this,
        [this, command] {
            Q_EMIT commandPosted(command);
            // A token that came with the click and was not used by what it asked for goes.
            m_activation.DropToken();
        },
        Qt::QueuedConnection);
}

// ---- The main window

void QtTrayShell::HideWindow(std::optional<ScreenRect> animateTo) {
    if (!m_mainWindow) {
        return;
    }
    if (animateTo && m_mainWindow->isVisible()) {
        AnimateOutline(m_mainWindow->frameGeometry(), ToQRect(*animateTo));
    }
    // Unmapped, the window is off the screen and off the taskbar; its timers
    // and queued commands go on.
    m_mainWindow->hide();
}

void QtTrayShell::RestoreWindow(std::optional<ScreenRect> animateFrom) {
    ++m_restores;
    if (!m_mainWindow) {
        return;
    }
    if (animateFrom) {
        AnimateOutline(ToQRect(*animateFrom), m_mainWindow->frameGeometry());
    }
    // On Wayland the compositor decides: the activation goes with the token of
    // the click that asked for it, once the window is on the screen again.
    m_activation.Show(*m_mainWindow);
    m_mainWindow->update();
}

void QtTrayShell::MinimizeWindow() {
    if (m_mainWindow) {
        m_mainWindow->showMinimized();
    }
}

bool QtTrayShell::MinimizeAnimationEnabled() { return WindowsCanBePlaced() && DesktopAnimationsEnabled(); }

DesktopGeometry QtTrayShell::Geometry() {
    DesktopGeometry geometry;
    if (m_icon) {
        if (const QRect icon = m_icon->Geometry(); !icon.isEmpty()) {
            geometry.icon = ToScreenRect(icon);
        }
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        geometry.workArea = ToScreenRect(screen->availableGeometry());
        geometry.panel = InferPanelPosition(ToScreenRect(screen->geometry()), geometry.workArea);
    }
    return geometry;
}

}  // namespace velmora
