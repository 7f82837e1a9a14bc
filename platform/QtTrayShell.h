#pragma once
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/DesktopNotifier.h"
#include "platform/TrayHostWatcher.h"
#include "platform/WindowRegistry.h"
#include "tray/ITrayShell.h"

class QScreen;
class QWidget;

namespace velmora {

class NotifyIcon;

// The tray's desktop on Linux, with Qt 6 and D-Bus: the icon through
// QSystemTrayIcon (StatusNotifierItem where a watcher with a host runs, XEmbed
// otherwise), balloons as freedesktop notifications, our own popup menu or the
// menu exported to a StatusNotifierItem host, hiding and restoring widgets.
//
// Needs a QApplication; lives on its thread. Commands for the application's
// windows come out of commandPosted, one event-loop turn after they were posted.
class QtTrayShell : public QObject, public ITrayShell {
    Q_OBJECT
public:
    explicit QtTrayShell(QObject* parent = nullptr);
    ~QtTrayShell() override;
    QtTrayShell(const QtTrayShell&) = delete;
    QtTrayShell& operator=(const QtTrayShell&) = delete;

    // ---- For the application

    // The handle that stands for a widget in the tray's calls (made on first use).
    WindowHandle WindowOf(QWidget* widget);
    // The widget of a handle; null for the tray's own windows and dead widgets.
    QWidget* WidgetOf(WindowHandle window);
    // The window that receives the tray's commands (MainWindow()).
    void SetMainWindow(QWidget* window);
    // The handle that stands for an icon image in the icon record.
    IconHandle IconOf(const QIcon& icon);

    // ---- For diagnostics and tests

    // The icon (hWnd, uID), or null when none is held.
    NotifyIcon* FindIcon(WindowHandle window, unsigned id) const;
    // Tooltip texts that reached the tray host, over all icons.
    int ToolTipPushes() const;

    // ---- ITrayShell

    bool NotifyIconsAvailable() override;
    bool BalloonsAvailable() override;
    bool AddNotifyIcon(const NotifyIconData& record) override;
    bool ModifyNotifyIcon(const NotifyIconData& record) override;
    bool DeleteNotifyIcon(const NotifyIconData& record) override;
    WindowHandle CreateMessageWindow(ITrayMessageSink& sink) override;
    void DestroyWindow(WindowHandle window) override;
    WindowHandle MainWindow() override;
    ScreenPoint CursorPosition() override;
    void SetForegroundWindow(WindowHandle window) override;
    void TrackPopupMenu(const TrayMenu& menu, ScreenPoint at, WindowHandle owner) override;
    void PostCommand(WindowHandle window, unsigned command) override;
    void MenuDefaultChanged(const NotifyIconData& record, const TrayMenu& menu) override;
    bool TrayIconShown() override;
    void MinimizeWindow(WindowHandle window) override;
    bool MinimizeAnimationEnabled() override;
    void HideWindow(WindowHandle window, std::optional<ScreenRect> animateTo) override;
    void RestoreWindow(WindowHandle window, std::optional<ScreenRect> animateFrom) override;
    std::optional<ScreenRect> IconRect() override;
    std::optional<AppBarPosition> TaskbarPosition() override;
    ScreenRect WorkArea() override;

Q_SIGNALS:
    // A command from the tray (a menu pick or the default command) for a window.
    void commandPosted(QWidget* window, unsigned command);
    // An icon's callback message for a window that is one of the application's
    // widgets rather than the tray's own message window.
    void trayMessage(QWidget* window, unsigned message, quintptr first, qintptr second);
    // No tray host shows our icon any more (it went away, or dropped the icon):
    // windows hidden into the tray must come back.
    void trayIconLost();

private:
    using IconKey = std::pair<std::uintptr_t, unsigned>;  // (hWnd, uID)
    struct IconSlot {
        std::unique_ptr<NotifyIcon> icon;
        NotifyIconData record;
        std::uintptr_t notifyKey = 0;
        WindowHandle menuOwner = WindowHandle::None;
    };

    IconSlot* FindSlot(const NotifyIconData& record);
    void ApplyFields(IconSlot& slot, const NotifyIconData& record, bool adding);
    bool ShowBalloon(IconSlot& slot, const NotifyIconData& record);
    void OnIconMouse(std::uintptr_t notifyKey, unsigned mouseMessage);
    void OnExportedMenuAboutToShow(std::uintptr_t notifyKey);
    void OnExportedCommand(std::uintptr_t notifyKey, unsigned command);
    void OnHostAppeared();
    void OnHostsChanged();
    void OnWorkAreaChanged();
    void WatchScreen(QScreen* screen);
    IconSlot* SlotByNotifyKey(std::uintptr_t notifyKey);
    // Runs a call into the tray's sinks now, or after the open popup menu closes.
    void Deliver(std::function<void()> call);

    WindowRegistry m_windows;
    DesktopNotifier m_notifier;
    TrayHostWatcher m_hosts;
    std::map<IconKey, IconSlot> m_icons;
    std::vector<QIcon> m_images;  // IconHandle n is m_images[n - 1]
    QPointer<QWidget> m_mainWindow;
    std::uintptr_t m_nextNotifyKey = 1;
    int m_popupDepth = 0;
    std::optional<std::uintptr_t> m_exportingFor;  // set while a host asks for the exported menu
    std::vector<std::function<void()>> m_deferred;
    QTimer m_restartCoalesce;
    bool m_iconShown = false;  // as last seen by OnHostsChanged
};

}  // namespace velmora
