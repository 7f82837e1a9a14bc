#pragma once
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/DesktopNotifier.h"
#include "platform/TrayHostWatcher.h"
#include "platform/WindowActivation.h"
#include "tray/ITrayShell.h"

class QScreen;
class QWidget;

namespace velmora {

class NotifyIcon;

// The tray's desktop on Linux, with Qt 6 and D-Bus: the icon (our own
// StatusNotifierItem where a watcher with a host runs, Qt's XEmbed icon
// otherwise), balloons as freedesktop notifications, our own popup menu or the
// menu exported to a StatusNotifierItem host, hiding and restoring the main
// window. Tray hosts are followed by their own notices (TrayHostWatcher).
//
// Needs a QApplication; lives on its thread. Commands for the main window come
// out of commandPosted, one event-loop turn after they were posted.
class QtTrayShell : public QObject, public ITrayShell {
    Q_OBJECT
public:
    // activator: how a window is brought to the front (by default through Qt).
    explicit QtTrayShell(WindowActivation::Activator activator = {}, QObject* parent = nullptr);
    ~QtTrayShell() override;
    QtTrayShell(const QtTrayShell&) = delete;
    QtTrayShell& operator=(const QtTrayShell&) = delete;

    // ---- For the application

    // The window that the tray hides, restores and minimises, and that is
    // brought forward before our popup menu.
    void SetMainWindow(QWidget* window);
    // The handle that stands for an icon image in the icon record.
    IconHandle IconOf(const QIcon& icon);

    // ---- For diagnostics and tests

    // The icon, or null when none is held.
    NotifyIcon* Icon() const { return m_icon.get(); }
    // The tray hosts of the session, as followed for the icon.
    const TrayHostWatcher& Hosts() const { return m_hosts; }
    // Tooltip texts that reached the tray host.
    int ToolTipPushes() const;
    // Brings the main window to the front, with the token a tray host handed over.
    WindowActivation& Activation() { return m_activation; }

    // ---- ITrayShell

    bool NotifyIconsAvailable() override;
    bool BalloonsAvailable() override;
    void Listen(ITrayEvents* events) override { m_events = events; }
    bool AddNotifyIcon(const NotifyIconData& record) override;
    bool ModifyNotifyIcon(const NotifyIconData& record) override;
    bool DeleteNotifyIcon(const NotifyIconData& record) override;
    bool TrayIconShown() override;
    void AskTrayIconShown(std::function<void(bool)> answer) override;
    void SetIconLabel(std::string_view label) override;
    void SetHostMenu(const TrayMenu& menu) override;
    void PopUpMenu(const TrayMenu& menu) override;
    void PostCommand(unsigned command) override;
    void HideWindow(std::optional<ScreenRect> animateTo) override;
    void RestoreWindow(std::optional<ScreenRect> animateFrom) override;
    void MinimizeWindow() override;
    bool MinimizeAnimationEnabled() override;
    DesktopGeometry Geometry() override;

Q_SIGNALS:
    // A command from the tray (a menu pick or the default command) for the main window.
    void commandPosted(unsigned command);
    // No tray host shows our icon any more (it went away, or dropped the icon):
    // a window hidden into the tray must come back.
    void trayIconLost();
    // A tray host now shows our icon where none did (a watcher registered the
    // item, or a tray manager holds it): a window can hide into the tray.
    void trayIconShown();

private:
    void ApplyFields(const NotifyIconData& record, bool adding);
    bool ShowBalloon(const NotifyIconData& record);
    void OnIconMouse(unsigned mouseMessage);
    // The activation token of a host's call goes once the call has been dealt with.
    void DropTokenOnceHandled();
    void OnExportedMenuAboutToShow();
    void OnHostAppeared();
    void OnHostsChanged();
    // Compares whether a host shows the icon with what was last seen, and says so.
    void UpdateIconShown();
    void OnWorkAreaChanged();
    void WatchScreen(QScreen* screen);
    // Tells the listener now, or after our open popup menu has closed.
    void Deliver(std::function<void(ITrayEvents&)> call);

    DesktopNotifier m_notifier;
    TrayHostWatcher m_hosts;
    WindowActivation m_activation;
    ITrayEvents* m_events = nullptr;
    std::unique_ptr<NotifyIcon> m_icon;
    std::vector<QIcon> m_images;  // IconHandle n is m_images[n - 1]
    QString m_label;              // beside the icon, for an icon made later too
    QPointer<QWidget> m_mainWindow;
    int m_popupDepth = 0;
    // The last popup menu, kept until the next one: Qt's Wayland client may
    // still be handing a just-closed window its last frame on another thread,
    // and a window destroyed the moment it closes can be freed under it.
    std::unique_ptr<QMenu> m_closedPopup;
    bool m_exporting = false;  // a host is about to draw the exported menu
    std::vector<std::function<void(ITrayEvents&)>> m_deferred;
    QTimer m_restartCoalesce;
    bool m_iconShown = false;  // as last seen by OnHostsChanged
    unsigned m_restores = 0;   // RestoreWindow calls: a later one drops a Minimize's pending answer
};

}  // namespace velmora
