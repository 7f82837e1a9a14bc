#include "platform/QtTrayShell.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/CaptionAnimation.h"
#include "platform/DesktopNotification.h"
#include "platform/NotifyIcon.h"
#include "platform/PanelGeometry.h"
#include "platform/TrayMenuBuilder.h"
#include "tray/TrayMessages.h"

namespace velmora {

namespace {

template <std::size_t N>
QString FieldQText(const std::array<char, N>& field) {
    const std::string_view text = FieldText(field);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

ScreenRect ToScreenRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect ToQRect(const ScreenRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

QtTrayShell::QtTrayShell(QObject* parent)
    : QObject(parent), m_notifier(QDBusConnection::sessionBus()), m_hosts(QDBusConnection::sessionBus()) {
    m_restartCoalesce.setSingleShot(true);
    m_restartCoalesce.setInterval(0);
    connect(&m_restartCoalesce, &QTimer::timeout, this, [this] {
        Deliver([this] { m_windows.ForEachSink([](ITrayMessageSink& sink) { sink.OnShellRestarted(0, 0); }); });
    });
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
    for (auto& [key, slot] : m_icons) {
        m_notifier.Close(slot.notifyKey);
        slot.icon->Remove();
    }
}

// ---- For the application

WindowHandle QtTrayShell::WindowOf(QWidget* widget) { return m_windows.HandleOf(widget); }
QWidget* QtTrayShell::WidgetOf(WindowHandle window) { return m_windows.WidgetOf(window); }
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

NotifyIcon* QtTrayShell::FindIcon(WindowHandle window, unsigned id) const {
    const auto it = m_icons.find({static_cast<std::uintptr_t>(window), id});
    return it == m_icons.end() ? nullptr : it->second.icon.get();
}

int QtTrayShell::ToolTipPushes() const {
    int pushes = 0;
    for (const auto& [key, slot] : m_icons) {
        pushes += slot.icon->ToolTipPushes();
    }
    return pushes;
}

// ---- Capabilities

bool QtTrayShell::NotifyIconsAvailable() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return true;  // XEmbed, or StatusNotifierItem once a watcher runs
    }
    return OnWayland() && QDBusConnection::sessionBus().isConnected();
}

bool QtTrayShell::BalloonsAvailable() {
    // Qt draws its own balloon beside an XEmbed icon.
    return m_notifier.ServerAvailable() || QGuiApplication::platformName() == QLatin1String("xcb");
}

// ---- The notification icon

QtTrayShell::IconSlot* QtTrayShell::FindSlot(const NotifyIconData& record) {
    const auto it = m_icons.find({static_cast<std::uintptr_t>(record.hWnd), record.uID});
    return it == m_icons.end() ? nullptr : &it->second;
}

QtTrayShell::IconSlot* QtTrayShell::SlotByNotifyKey(std::uintptr_t notifyKey) {
    for (auto& [key, slot] : m_icons) {
        if (slot.notifyKey == notifyKey) {
            return &slot;
        }
    }
    return nullptr;
}

void QtTrayShell::ApplyFields(IconSlot& slot, const NotifyIconData& record, bool adding) {
    NotifyIcon& icon = *slot.icon;
    if ((record.uFlags & NIF_MESSAGE) != 0) {
        slot.record.uCallbackMessage = record.uCallbackMessage;
    }
    if ((record.uFlags & NIF_ICON) != 0) {
        slot.record.hIcon = record.hIcon;
        const auto index = static_cast<std::size_t>(record.hIcon);
        icon.SetImage(index >= 1 && index <= m_images.size() ? m_images[index - 1] : QIcon());
    }
    if ((record.uFlags & NIF_TIP) != 0) {
        slot.record.szTip = record.szTip;
        icon.SetToolTip(FieldQText(record.szTip));
    }
    // Only an add or a state change touches the icon's visibility: a tooltip
    // change must stay cheap (no host look-ups while the icon waits for a host).
    const bool stateGiven = (record.uFlags & NIF_STATE) != 0 && (record.dwStateMask & NIS_HIDDEN) != 0;
    if (adding || stateGiven) {
        const bool hidden = stateGiven && (record.dwState & NIS_HIDDEN) != 0;
        const bool wasHidden = !adding && (slot.record.dwState & NIS_HIDDEN) != 0;
        slot.record.dwState = hidden ? NIS_HIDDEN : 0;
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
    IconSlot* slot = FindSlot(record);
    const bool adding = slot == nullptr;
    if (adding) {
        const IconKey key{static_cast<std::uintptr_t>(record.hWnd), record.uID};
        IconSlot& fresh = m_icons[key];
        fresh.record = record;
        fresh.record.uFlags = 0;
        fresh.notifyKey = m_nextNotifyKey++;
        fresh.icon = std::make_unique<NotifyIcon>(m_hosts, record.uID & 0xFFFFU);
        const std::uintptr_t notifyKey = fresh.notifyKey;
        NotifyIcon* icon = fresh.icon.get();
        connect(icon, &NotifyIcon::mouseMessage, this,
                [this, notifyKey](unsigned message) { OnIconMouse(notifyKey, message); });
        connect(icon, &NotifyIcon::exportedMenuAboutToShow, this,
                [this, notifyKey] { OnExportedMenuAboutToShow(notifyKey); });
        connect(icon, &NotifyIcon::exportedCommand, this,
                [this, notifyKey](unsigned command) { OnExportedCommand(notifyKey, command); });
        slot = &fresh;
    }
    ApplyFields(*slot, record, adding);
    slot->icon->Refresh();
    if ((record.uFlags & NIF_INFO) != 0 && record.szInfo[0] != '\0') {
        ShowBalloon(*slot, record);
    }
    return true;
}

bool QtTrayShell::ModifyNotifyIcon(const NotifyIconData& record) {
    IconSlot* slot = FindSlot(record);
    if (slot == nullptr) {
        return false;
    }
    ApplyFields(*slot, record, false);
    if ((record.uFlags & NIF_INFO) != 0) {
        if (record.szInfo[0] == '\0') {
            m_notifier.Close(slot->notifyKey);  // an empty balloon text takes the balloon away
            return true;
        }
        return ShowBalloon(*slot, record);
    }
    return true;
}

bool QtTrayShell::DeleteNotifyIcon(const NotifyIconData& record) {
    const auto it = m_icons.find({static_cast<std::uintptr_t>(record.hWnd), record.uID});
    if (it == m_icons.end()) {
        return false;
    }
    m_notifier.Close(it->second.notifyKey);
    it->second.icon->Remove();
    // The icon may be the sender of the signal we are in: let it go once that is over.
    it->second.icon.release()->deleteLater();
    m_icons.erase(it);
    return true;
}

bool QtTrayShell::ShowBalloon(IconSlot& slot, const NotifyIconData& record) {
    if (m_notifier.Show(slot.notifyKey, NotificationFromRecord(record))) {
        return true;
    }
    const int timeout = record.uTimeout == 0 ? 10000 : static_cast<int>(std::min(record.uTimeout, 1u << 30));
    return slot.icon->ShowQtBalloon(FieldQText(record.szInfoTitle), FieldQText(record.szInfo), record.dwInfoFlags,
                                    timeout);
}

void QtTrayShell::OnIconMouse(std::uintptr_t notifyKey, unsigned mouseMessage) {
    if (m_popupDepth > 0) {
        return;  // our popup menu is open; it has the mouse
    }
    IconSlot* slot = SlotByNotifyKey(notifyKey);
    if (slot == nullptr) {
        return;
    }
    const NotifyIconData record = slot->record;
    WindowRegistry::Entry* target = m_windows.Find(record.hWnd);
    if (target == nullptr) {
        return;
    }
    if (target->kind == WindowRegistry::Kind::MessageWindow && target->sink != nullptr) {
        target->sink->OnTrayMessage(record.uID, static_cast<std::intptr_t>(mouseMessage));
    } else if (target->kind == WindowRegistry::Kind::Widget) {
        Q_EMIT trayMessage(target->widget.data(), record.uCallbackMessage, record.uID,
                           static_cast<qintptr>(mouseMessage));
    }
}

void QtTrayShell::OnExportedMenuAboutToShow(std::uintptr_t notifyKey) {
    // The host is about to draw the exported menu: the tray logic runs its
    // right-button handling now, and TrackPopupMenu brings the exported menu up
    // to date before the host reads it.
    m_exportingFor = notifyKey;
    OnIconMouse(notifyKey, WM_RBUTTONUP);
    m_exportingFor.reset();
}

void QtTrayShell::OnExportedCommand(std::uintptr_t notifyKey, unsigned command) {
    IconSlot* slot = SlotByNotifyKey(notifyKey);
    const WindowHandle owner =
        slot != nullptr && slot->menuOwner != WindowHandle::None ? slot->menuOwner : MainWindow();
    PostCommand(owner, command);
}

void QtTrayShell::OnHostAppeared() {
    for (auto& [key, slot] : m_icons) {
        slot.icon->Refresh();
    }
    m_restartCoalesce.start();
}

void QtTrayShell::OnHostsChanged() {
    const bool was = m_iconShown;
    if (was && !TrayIconShown()) {
        Q_EMIT trayIconLost();
    }
}

void QtTrayShell::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, &QtTrayShell::OnWorkAreaChanged);
}

void QtTrayShell::OnWorkAreaChanged() {
    Deliver([this] {
        m_windows.ForEachSink([](ITrayMessageSink& sink) { sink.OnSettingChange(SPI_SETWORKAREA, ""); });
    });
}

void QtTrayShell::Deliver(std::function<void()> call) {
    if (m_popupDepth > 0) {
        m_deferred.push_back(std::move(call));
        return;
    }
    call();
}

// ---- Windows

WindowHandle QtTrayShell::CreateMessageWindow(ITrayMessageSink& sink) { return m_windows.AddMessageWindow(sink); }

void QtTrayShell::DestroyWindow(WindowHandle window) {
    WindowRegistry::Entry* entry = m_windows.Find(window);
    if (entry != nullptr && entry->kind != WindowRegistry::Kind::Widget) {
        m_windows.Remove(window);
    }
}

WindowHandle QtTrayShell::MainWindow() { return m_mainWindow ? m_windows.HandleOf(m_mainWindow) : WindowHandle::None; }

ScreenPoint QtTrayShell::CursorPosition() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void QtTrayShell::SetForegroundWindow(WindowHandle window) {
    QWidget* widget = m_windows.WidgetOf(window);
    if (widget != nullptr && widget->isVisible()) {
        widget->raise();
        widget->activateWindow();
    }
}

void QtTrayShell::MenuDefaultChanged(const NotifyIconData& record, const TrayMenu& menu) {
    if (IconSlot* slot = FindSlot(record); slot != nullptr) {
        slot->icon->SetMenu(menu);
    }
}

void QtTrayShell::TrackPopupMenu(const TrayMenu& menu, ScreenPoint at, WindowHandle owner) {
    if (m_exportingFor) {
        if (IconSlot* slot = SlotByNotifyKey(*m_exportingFor); slot != nullptr && slot->icon->ExportedMenu()) {
            UpdateExportedMenu(*slot->icon->ExportedMenu(), menu);
            slot->menuOwner = owner;
            return;
        }
    }
    const std::unique_ptr<QMenu> popup = BuildPopupMenu(menu);
    ++m_popupDepth;
    QAction* picked = popup->exec(QPoint(at.x, at.y));
    --m_popupDepth;
    if (const unsigned command = CommandOfAction(picked); command != 0) {
        PostCommand(owner, command);
    }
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

void QtTrayShell::PostCommand(WindowHandle window, unsigned command) {
    QPointer<QWidget> target = m_windows.WidgetOf(window);
    if (!target) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, target, command] {
            if (target) {
                Q_EMIT commandPosted(target.data(), command);
            }
        },
        Qt::QueuedConnection);
}

// ---- Hiding into the tray and restoring

bool QtTrayShell::TrayIconShown() {
    bool shown = false;
    for (const auto& [key, slot] : m_icons) {
        switch (slot.icon->ProtocolInUse()) {
            case NotifyIcon::Protocol::StatusNotifierItem:
                shown = shown || (slot.icon->OnHost() && m_hosts.OwnItemRegistered());
                break;
            case NotifyIcon::Protocol::XEmbed:
                shown = shown || (slot.icon->OnHost() && m_hosts.XEmbedManagerPresent());
                break;
            case NotifyIcon::Protocol::None:
                break;
        }
    }
    m_iconShown = shown;
    return shown;
}

void QtTrayShell::MinimizeWindow(WindowHandle window) {
    WindowRegistry::Entry* entry = m_windows.Find(window);
    if (entry == nullptr || entry->kind != WindowRegistry::Kind::Widget || !entry->widget) {
        return;
    }
    entry->widget->showMinimized();
}

bool QtTrayShell::MinimizeAnimationEnabled() { return WindowsCanBePlaced() && DesktopAnimationsEnabled(); }

void QtTrayShell::HideWindow(WindowHandle window, std::optional<ScreenRect> animateTo) {
    QWidget* widget = m_windows.WidgetOf(window);
    if (widget == nullptr) {
        return;
    }
    if (animateTo && widget->isVisible()) {
        AnimateOutline(widget->frameGeometry(), ToQRect(*animateTo));
    }
    // Unmapped, the window is off the screen and off the taskbar; its timers
    // and queued commands go on.
    widget->hide();
}

void QtTrayShell::RestoreWindow(WindowHandle window, std::optional<ScreenRect> animateFrom) {
    QWidget* widget = m_windows.WidgetOf(window);
    if (widget == nullptr) {
        return;
    }
    if (animateFrom) {
        AnimateOutline(ToQRect(*animateFrom), widget->frameGeometry());
    }
    widget->show();
    widget->raise();
    // On Wayland the compositor decides; Qt asks through xdg-activation where offered.
    widget->activateWindow();
    widget->update();
}

std::optional<ScreenRect> QtTrayShell::IconRect() {
    for (const auto& [key, slot] : m_icons) {
        if (const QRect geometry = slot.icon->Geometry(); !geometry.isEmpty()) {
            return ToScreenRect(geometry);
        }
    }
    return std::nullopt;
}

std::optional<AppBarPosition> QtTrayShell::TaskbarPosition() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    return InferPanelPosition(ToScreenRect(screen->geometry()), ToScreenRect(screen->availableGeometry()));
}

ScreenRect QtTrayShell::WorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? ToScreenRect(screen->availableGeometry()) : ScreenRect{};
}

}  // namespace velmora
