// The full-screen watch where GNOME Shell on Wayland tells nothing about
// windows: GNOME's session manager's idle inhibitors, from a stand-in session
// manager on the headless desktop's private bus that applications inhibit and
// uninhibit, and that quits and comes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <functional>
#include <memory>

#include "platform/quiet/FullScreenWatch.h"
#include "tests/desktop/FullScreenWaits.h"
#include "tests/desktop/StandInSessionManager.h"
#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {
namespace {

const QString kInhibitors = QStringLiteral("gnome-idle-inhibitor");

// GsmInhibitorFlag
constexpr uint kLogout = 1;
constexpr uint kSuspend = 4;
constexpr uint kIdle = 8;

FullScreenSession GnomeWaylandSession() {
    FullScreenSession session;
    session.wayland = true;
    session.bus = QDBusConnection::sessionBus();
    return session;
}

class IdleInhibitors : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "fullscreen_inhibitor_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    StandInSessionManager m_session;
    static std::unique_ptr<QApplication> s_app;
};
std::unique_ptr<QApplication> IdleInhibitors::s_app;

TEST_F(IdleInhibitors, AnIdleInhibitorCountsAndOthersDoNot) {
    ASSERT_TRUE(m_session.Start());
    FullScreenWatch watch(GnomeWaylandSession());
    ASSERT_TRUE(MechanismBecomes(watch, kInhibitors));
    EXPECT_FALSE(watch.Active());

    uint logout = 0;
    uint playing = 0;
    uint presenting = 0;
    struct Step {
        const char* name;
        std::function<void()> act;
        bool active;
    };
    const Step steps[] = {
        {"an editor keeps the session from logging out", [&] { logout = m_session.Inhibit("editor", 0, "unsaved", kLogout); }, false},
        {"a player keeps it from going idle (and from suspending)",
         [&] { playing = m_session.Inhibit("player", 0, "playing", kSuspend | kIdle); }, true},
        {"a presentation too", [&] { presenting = m_session.Inhibit("slides", 0, "presenting", kIdle); }, true},
        {"the player stops; the presentation still inhibits", [&] { m_session.Uninhibit(playing); }, true},
        {"the presentation ends", [&] { m_session.Uninhibit(presenting); }, false},
        {"the editor's inhibitor goes", [&] { m_session.Uninhibit(logout); }, false},
        {"a player inhibits idle again", [&] { playing = m_session.Inhibit("player", 0, "playing", kIdle); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_TRUE(StaysAt(watch, step.active)) << "says " << watch.Active();
    }

    // The session manager quits: it tells nothing any more.
    m_session.Stop();
    EXPECT_TRUE(Becomes(watch, false));
    EXPECT_TRUE(MechanismBecomes(watch, QString()));
    // It comes back with the player's inhibitor held.
    ASSERT_TRUE(m_session.Start());
    EXPECT_TRUE(MechanismBecomes(watch, kInhibitors));
    EXPECT_TRUE(Becomes(watch, true));
}

TEST_F(IdleInhibitors, KnowsAnInhibitorHeldBeforeItStarted) {
    ASSERT_TRUE(m_session.Start());
    m_session.Inhibit("player", 0, "playing", kIdle);
    FullScreenWatch watch(GnomeWaylandSession());
    EXPECT_TRUE(Becomes(watch, true));
    EXPECT_EQ(watch.Mechanism(), kInhibitors);
}

TEST_F(IdleInhibitors, WithoutASessionManagerItTellsNothing) {
    FullScreenWatch watch(GnomeWaylandSession());
    Settle(500);
    EXPECT_TRUE(watch.Mechanism().isEmpty());
    EXPECT_FALSE(watch.Active());
    // One that starts later is heard.
    ASSERT_TRUE(m_session.Start());
    m_session.Inhibit("player", 0, "playing", kIdle);
    EXPECT_TRUE(Becomes(watch, true));
    EXPECT_EQ(watch.Mechanism(), kInhibitors);
}

// On X11 the windows themselves tell, even with GNOME's session manager on the
// bus (GNOME on X11): an inhibitor is not taken for a full-screen window.
TEST_F(IdleInhibitors, AnX11SessionWatchesWindowsInstead) {
    ASSERT_TRUE(m_session.Start());
    m_session.Inhibit("player", 0, "playing", kIdle);
    FullScreenWatch watch;
    EXPECT_EQ(watch.Mechanism(), QLatin1String("x11"));
    EXPECT_TRUE(StaysAt(watch, false));
}

}  // namespace
}  // namespace velmora::testdesktop
