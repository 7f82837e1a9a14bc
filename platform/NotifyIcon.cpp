#include "platform/NotifyIcon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/TrayHostWatcher.h"
#include "platform/TrayMenuBuilder.h"
#include "platform/sni/DBusMenuExporter.h"
#include "platform/sni/StatusNotifierItem.h"
#include "tray/TrayMenu.h"
#include "tray/TrayMessages.h"

namespace velmora {

namespace {

// On XEmbed Qt shows the icon in a top-level widget of its own, made when show()
// finds a tray manager; on StatusNotifierItem there is no such widget.
bool IsXEmbedIconWidget(const QWidget* w) {
    return QLatin1String(w->metaObject()->className()) == QLatin1String("QSystemTrayIconSys");
}

// The widget of our XEmbed icon; null when there is none.
const QWidget* XEmbedIconWidget() {
    const QWidgetList widgets = QApplication::topLevelWidgets();
    const auto it = std::find_if(widgets.begin(), widgets.end(), IsXEmbedIconWidget);
    return it != widgets.end() ? *it : nullptr;
}

// The item's Id, which hosts may keep their settings for it under, and its title.
constexpr char kItemId[] = "velmora-timer";
constexpr char kItemTitle[] = "Velmora Timer";
// Where the item's menu is exported, on the item's bus connection.
constexpr char kMenuPath[] = "/MenuBar";

// How long a balloon waits for an XEmbed icon that is being embedded.
constexpr int kEmbeddingSettleMs = 300;

QSystemTrayIcon::MessageIcon QtBalloonIcon(unsigned kind) {
    switch (kind & 0xFU) {
        case 1: return QSystemTrayIcon::Information;
        case 2: return QSystemTrayIcon::Warning;
        case 3: return QSystemTrayIcon::Critical;
        default: return QSystemTrayIcon::NoIcon;
    }
}

}  // namespace

NotifyIcon::NotifyIcon(TrayHostWatcher& hosts, unsigned menuId, QObject* parent)
    : QObject(parent), m_hosts(hosts), m_menuId(menuId) {
    m_tipTimer.setSingleShot(true);
    m_tipTimer.setInterval(0);
    connect(&m_tipTimer, &QTimer::timeout, this, &NotifyIcon::PushToolTip);
    m_balloonTimer.setSingleShot(true);
    m_balloonTimer.setInterval(kEmbeddingSettleMs);
    connect(&m_balloonTimer, &QTimer::timeout, this, [this] {
        const std::optional<QtBalloon> balloon = std::exchange(m_waitingBalloon, std::nullopt);
        if (balloon && OnHost()) {
            m_trayIcon->showMessage(balloon->title, balloon->text, QtBalloonIcon(balloon->kind), balloon->timeoutMs);
        }
    });
}

NotifyIcon::~NotifyIcon() { Remove(); }

void NotifyIcon::SetImage(const QIcon& image) {
    if (image.cacheKey() == m_image.cacheKey()) {
        return;  // the same image: nothing for a host to redraw
    }
    m_image = image;
    if (m_trayIcon) {
        m_trayIcon->setIcon(m_image);
    }
    if (m_item) {
        m_item->SetIcon(m_image);
    }
}

void NotifyIcon::SetToolTip(const QString& text) {
    m_tip = text;
    if ((m_trayIcon || m_item) && !m_tipTimer.isActive()) {
        m_tipTimer.start();
    }
}

void NotifyIcon::SetLabel(const QString& label) {
    m_label = label;
    if (m_item) {
        m_item->SetLabel(m_label, QString());
    }
}

bool NotifyIcon::OnHost() const {
    return m_item ? m_item->Shown() : m_trayIcon != nullptr && m_trayIcon->isVisible();
}

void NotifyIcon::SetHidden(bool hidden) {
    m_hidden = hidden;
    if (m_trayIcon && hidden) {
        m_trayIcon->hide();
    }
    if (m_item && hidden) {
        m_item->Hide();
    }
}

void NotifyIcon::Refresh() {
    if (m_removed || m_hidden) {
        return;
    }
    if (m_item) {
        // Shown again, or told to a watcher that came up since; never twice to
        // the same watcher (a host may take that for a new item and reset it).
        if (!m_item->Shown()) {
            m_item->Show();
        } else if (m_hosts.WatcherStarts() != m_registeredWatcher) {
            m_item->Register();
        }
        m_registeredWatcher = m_hosts.WatcherStarts();
        return;
    }
    if (!m_trayIcon) {
        Materialize();
        return;
    }
    if (!m_trayIcon->isVisible()) {
        m_trayIcon->show();
    }
}

void NotifyIcon::SetMenu(const TrayMenu& menu) {
    m_menu = menu;
    if (m_menuExporter) {
        m_menuExporter->SetMenu(menu);
    }
}

void NotifyIcon::Remove() {
    m_removed = true;
    m_tipTimer.stop();
    if (m_trayIcon) {
        m_trayIcon->hide();
    }
    m_trayIcon.reset();
    m_item.reset();
    m_menuExporter.reset();
}

void NotifyIcon::Materialize() {
    if (!m_hosts.ReadyForIcon()) {
        // Held until a host runs (TrayHostWatcher tells the shell). Qt asks a
        // StatusNotifierWatcher synchronously as it makes its first icon, so
        // not while one holds its name without answering us.
        return;
    }
    if (m_hosts.StatusNotifierHostPresent()) {
        MaterializeItem();
    } else {
        MaterializeQtIcon();
    }
    m_pushedTip = m_tip;
    ++m_tooltipPushes;
    if (const std::optional<QtBalloon> balloon = std::exchange(m_waitingBalloon, std::nullopt)) {
        ShowQtBalloon(balloon->title, balloon->text, balloon->kind, balloon->timeoutMs);
    }
}

void NotifyIcon::MaterializeItem() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    m_menuExporter = std::make_unique<DBusMenuExporter>(bus, QString::fromLatin1(kMenuPath));
    if (const std::optional<TrayMenu> menu = m_menu ? m_menu : TrayMenu::Load(m_menuId)) {
        m_menuExporter->SetMenu(*menu);
    }
    m_menuExporter->Export();
    connect(m_menuExporter.get(), &DBusMenuExporter::aboutToShow, this, &NotifyIcon::exportedMenuAboutToShow);
    connect(m_menuExporter.get(), &DBusMenuExporter::commandChosen, this, &NotifyIcon::exportedCommand);

    m_item = std::make_unique<StatusNotifierItem>(bus, QString::fromLatin1(kItemId));
    m_item->SetTitle(QString::fromLatin1(kItemTitle));
    m_item->SetIcon(m_image);
    m_item->SetToolTip(m_tip);
    m_item->SetLabel(m_label, QString());
    // Before Show(): a host takes an item without a menu for one that has none.
    m_item->SetMenuPath(m_menuExporter->Path());
    // A host has no double click: its Activate (the user's click, or double
    // click, on the item) is the deliberate activation. Its ContextMenu asks for
    // our own menu, where it draws none.
    connect(m_item.get(), &StatusNotifierItem::activated, this, [this] { Q_EMIT mouseMessage(WM_LBUTTONDBLCLK); });
    connect(m_item.get(), &StatusNotifierItem::contextMenuRequested, this,
            [this] { Q_EMIT mouseMessage(WM_RBUTTONUP); });
    connect(m_item.get(), &StatusNotifierItem::activationTokenProvided, this,
            &NotifyIcon::activationTokenProvided);
    connect(m_item.get(), &StatusNotifierItem::secondaryActivated, this, &NotifyIcon::hostCallIgnored);
    connect(m_item.get(), &StatusNotifierItem::scrolled, this, &NotifyIcon::hostCallIgnored);
    m_protocol = Protocol::StatusNotifierItem;
    m_item->Show();
    m_registeredWatcher = m_hosts.WatcherStarts();
}

void NotifyIcon::MaterializeQtIcon() {
    m_trayIcon = std::make_unique<QSystemTrayIcon>(m_image);
    m_trayIcon->setToolTip(m_tip);
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this, &NotifyIcon::OnActivated);
    m_trayIcon->show();
    m_protocol = Protocol::XEmbed;
}

void NotifyIcon::PushToolTip() {
    if ((!m_trayIcon && !m_item) || m_tip == m_pushedTip) {
        return;
    }
    if (m_item) {
        m_item->SetToolTip(m_tip);
    } else {
        m_trayIcon->setToolTip(m_tip);
    }
    m_pushedTip = m_tip;
    ++m_tooltipPushes;
}

void NotifyIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Context:
            // Our menu runs its own loop until it closes: the click's own
            // handling is over first.
            QMetaObject::invokeMethod(this, [this] { Q_EMIT mouseMessage(WM_RBUTTONUP); }, Qt::QueuedConnection);
            break;
        case QSystemTrayIcon::DoubleClick:
            Q_EMIT mouseMessage(WM_LBUTTONDBLCLK);
            break;
        // On XEmbed a single click means nothing; the double click that may follow does.
        default:
            break;
    }
}

QRect NotifyIcon::Geometry() const { return m_trayIcon ? m_trayIcon->geometry() : QRect(); }

bool NotifyIcon::ShowQtBalloon(const QString& title, const QString& text, unsigned kind, int timeoutMs) {
    // Only beside an XEmbed icon: a StatusNotifierItem host shows no balloons
    // of its own, and we come here only without a notification server.
    if (!m_trayIcon) {
        if (m_removed || m_item) {
            return false;
        }
        m_waitingBalloon = QtBalloon{title, text, kind, timeoutMs};  // the newest one
        return true;
    }
    if (!OnHost() || m_protocol != Protocol::XEmbed) {
        return false;
    }
    // A balloon shown while the tray manager is still embedding the icon can be
    // lost (Qt drops it as the icon's window changes hands): one asked for before
    // the icon's window is mapped is shown a moment later, once it has settled.
    if (const QWidget* icon = XEmbedIconWidget(); icon != nullptr && !icon->testAttribute(Qt::WA_Mapped)) {
        m_waitingBalloon = QtBalloon{title, text, kind, timeoutMs};
        if (!m_balloonTimer.isActive()) {
            m_balloonTimer.start();
        }
        return true;
    }
    m_trayIcon->showMessage(title, text, QtBalloonIcon(kind), timeoutMs);
    return true;
}

}  // namespace velmora
