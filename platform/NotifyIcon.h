#pragma once
#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include <QSystemTrayIcon>

#include "tray/TrayMenu.h"

namespace velmora {

class DBusMenuExporter;
class StatusNotifierItem;
class TrayHostWatcher;

// One notification icon of ours on the desktop: our own StatusNotifierItem with
// its exported menu where a StatusNotifierWatcher with a host runs, Qt's
// QSystemTrayIcon on an XEmbed tray otherwise.
//
// The kind is picked once, when the icon first meets a host; until a tray host
// runs the icon is held here and appears as soon as one starts. A new watcher
// later gets the same item registered again.
//
// Tooltip changes are coalesced: the newest text reaches the host on the next
// turn of the event loop, and only when it differs from the last one sent.
class NotifyIcon : public QObject {
    Q_OBJECT
public:
    enum class Protocol { None, StatusNotifierItem, XEmbed };

    NotifyIcon(TrayHostWatcher& hosts, unsigned menuId, QObject* parent = nullptr);
    ~NotifyIcon() override;
    NotifyIcon(const NotifyIcon&) = delete;
    NotifyIcon& operator=(const NotifyIcon&) = delete;

    // The icon's image; a host hears of it only when it is another image.
    void SetImage(const QIcon& image);
    // The new tooltip; sent to the host on the next event-loop turn if it changed.
    void SetToolTip(const QString& text);
    // Hidden: held, not shown. Showing again takes a Refresh().
    void SetHidden(bool hidden);
    bool Hidden() const { return m_hidden; }
    // Makes the icon appear when a host runs and it is not hidden (again):
    // after a host restart a shown icon registers with the new host.
    void Refresh();
    // Takes the icon off the desktop for good.
    void Remove();
    // The few words beside the icon, where the host shows an item's label.
    void SetLabel(const QString& label);
    // The menu a StatusNotifierItem host draws, default marked; kept for an
    // icon that reaches a host later.
    void SetMenu(const TrayMenu& menu);
    // A host draws the menu itself (StatusNotifierItem): SetMenu is what it shows.
    bool HostDrawsMenu() const { return m_menuExporter != nullptr; }

    // Qt's own balloon beside an XEmbed icon (where no notification server runs).
    // An icon still waiting for its host shows it once it is on an XEmbed tray.
    // False when the icon is on a host but not on XEmbed.
    bool ShowQtBalloon(const QString& title, const QString& text, unsigned kind, int timeoutMs);

    Protocol ProtocolInUse() const { return m_protocol; }
    bool OnHost() const;
    // The icon's screen rectangle when the host tells it; empty otherwise.
    QRect Geometry() const;
    // How many tooltip texts reached the tray host so far.
    int ToolTipPushes() const { return m_tooltipPushes; }

Q_SIGNALS:
    // A mouse message of the icon: WM_RBUTTONUP (517) for the right button or the
    // host's ContextMenu request; WM_LBUTTONDBLCLK (515) for a double-click or the
    // host's Activate request.
    void mouseMessage(unsigned message);
    // The host is about to show the exported menu.
    void exportedMenuAboutToShow();
    // The user picked a command in the exported menu.
    void exportedCommand(unsigned command);
    // The host handed over the activation token for the click it is about to tell of.
    void activationTokenProvided(const QString& token);
    // The host told of a click or scroll that means nothing here (the middle button, say).
    void hostCallIgnored();

private:
    struct QtBalloon {
        QString title;
        QString text;
        unsigned kind = 0;
        int timeoutMs = 0;
    };
    void Materialize();
    void MaterializeItem();
    void MaterializeQtIcon();
    void PushToolTip();
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

    TrayHostWatcher& m_hosts;
    unsigned m_menuId;
    std::optional<TrayMenu> m_menu;  // the latest menu given; else the menu resource
    // Asked for before the icon reached a host, or while the tray embeds it.
    std::optional<QtBalloon> m_waitingBalloon;
    QIcon m_image;
    QString m_tip;
    QString m_label;
    QString m_pushedTip;
    bool m_hidden = false;
    bool m_removed = false;
    Protocol m_protocol = Protocol::None;
    int m_tooltipPushes = 0;
    QTimer m_tipTimer;
    QTimer m_balloonTimer;  // single shot: a Qt balloon waits for the icon's embedding
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;  // on XEmbed
    std::unique_ptr<StatusNotifierItem> m_item;   // on StatusNotifierItem, with its menu:
    std::unique_ptr<DBusMenuExporter> m_menuExporter;
    unsigned m_registeredWatcher = 0;  // the watcher (by its start) the item was last registered with
};

}  // namespace velmora
