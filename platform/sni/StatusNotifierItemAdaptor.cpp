#include "platform/sni/StatusNotifierItemAdaptor.h"

#include <QMetaObject>
#include <utility>

#include "platform/sni/StatusNotifierItem.h"

namespace velmora {

namespace {
// Runs what a host's call asks for after the call has returned: queued
// behind the reply, so that a slot which opens a menu (and waits in its
// loop) cannot keep the host waiting. Queued calls run in the order posted.
template <typename F>
void AfterReply(StatusNotifierItem* item, F&& what) {
    QMetaObject::invokeMethod(item, std::forward<F>(what), Qt::QueuedConnection);
}
}  // namespace

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem* item, QString id)
    : QDBusAbstractAdaptor(item), m_item(item), m_id(std::move(id)), m_menu(QStringLiteral("/NO_DBUSMENU")) {
    RegisterSniTypes();
}

void StatusNotifierItemAdaptor::SetTitle(const QString& title) {
    if (title != m_title) {
        m_title = title;
        Q_EMIT NewTitle();
    }
}

void StatusNotifierItemAdaptor::SetIcon(const SniPixmapList& icon) {
    if (icon != m_icon) {
        m_icon = icon;
        Q_EMIT NewIcon();
    }
}

void StatusNotifierItemAdaptor::SetToolTip(const SniToolTip& toolTip) {
    if (toolTip != m_toolTip) {
        m_toolTip = toolTip;
        Q_EMIT NewToolTip();
    }
}

void StatusNotifierItemAdaptor::SetLabel(const QString& label, const QString& guide) {
    if (label != m_label || guide != m_labelGuide) {
        m_label = label;
        m_labelGuide = guide;
        Q_EMIT XAyatanaNewLabel(m_label, m_labelGuide);
    }
}

void StatusNotifierItemAdaptor::SetMenu(const QDBusObjectPath& menu) {
    if (menu != m_menu) {
        m_menu = menu;
        Q_EMIT NewMenu();
    }
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y) {
    AfterReply(m_item, [item = m_item, x, y] { Q_EMIT item->contextMenuRequested(x, y); });
}

void StatusNotifierItemAdaptor::Activate(int x, int y) {
    AfterReply(m_item, [item = m_item, x, y] { Q_EMIT item->activated(x, y); });
}

void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y) {
    AfterReply(m_item, [item = m_item, x, y] { Q_EMIT item->secondaryActivated(x, y); });
}

void StatusNotifierItemAdaptor::XAyatanaSecondaryActivate(uint /*timestamp*/) {
    // Hosts that send this (GNOME's AppIndicator extension) give no position.
    AfterReply(m_item, [item = m_item] { Q_EMIT item->secondaryActivated(0, 0); });
}

void StatusNotifierItemAdaptor::Scroll(int delta, const QString& orientation) {
    const Qt::Orientation way =
        orientation.compare(QLatin1String("horizontal"), Qt::CaseInsensitive) == 0 ? Qt::Horizontal : Qt::Vertical;
    AfterReply(m_item, [item = m_item, delta, way] { Q_EMIT item->scrolled(delta, way); });
}

void StatusNotifierItemAdaptor::ProvideXdgActivationToken(const QString& token) {
    AfterReply(m_item, [item = m_item, token] { Q_EMIT item->activationTokenProvided(token); });
}

}  // namespace velmora
