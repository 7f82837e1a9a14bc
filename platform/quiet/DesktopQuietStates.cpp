/*
 * Turns the quiet options into live watches and merges what they report into one snapshot.
 * Follow() creates or destroys one watch per option through Keep(), and Now() reads those that
 * exist. A change in a watch is passed on as changed(), which carries no value, so a listener
 * calls Now() to learn the state.
 */
#include "platform/quiet/DesktopQuietStates.h"

#include <QDBusConnection>

#include "platform/quiet/DoNotDisturbWatch.h"
#include "platform/quiet/FullScreenWatch.h"
#include "platform/quiet/ScreenLockWatch.h"

namespace velmora {

namespace {

// Makes or drops one watch as `wanted` says; a new one tells its changes to `states`.
template <typename Watch, typename Make>
void Keep(std::unique_ptr<Watch>& watch, bool wanted, DesktopQuietStates* states, Make make) {
    // Calling Follow() again with the same options keeps the existing watch, along with what it
    // has already learned.
    if (wanted == (watch != nullptr)) {
        return;
    }
    const bool wasOn = watch != nullptr;
    if (wanted) {
        watch = make();
        QObject::connect(watch.get(), &Watch::changed, states, &DesktopQuietStates::changed);
    } else {
        watch.reset();
    }
    // Emitted after the reset, so a slot that calls Now() already finds the watch gone.
    if (wasOn) {
        // A state no longer listened to reads as false from now on.
        Q_EMIT states->changed();
    }
}

}  // namespace

DesktopQuietStates::DesktopQuietStates(QObject* parent) : QObject(parent) {}

// Defined here because the unique_ptr members need the complete watch types to delete them, and
// the header only declares those.
DesktopQuietStates::~DesktopQuietStates() = default;

void DesktopQuietStates::Follow(const ChimeOptions& options) {
    Keep(m_lock, options.quietWhenLocked, this, [] {
        return std::make_unique<ScreenLockWatch>(QDBusConnection::sessionBus(), QDBusConnection::systemBus());
    });
    Keep(m_doNotDisturb, options.quietInDoNotDisturb, this,
         [] { return std::make_unique<DoNotDisturbWatch>(QDBusConnection::sessionBus()); });
    Keep(m_fullScreen, options.quietInFullScreen, this, [] { return std::make_unique<FullScreenWatch>(); });
}

DesktopQuiet DesktopQuietStates::Now() const {
    DesktopQuiet now;
    now.screenLocked = m_lock != nullptr && m_lock->Locked();
    now.doNotDisturb = m_doNotDisturb != nullptr && m_doNotDisturb->Active();
    now.fullScreen = m_fullScreen != nullptr && m_fullScreen->Active();
    return now;
}

}  // namespace velmora
