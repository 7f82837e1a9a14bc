// The full-screen watch on sway (headless, Wayland): windows of this program
// are made full screen, focused and moved between workspaces with swaymsg, as
// a user's key bindings do; and the reading of sway's tree, case by case.
#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/quiet/FullScreenWatch.h"
#include "platform/quiet/SwayFullScreenSource.h"
#include "tests/desktop/FullScreenWaits.h"
#include "tests/desktop/ProgramInFolder.h"
#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {
namespace {

// swaymsg exits with a non-zero code when sway reports an error for the command, so a step that
// sway refuses is told apart from one the watch misses.
bool Sway(const QString& command) {
    return RunTool(QStringLiteral("swaymsg"), {command}).exitCode == 0;
}

// Looks for the title in the raw JSON text instead of parsing it, so it depends on sway's spacing,
// one blank after the colon. The closing quote is part of the pattern: a longer title that merely
// begins with this one does not match.
bool SwayShows(const QString& title) {
    return RunTool(QStringLiteral("swaymsg"), {"-r", "-t", "get_tree"})
        .out.contains(QStringLiteral("\"name\": \"%1\"").arg(title));
}

// Sway reads the title in the criteria as a regular expression, hence the anchors.
// On("velmora-fs-a", "focus") gives [title="^velmora-fs-a$"] focus, which leaves a window called
// velmora-fs-ab alone.
QString On(const QString& title, const QString& command) {
    return QStringLiteral("[title=\"^%1$\"] %2").arg(title, command);
}

// One QApplication serves all tests of the suite, since Qt allows a single instance at a time. The
// tests own their windows as locals, so these are gone before TearDownTestSuite() ends the
// application.
class FullScreenOnSway : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QApplication keeps references to argc and argv for its whole life, so they are static
        // and not locals of this function.
        static int argc = 1;
        static char name[] = "fullscreen_sway_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QApplication>(argc, argv);
        // Tests close windows while they run. Losing the last one must not make Qt quit, which
        // would end the event loops the waits depend on.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    // A window of ours that sway manages, titled `title`.
    static std::unique_ptr<QWidget> Window(const QString& title) {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(title);
        window->resize(200, 100);
        window->show();
        // Showing is asynchronous on Wayland, so the tree is polled until the title turns up. At
        // the deadline the window is destroyed and the caller gets null, which it has to check.
        return WaitFor([&] { return SwayShows(title); }) ? std::move(window) : nullptr;
    }

    static std::unique_ptr<QApplication> s_app;
};
std::unique_ptr<QApplication> FullScreenOnSway::s_app;

TEST_F(FullScreenOnSway, FollowsTheFocusedWindowAcrossWorkspaces) {
    const QString a = QStringLiteral("velmora-fs-a");
    const QString b = QStringLiteral("velmora-fs-b");
    auto windowA = Window(a);
    auto windowB = Window(b);
    ASSERT_TRUE(windowA && windowB) << "sway shows no window";
    // From here a is on workspace 1 and b on workspace 2, and the steps that switch workspaces
    // count on it.
    ASSERT_TRUE(Sway(On(b, "move to workspace 2")));

    FullScreenWatch watch;
    // The first step waits until sway's source is in use; a step done earlier could be judged by
    // another mechanism or be missed.
    ASSERT_TRUE(MechanismBecomes(watch, QStringLiteral("sway")));

    struct Step {
        const char* name;
        std::function<bool()> act;
        bool active;
    };
    // The steps build on each other, so their order matters. Window a stays full screen while
    // workspaces 2 and 3 are visited, so the answer goes false, true, false, true without any
    // change to a itself. Later b goes full screen out of sight and counts once the focus reaches
    // it.
    const Step steps[] = {
        {"a normal window has the focus", [&] { return Sway(On(a, "focus")); }, false},
        {"it goes full screen", [&] { return Sway(On(a, "fullscreen enable")); }, true},
        {"it leaves full screen", [&] { return Sway(On(a, "fullscreen disable")); }, false},
        {"it goes full screen again", [&] { return Sway(On(a, "fullscreen enable")); }, true},
        {"another workspace, a normal window", [] { return Sway("workspace 2"); }, false},
        {"back to the full-screen window's workspace", [] { return Sway("workspace 1"); }, true},
        {"an empty workspace", [] { return Sway("workspace 3"); }, false},
        {"back again", [] { return Sway("workspace 1"); }, true},
        {"the focused window leaves full screen", [&] { return Sway(On(a, "fullscreen disable")); }, false},
        {"a window on a hidden workspace goes full screen",
         [&] { return Sway(On(b, "fullscreen enable")) && Sway(On(a, "focus")); }, false},
        {"the focus moves to it", [&] { return Sway(On(b, "focus")); }, true},
        {"the focused full-screen window closes", [&] {
             windowB.reset();
             return true;
         },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // A step that failed ends the test, because the later ones start from the state it should
        // have left. A wrong answer of the watch is noted and the run goes on.
        ASSERT_TRUE(step.act()) << "sway did not do it";
        // Several steps expect the value that already holds, such as b going full screen while
        // hidden. Becomes() alone would return at once there; the settling time in StaysAt() lets
        // a late wrong change show.
        EXPECT_TRUE(StaysAt(watch, step.active)) << "says " << watch.Active();
    }
}

TEST_F(FullScreenOnSway, KnowsAFullScreenWindowThatAlreadyHasTheFocus) {
    const QString title = QStringLiteral("velmora-fs-first");
    auto window = Window(title);
    ASSERT_TRUE(window);
    ASSERT_TRUE(Sway(On(title, "focus")) && Sway(On(title, "fullscreen enable")));

    // Created after the window is focused and full screen, so no later event announces that state:
    // the watch has to read it when it starts.
    FullScreenWatch watch;
    ASSERT_TRUE(MechanismBecomes(watch, QStringLiteral("sway")));
    // Read without a further wait, so the state must be known by the time the mechanism is named.
    EXPECT_TRUE(watch.Active());
}

// Where the focus sits in sway's tree (GET_TREE), and what is full screen.
TEST(SwayTree, TheFocusInAFullScreenContainerCounts) {
    struct Case {
        const char* name;
        const char* tree;
        bool active;
    };
    // Modes 1 and 2 both count, on the focused container or on one around it: in the split case
    // the focused child has 0 and its parent 1, which gives true. A workspace's own mode does not
    // count, nor does a full-screen window off the path to the focus.
    const Case cases[] = {
        {"focused full-screen window",
         R"({"type":"root","nodes":[{"type":"output","nodes":[{"type":"workspace","fullscreen_mode":1,
            "nodes":[{"type":"con","fullscreen_mode":1,"focused":true}]}]}]})",
         true},
        {"focused normal window; another is full screen elsewhere",
         R"({"type":"root","nodes":[{"type":"output","nodes":[
            {"type":"workspace","nodes":[{"type":"con","fullscreen_mode":0,"focused":true}]},
            {"type":"workspace","nodes":[{"type":"con","fullscreen_mode":1}]}]}]})",
         false},
        {"focused window inside a full-screen split",
         R"({"type":"root","nodes":[{"type":"output","nodes":[{"type":"workspace","nodes":[
            {"type":"con","fullscreen_mode":1,"nodes":[{"type":"con","fullscreen_mode":0,"focused":true}]}]}]}]})",
         true},
        {"globally full-screen floating window",
         R"({"type":"root","nodes":[{"type":"output","nodes":[{"type":"workspace","nodes":[],
            "floating_nodes":[{"type":"floating_con","fullscreen_mode":2,"focused":true}]}]}]})",
         true},
        {"an empty workspace has the focus (sway marks workspaces full screen)",
         R"({"type":"root","nodes":[{"type":"output","nodes":[
            {"type":"workspace","fullscreen_mode":1,"focused":true,"nodes":[]}]}]})",
         false},
        {"nothing has the focus",
         R"({"type":"root","nodes":[{"type":"output","nodes":[{"type":"workspace",
            "nodes":[{"type":"con","fullscreen_mode":1}]}]}]})",
         false},
        {"not a tree", R"([])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the last case the document holds an array, so object() returns an empty object and
        // the function is given a tree without any keys.
        const QJsonObject tree = QJsonDocument::fromJson(c.tree).object();
        EXPECT_EQ(SwayFullScreenSource::FocusIsFullScreen(tree), c.active);
    }
}

}  // namespace
}  // namespace velmora::testdesktop
