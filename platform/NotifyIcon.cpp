#include "platform/NotifyIcon.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <QMenu>

#include "platform/TrayHostWatcher.h"
#include "platform/TrayMenuBuilder.h"
#include "tray/TrayMenu.h"
#include "tray/TrayMessages.h"

namespace velmora {

namespace {

// On XEmbed Qt shows the icon in a top-level widget of its own, made when show()
// finds a tray manager; on StatusNotifierItem there is no such widget.
bool IsXEmbedIconWidget(const QWidget* w) {
    return QLatin1String(w->metaObject()->className()) == QLatin1String("QSystemTrayIconSys");
}
int XEmbedIconWidgets() {
    const QWidgetList widgets = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(widgets.begin(), widgets.end(), IsXEmbedIconWidget));
}

// The widget of our XEmbed icon; null when there is none.
const QWidget* XEmbedIconWidget() {
    const QWidgetList widgets = QApplication::topLevelWidgets();
    const auto it = std::find_if(widgets.begin(), widgets.end(), IsXEmbedIconWidget);
    return it != widgets.end() ? *it : nullptr;
}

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
}

void NotifyIcon::SetToolTip(const QString& text) {
    m_tip = text;
    if (m_trayIcon && !m_tipTimer.isActive()) {
        m_tipTimer.start();
    }
}

void NotifyIcon::SetLabel(const QString& label) { m_label = label; }

void NotifyIcon::SetHidden(bool hidden) {
    m_hidden = hidden;
    if (m_trayIcon && hidden) {
        m_trayIcon->hide();
    }
}

void NotifyIcon::Refresh() {
    if (m_removed || m_hidden) {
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
    if (m_exportedMenu) {
        UpdateExportedMenu(*m_exportedMenu, menu);
    }
}

void NotifyIcon::Remove() {
    m_removed = true;
    m_tipTimer.stop();
    if (m_trayIcon) {
        m_trayIcon->hide();
        m_trayIcon->setContextMenu(nullptr);
    }
    m_trayIcon.reset();
    m_exportedMenu.reset();
}

void NotifyIcon::Materialize() {
    if (!m_hosts.ReadyForIcon()) {
        // Held until a host runs (TrayHostWatcher tells the shell). Qt asks a
        // StatusNotifierWatcher synchronously as it makes its first icon, so
        // not while one holds its name without answering us.
        return;
    }
    // The same test Qt makes; Qt's answer is read off the bus after show().
    const bool expectSni = m_hosts.StatusNotifierHostPresent();
    m_trayIcon = std::make_unique<QSystemTrayIcon>(m_image);
    m_trayIcon->setToolTip(m_tip);
    m_pushedTip = m_tip;
    ++m_tooltipPushes;
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this, &NotifyIcon::OnActivated);
    if (expectSni) {
        // Set before show() so that the host finds the menu with the item.
        m_exportedMenu = std::make_unique<QMenu>();
        if (const std::optional<TrayMenu> menu = m_menu ? m_menu : TrayMenu::Load(m_menuId)) {
            UpdateExportedMenu(*m_exportedMenu, *menu);
        }
        connect(m_exportedMenu.get(), &QMenu::aboutToShow, this, &NotifyIcon::exportedMenuAboutToShow);
        connect(m_exportedMenu.get(), &QMenu::triggered, this,
                [this](QAction* action) {
                    if (const unsigned command = CommandOfAction(action); command != 0) {
                        Q_EMIT exportedCommand(command);
                    }
                });
        m_trayIcon->setContextMenu(m_exportedMenu.get());
    }
    const int xembedWidgets = XEmbedIconWidgets();
    m_trayIcon->show();
    m_protocol = expectSni && XEmbedIconWidgets() == xembedWidgets ? Protocol::StatusNotifierItem
                                                                    : Protocol::XEmbed;
    if (m_protocol != Protocol::StatusNotifierItem && m_exportedMenu) {
        // Qt took XEmbed after all: there it would pop this menu up itself.
        m_trayIcon->setContextMenu(nullptr);
        m_exportedMenu.reset();
    }
    if (const std::optional<QtBalloon> balloon = std::exchange(m_waitingBalloon, std::nullopt)) {
        ShowQtBalloon(balloon->title, balloon->text, balloon->kind, balloon->timeoutMs);
    }
}

void NotifyIcon::PushToolTip() {
    if (!m_trayIcon || m_tip == m_pushedTip) {
        return;
    }
    m_trayIcon->setToolTip(m_tip);
    m_pushedTip = m_tip;
    ++m_tooltipPushes;
}

void NotifyIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Context:
            // Our menu runs its own loop until it closes: a host that asked for it
            // over D-Bus (ContextMenu) gets its answer first.
            QMetaObject::invokeMethod(this, [this] { Q_EMIT mouseMessage(WM_RBUTTONUP); }, Qt::QueuedConnection);
            break;
        case QSystemTrayIcon::DoubleClick:
            Q_EMIT mouseMessage(WM_LBUTTONDBLCLK);
            break;
        case QSystemTrayIcon::Trigger:
            // A StatusNotifierItem host has no double-click: its Activate (the
            // user's click on the item) is the deliberate activation. On XEmbed
            // a single click means nothing; the double-click that may follow does.
            if (m_protocol == Protocol::StatusNotifierItem) {
                Q_EMIT mouseMessage(WM_LBUTTONDBLCLK);
            }
            break;
        default:
            break;
    }
}

QRect NotifyIcon::Geometry() const { return m_trayIcon ? m_trayIcon->geometry() : QRect(); }

bool NotifyIcon::ShowQtBalloon(const QString& title, const QString& text, unsigned kind, int timeoutMs) {
    // On StatusNotifierItem Qt would send a desktop notification itself, which
    // needs the notification server that we only come here without.
    if (!m_trayIcon) {
        if (m_removed) {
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
