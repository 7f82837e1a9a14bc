// The full-screen watch on X11: xfwm4 manages windows of other programs
// (xmessage) and of this one; they are made full screen as a pager asks it
// (_NET_WM_STATE client messages) and focused as a taskbar does (xdotool).
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/quiet/FullScreenWatch.h"
#include "tests/desktop/FullScreenWaits.h"
#include "tests/desktop/ProgramInFolder.h"
#include "tests/desktop/WaitFor.h"
#include "tests/desktop/WindowManager.h"

namespace velmora::testdesktop {
namespace {

// This is Qt's own connection, which Qt owns, so callers must not close it. Sharing it matters to
// EventMask(): X11 keeps masks per client, and this way the test sees the masks of the same client
// as Qt. Null when Qt does not run on X11.
xcb_connection_t* QtConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Takes the first screen of the display.
xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The 0 asks the server to create the atom if nobody has used the name yet, so None is returned
// only when the request fails. The reply is allocated with malloc by xcb, hence free as the
// deleter.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// your_event_mask is what this connection selected on the window, not the union over all clients,
// so the window manager's interest does not show. A failed request, as for a window that is gone,
// gives 0 as well.
std::uint32_t EventMask(xcb_connection_t* c, xcb_window_t window) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    return reply ? reply->your_event_mask : 0;
}

// A window without the property makes xprop print a line that lacks the atom's name, so that reads
// as not full screen.
bool StateHoldsFullScreen(const QString& window) {
    return RunTool(QStringLiteral("xprop"), {"-id", window, "_NET_WM_STATE"})
        .out.contains(QLatin1String("_NET_WM_STATE_FULLSCREEN"));
}

// Asks the window manager to put the window into full screen or out of it, as
// a pager does, and waits until it has.
bool SetFullScreen(const QString& window, bool on) {
    xcb_connection_t* c = QtConnection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // Base 0 lets the prefix decide: plain digits, as xdotool prints them, are decimal, and an id
    // with 0x is hexadecimal.
    message.window = window.toUInt(nullptr, 0);
    message.type = Atom(c, "_NET_WM_STATE");
    message.data.data32[0] = on ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    // The slot after this one stays 0 from the initialisation, which means that no second state is
    // to be changed along with it.
    message.data.data32[1] = Atom(c, "_NET_WM_STATE_FULLSCREEN");
    message.data.data32[3] = 2;  // asked by a pager, on the user's behalf
    // Sent to the root with the substructure masks because the window manager listens there. It
    // names the window in the message; sending it to the window itself would reach the program,
    // not the manager.
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests. Without the flush the message could stay in this process while the
    // wait below watches the window through xprop, a separate client.
    xcb_flush(c);
    // The message is only a request, so success is judged by the state that the window then
    // carries. It returns true at once when the window is already as wanted.
    return WaitFor([&] { return StateHoldsFullScreen(window) == on; });
}

// With --sync xdotool returns once the window is active, so the next step can rely on the focus.
bool Activate(const QString& window) {
    return RunTool(QStringLiteral("xdotool"), {"windowactivate", "--sync", window}).exitCode == 0;
}

// A window of another program, for as long as the object lives.
class OtherWindow {
public:
    // The title is given twice: as the window's title, by which Id() finds it, and as the message
    // to show. start() does not wait for the window; Id() does.
    explicit OtherWindow(const QString& title) : m_title(title) {
        m_process.start(QStringLiteral("xmessage"), {"-title", title, title});
    }
    ~OtherWindow() { Close(); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    // Its window, once the window manager shows it.
    QString Id() {
        // The id is kept after the first find, so later calls need no search and do not depend on
        // the window being visible. An empty result is not kept as an answer: the next call
        // searches again.
        if (m_id.isEmpty()) {
            // The name is a regular expression, anchored so that a window whose title only
            // contains this one is not taken.
            const auto found = Lines(
                RunTool(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^" + m_title + "$"}).out);
            // value(0) gives an empty string when nothing was found, which the tests check before
            // they use the id.
            m_id = found.value(0);
        }
        return m_id;
    }
    void Close() {
        // The test may close the window itself and the destructor then calls this again; the
        // second call finds the process ended and does nothing. Waiting after the kill reaps the
        // process before QProcess is destroyed.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

private:
    QString m_title;
    QString m_id;
    QProcess m_process;
};

// Each test gets a new fixture object and with it a window manager of its own, while the
// QApplication is shared by the suite.
class FullScreenOnX11 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static because QApplication refers to these for as long as it lives.
        static int argc = 1;
        static char name[] = "fullscreen_x11_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    // A fatal failure in SetUp() makes gtest skip the test body, so no test runs on a screen
    // without its window manager.
    void SetUp() override { ASSERT_TRUE(m_wm.Ready()) << "xfwm4 did not take the screen"; }

    WindowManager m_wm;
    static std::unique_ptr<QApplication> s_app;
};
std::unique_ptr<QApplication> FullScreenOnX11::s_app;

TEST_F(FullScreenOnX11, FollowsTheFocusedWindowInAndOutOfFullScreen) {
    OtherWindow a(QStringLiteral("velmora-fs-a"));
    OtherWindow b(QStringLiteral("velmora-fs-b"));
    // Id() waits for the windows to appear, so both are mapped before the watch starts and before
    // the first step moves the focus.
    ASSERT_FALSE(a.Id().isEmpty());
    ASSERT_FALSE(b.Id().isEmpty());

    FullScreenWatch watch;
    // Checked straight after construction: on X11 the mechanism is expected at once, without the
    // wait that the sway test makes.
    EXPECT_EQ(watch.Mechanism(), QLatin1String("x11"));

    struct Step {
        const char* name;
        std::function<bool()> act;
        bool active;
    };
    // Each step starts from the state the one before it left. The step with the unfocused window
    // also checks that b carries no full-screen state, so a true there could only come from
    // looking at the wrong window. After a closes, the last step activates b itself and does not
    // depend on where the window manager puts the focus.
    const Step steps[] = {
        {"a normal window has the focus", [&] { return Activate(a.Id()); }, false},
        {"it goes full screen", [&] { return SetFullScreen(a.Id(), true); }, true},
        {"it leaves full screen", [&] { return SetFullScreen(a.Id(), false); }, false},
        {"it goes full screen again", [&] { return SetFullScreen(a.Id(), true); }, true},
        {"the focus moves to a normal window", [&] { return Activate(b.Id()); }, false},
        {"the unfocused one leaves full screen", [&] { return SetFullScreen(a.Id(), false); }, false},
        {"the unfocused one goes full screen: the focused one is still normal",
         [&] { return SetFullScreen(a.Id(), true) && !StateHoldsFullScreen(b.Id()); }, false},
        {"the focus returns to the full-screen window", [&] { return Activate(a.Id()); }, true},
        {"the focused full-screen window closes", [&] {
             a.Close();
             return true;
         },
         false},
        {"the one left goes full screen", [&] { return Activate(b.Id()) && SetFullScreen(b.Id(), true); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Stops the test, as the following steps would start from a wrong state.
        ASSERT_TRUE(step.act()) << "the desktop did not do it";
        EXPECT_TRUE(StaysAt(watch, step.active)) << "says " << watch.Active();
    }
}

TEST_F(FullScreenOnX11, KnowsAtOnceWhenAFullScreenWindowAlreadyHasTheFocus) {
    OtherWindow a(QStringLiteral("velmora-fs-first"));
    ASSERT_FALSE(a.Id().isEmpty());
    ASSERT_TRUE(Activate(a.Id()));
    ASSERT_TRUE(SetFullScreen(a.Id(), true));

    // Built last on purpose of the case: focus and state are in place already, so no event will
    // report them, and both checks below run without a wait.
    FullScreenWatch watch;
    EXPECT_EQ(watch.Mechanism(), QLatin1String("x11"));
    EXPECT_TRUE(watch.Active());
}

// Our own windows have event masks Qt set and relies on (X11 keeps one mask
// per client and window): following them, and leaving them, keeps Qt's.
TEST_F(FullScreenOnX11, OwnWindowsCountAndKeepTheirEventMasks) {
    xcb_connection_t* c = QtConnection();
    ASSERT_NE(c, nullptr);
    QWidget own;
    own.setWindowTitle(QStringLiteral("velmora-fs-own"));
    own.resize(200, 100);
    own.show();
    const QString ownId = QString::number(own.winId());
    ASSERT_TRUE(WaitFor([&] { return ShownNormally(ownId); })) << Described(ownId).toStdString();
    // Both masks are read once the window is shown and before a watch exists, so they hold Qt's
    // selection alone and serve as the baseline for the comparisons below.
    const std::uint32_t ownMask = EventMask(c, static_cast<xcb_window_t>(own.winId()));
    const std::uint32_t rootMask = EventMask(c, Root(c));
    OtherWindow other(QStringLiteral("velmora-fs-other"));
    ASSERT_FALSE(other.Id().isEmpty());

    {
        // The inner block ends the watch's life before the last checks, which look at what its
        // destructor leaves behind.
        FullScreenWatch watch;
        ASSERT_TRUE(Activate(ownId));
        own.showFullScreen();
        EXPECT_TRUE(StaysAt(watch, true));
        own.showNormal();
        EXPECT_TRUE(StaysAt(watch, false));
        own.showFullScreen();
        EXPECT_TRUE(StaysAt(watch, true));
        ASSERT_TRUE(Activate(other.Id()));
        EXPECT_TRUE(StaysAt(watch, false));
        // The watch listens on the other program's window now, and only there.
        EXPECT_NE(EventMask(c, other.Id().toUInt(nullptr, 0)) & XCB_EVENT_MASK_PROPERTY_CHANGE, 0U);
        // The focus has left this window, so its mask must equal the baseline exactly: a bit left
        // over fails as much as one of Qt's lost.
        EXPECT_EQ(EventMask(c, static_cast<xcb_window_t>(own.winId())), ownMask);
    }
    // Gone: it takes back what it added and nothing else.
    EXPECT_EQ(EventMask(c, other.Id().toUInt(nullptr, 0)), 0U);
    EXPECT_EQ(EventMask(c, static_cast<xcb_window_t>(own.winId())), ownMask);
    // Only bits of the baseline are compared. The root's mask may have gained bits, but none that
    // Qt had selected may be missing.
    EXPECT_EQ(EventMask(c, Root(c)) & rootMask, rootMask);
}

}  // namespace
}  // namespace velmora::testdesktop
