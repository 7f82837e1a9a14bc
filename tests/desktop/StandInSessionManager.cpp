/*
 * Keeps a table of cookies and their flags that bus clients fill and empty through the exported
 * slots, each change announced by a signal. The object is exported for its whole life, while Start
 * and Stop move only the name.
 */
#include "tests/desktop/StandInSessionManager.h"

namespace velmora::testdesktop {

namespace {
const QString kService = QStringLiteral("org.gnome.SessionManager");

QDBusObjectPath InhibitorPath(uint cookie) {
    return QDBusObjectPath(QStringLiteral("/org/gnome/SessionManager/Inhibitor%1").arg(cookie));
}
}  // namespace

StandInSessionManager::StandInSessionManager()
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("velmora-stand-in-gsm"))) {
    qRegisterMetaType<QDBusObjectPath>();
    m_bus.registerObject(QStringLiteral("/org/gnome/SessionManager"), this,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
}

// m_bus still holds a reference to the connection here, so the name is released explicitly.
StandInSessionManager::~StandInSessionManager() {
    m_bus.unregisterObject(QStringLiteral("/org/gnome/SessionManager"));
    Stop();
    QDBusConnection::disconnectFromBus(QStringLiteral("velmora-stand-in-gsm"));
}

bool StandInSessionManager::Start() { return m_bus.registerService(kService); }

void StandInSessionManager::Stop() { m_bus.unregisterService(kService); }

uint StandInSessionManager::Inhibit(const QString&, uint, const QString&, uint flags) {
    const uint cookie = m_next++;
    m_flags.insert(cookie, flags);
    Q_EMIT InhibitorAdded(InhibitorPath(cookie));
    return cookie;
}

// An unknown or already removed cookie changes nothing and sends no signal.
void StandInSessionManager::Uninhibit(uint cookie) {
    if (m_flags.remove(cookie) > 0) {
        Q_EMIT InhibitorRemoved(InhibitorPath(cookie));
    }
}

// One shared bit is enough: held flags 12 match a query for 8, but not for 3; a query for 0 is
// false.
bool StandInSessionManager::IsInhibited(uint flags) const {
    for (const uint held : m_flags) {
        if ((held & flags) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace velmora::testdesktop
