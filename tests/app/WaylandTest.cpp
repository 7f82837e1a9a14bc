// The real program on a headless Wayland desktop (sway, run through
// headless-desktop.sh --wayland --tray sni): its window, its StatusNotifierItem
// at the bar, the start-up notification, hiding into the tray and back, its own
// menu, Exit, and nothing said on standard error along the way.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "tests/desktop/NotifyRecorder.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"

namespace velmora {
namespace {

using testdesktop::SniProbe;
using testdesktop::WaitFor;

// sway's tree, as swaymsg prints it.
QJsonObject SwayTree() {
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {"-r", "-t", "get_tree"});
    swaymsg.waitForFinished(10000);
    return QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object();
}

// The program's main window as sway holds it (mapped, on a workspace), known by the
// desktop entry's name as its app id; empty when none.
QJsonObject MainWindowNode(const QJsonObject& node) {
    if (node.value("app_id").toString() == QLatin1String("io.github.velmora.Timer") &&
        node.value("name").toString() == QLatin1String("Velmora Timer")) {
        return node;
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(children).toArray()) {
            if (QJsonObject found = MainWindowNode(child.toObject()); !found.isEmpty()) {
                return found;
            }
        }
    }
    return {};
}

bool MainWindowShown() { return !MainWindowNode(SwayTree()).isEmpty(); }

// How many windows of the program sway holds.
int ProgramWindows(const QJsonObject& node) {
    int count = node.value("app_id").toString() == QLatin1String("io.github.velmora.Timer") ? 1 : 0;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(children).toArray()) {
            count += ProgramWindows(child.toObject());
        }
    }
    return count;
}

TEST(ProgramOnWayland, ShowsHidesRestoresAndExitsWithoutAWordOnStandardError) {
    ASSERT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland") << "run inside headless-desktop.sh --wayland --tray sni";
    ASSERT_FALSE(qgetenv("SWAYSOCK").isEmpty());
    testdesktop::NotifyRecorder notes;
    ASSERT_TRUE(notes.Start());
    QTemporaryDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(VELMORA_TIMER_BINARY), {});
    ASSERT_TRUE(program.waitForStarted(30000));

    EXPECT_TRUE(WaitFor(MainWindowShown)) << "no window";
    SniProbe probe;
    QString item;
    ASSERT_TRUE(WaitFor([&] {
        item = probe.OnlyItem();
        return !item.isEmpty();
    })) << "no item at the bar";
    EXPECT_TRUE(WaitFor([&] { return notes.Find(QStringLiteral("Velmora Timer")).has_value(); }))
        << "no start-up notification";

    // A click on the item (Activate) runs the default: Minimize, then Maximize.
    ASSERT_TRUE(probe.Activate(item));
    EXPECT_TRUE(WaitFor([] { return !MainWindowShown(); })) << "not hidden";
    testdesktop::Settle(1000);
    EXPECT_EQ(program.state(), QProcess::Running);
    ASSERT_TRUE(probe.Activate(item));
    EXPECT_TRUE(WaitFor(MainWindowShown)) << "not restored";
    EXPECT_TRUE(WaitFor([] { return MainWindowNode(SwayTree()).value("focused").toBool(); })) << "not active";

    // swaybar draws no menus: a right click asks the program for its own, which
    // sway shows as a floating window of the program.
    ASSERT_TRUE(probe.ContextMenu(item));
    EXPECT_TRUE(WaitFor([] { return ProgramWindows(SwayTree()) == 2; })) << "no menu window";

    // Exit from the bar's menu (also while our own menu is open): status 0, the item gone.
    const int exit = testdesktop::EntryWithLabel(probe.MenuLayout(item), QStringLiteral("Exit"));
    ASSERT_TRUE(exit >= 0 && probe.ClickMenuEntry(item, exit));
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return probe.Items().isEmpty(); }));
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()).toStdString(), "");
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
