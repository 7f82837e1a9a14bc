// Balloons in a headless desktop (X11 or Wayland) without a notification
// server: Qt's own balloon beside an XEmbed icon; beside a StatusNotifierItem
// nothing at first, and the balloons reach a server that starts later.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "platform/NotifyIcon.h"
#include "platform/QtTrayShell.h"
#include "res/ResourceIds.h"
#include "tests/desktop/DunstCount.h"
#include "tests/desktop/HostProcess.h"
#include "tests/desktop/WaitFor.h"
#include "tray/CSystemTray.h"

namespace velmora::testdesktop {
namespace {

// Qt's balloon window and the texts it shows; null when none is visible.
QWidget* VisibleQtBalloon() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Matched by class name because the balloon's class is private to Qt, with no public type
        // to cast to. A balloon that exists but is hidden does not count.
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("QBalloonTip") && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

QStringList TextsOf(const QWidget* w) {
    QStringList texts;
    // The search is recursive, so labels nested in child widgets count too. A label that shows
    // only a pixmap has an empty text and is skipped.
    for (const QLabel* label : w->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    return texts;
}

class NoNotificationServer : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // QApplication refers to argc and argv for its whole life, so they are static and outlive
        // this function.
        static int argc = 1;
        static char name[] = "tray_no_notifications_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    int Create(CSystemTray& tray, QtTrayShell& shell) {
        // Drawn in memory, so no image file is needed.
        QPixmap pixmap(22, 22);
        pixmap.fill(Qt::darkCyan);
        return tray.CreateIcon(res::WM_TRAY_NOTIFY, "Right click For Options",
                               shell.IconOf(QIcon(pixmap)), res::IDR_TRAY_MENU, false, "Right click For Options",
                               "Velmora Timer", 2, 20);
    }

    static std::unique_ptr<QApplication> s_app;
};
std::unique_ptr<QApplication> NoNotificationServer::s_app;

TEST_F(NoNotificationServer, QtDrawsTheBalloonBesideAnXEmbedIcon) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "XEmbed is an X11 tray";
    }
    // Declared before the shell and the tray, so the host runs before either is built and outlives
    // both: locals are destroyed in reverse order.
    HostProcess host(HostProcess::Kind::XEmbedTrayer);
    ASSERT_TRUE(host.Start()) << host.Error().toStdString();
    QtTrayShell shell;
    EXPECT_TRUE(shell.BalloonsAvailable());
    CSystemTray tray(shell);
    ASSERT_EQ(Create(tray, shell), 1);
    // Fatal on failure, since TextsOf dereferences the pointer. No events run between this wait
    // and the two checks below, so the balloon found here is still visible for them.
    ASSERT_TRUE(WaitFor([] { return VisibleQtBalloon() != nullptr; }));
    EXPECT_TRUE(TextsOf(VisibleQtBalloon()).contains(QStringLiteral("Velmora Timer")));
    EXPECT_TRUE(TextsOf(VisibleQtBalloon()).contains(QStringLiteral("Right click For Options")));

    EXPECT_EQ(tray.PopupBalloon("Velmora Chime", std::nullopt, 0, 10), 1);
    // Waits for the new text, not just for a balloon: the one from the icon's creation may still
    // be up and would pass a visibility check at once.
    EXPECT_TRUE(WaitFor([] {
        const QWidget* balloon = VisibleQtBalloon();
        return balloon != nullptr && TextsOf(balloon).contains(QStringLiteral("Velmora Chime"));
    }));
}

TEST_F(NoNotificationServer, ANotificationServerStartedAfterTheTrayGetsItsBalloons) {
    // At login the notification daemon may come after us (a compositor's
    // config starting it, say): the balloons must reach it once it runs.
    HostProcess host(HostProcess::Kind::StatusNotifierWatcher);
    ASSERT_TRUE(host.Start()) << host.Error().toStdString();
    QtTrayShell shell;
    CSystemTray tray(shell);
    EXPECT_EQ(tray.BalloonCapable(), 1) << "balloons were written off because no server ran at the start";
    ASSERT_EQ(Create(tray, shell), 1);  // the icon itself is fine
    ASSERT_TRUE(WaitFor([&] {
        const NotifyIcon* icon = shell.Icon();
        return icon != nullptr && icon->OnHost();
    }));
    tray.PopupBalloon("Velmora Chime", std::nullopt, 0, 10);
    // An absence cannot be polled for: WaitFor would return true on its first check. Running
    // events for 300 ms gives a stray balloon time to appear.
    Settle(300);
    EXPECT_EQ(VisibleQtBalloon(), nullptr) << "Qt has no balloon of its own beside a StatusNotifierItem";

    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QProcess dunst;
    dunst.start(QStringLiteral("dunst"), {"-config", config.filePath(QStringLiteral("none"))});
    ASSERT_TRUE(dunst.waitForStarted(10000));
    // A started process does not yet own its bus name; until it does, a balloon sent by name would
    // find no server.
    ASSERT_TRUE(WaitFor([] {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.Notifications")).value();
    })) << "dunst did not start";
    EXPECT_EQ(tray.PopupBalloon("Velmora Chime", std::nullopt, 0, 10), 1);
    // At least one, not exactly one, so the test also passes if the earlier balloon is delivered
    // as well.
    EXPECT_TRUE(WaitFor([] { return DunstShows() >= 1; })) << "the balloon did not reach the server";
    dunst.terminate();
    dunst.waitForFinished(10000);
}

}  // namespace
}  // namespace velmora::testdesktop
