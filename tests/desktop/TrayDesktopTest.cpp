// The tray icon with the real Qt layer in a headless desktop, on both tray
// protocols. Runs inside headless-desktop.sh (display, session bus, dunst); each
// test starts the tray host it needs. Each test must run in its own process
// (as CTest runs them): Qt picks the tray protocol once per process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/CaptionAnimation.h"
#include "platform/NotifyIcon.h"
#include "platform/QtTrayShell.h"
#include "platform/TrayMenuBuilder.h"
#include "res/ResourceIds.h"
#include "tests/desktop/HostProcess.h"
#include "tests/desktop/NotifyRecorder.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"
#include "tests/desktop/XWindowProbe.h"
#include "tray/CSystemTray.h"
#include "tray/TrayMessages.h"

namespace velmora::testdesktop {
namespace {

enum class Tray { Sni, XEmbed };

void PrintTo(Tray tray, std::ostream* os) { *os << (tray == Tray::Sni ? "StatusNotifierItem" : "XEmbed"); }

std::string TrayName(const testing::TestParamInfo<Tray>& info) {
    return info.param == Tray::Sni ? "StatusNotifierItem" : "XEmbed";
}

// A CSystemTray that counts the desktop's announcements reaching it.
class CountingTray : public CSystemTray {
public:
    using CSystemTray::CSystemTray;
    int OnShellRestarted(std::uintptr_t first, std::intptr_t second) override {
        ++shellRestarts;
        return CSystemTray::OnShellRestarted(first, second);
    }
    void OnSettingChange(unsigned code, std::string_view section) override {
        settingCodes.push_back(code);
        CSystemTray::OnSettingChange(code, section);
    }
    int shellRestarts = 0;
    std::vector<unsigned> settingCodes;
};

QIcon TestIcon() {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

const QStringList kMenuLabels{"Minimize", "Maximize", "", "Disable", "", "Exit"};

class TrayDesktop : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "tray_desktop_tests";
            static char* argv[] = {name, nullptr};
            s_app = std::make_unique<QApplication>(argc, argv);
            QApplication::setQuitOnLastWindowClosed(false);
        }
    }
    // The application goes before the program's static objects do.
    static void TearDownTestSuite() { s_app.reset(); }

    void StartShell(Tray tray) {
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "run inside headless-desktop.sh";
        m_tray = tray;
        m_host = std::make_unique<HostProcess>(tray == Tray::Sni ? HostProcess::Kind::StatusNotifierWatcher
                                                                 : HostProcess::Kind::XEmbedTrayer);
        m_shell = std::make_unique<QtTrayShell>();
        m_window = std::make_unique<QWidget>();
        m_window->setWindowTitle(QStringLiteral("Velmora Timer"));
        m_window->resize(320, 200);
        m_shell->SetMainWindow(m_window.get());
        QObject::connect(m_shell.get(), &QtTrayShell::commandPosted, m_window.get(),
                         [this](unsigned command) { m_commands.push_back(command); });
        m_systemTray = std::make_unique<CountingTray>(*m_shell);
    }

    void StartHost() { ASSERT_TRUE(m_host->Start()) << m_host->Error().toStdString(); }

    // The program's own call, as the main dialog makes it.
    int CreateIcon() {
        return m_systemTray->CreateIcon(res::WM_TRAY_NOTIFY, "Right click For Options",
                                        m_shell->IconOf(TestIcon()), res::IDR_TRAY_MENU, false,
                                        "Right click For Options", "Velmora Timer", 2, 20);
    }

    NotifyIcon* Icon() const { return m_shell->Icon(); }

    // Our item at the StatusNotifierWatcher; empty when it has none.
    QString SniItem() { return m_probe.OnlyItem(); }

    // The window Qt made for the XEmbed icon; 0 when there is none.
    static std::uint64_t XEmbedIconWindow() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (QLatin1String(w->metaObject()->className()) == QLatin1String("QSystemTrayIconSys")) {
                return w->winId();
            }
        }
        return 0;
    }

    // The icon is on the tray host, as the host sees it.
    bool IconOnHost() {
        if (m_tray == Tray::Sni) {
            return !SniItem().isEmpty();
        }
        const std::uint64_t window = XEmbedIconWindow();
        return window != 0 && XAncestorNames(window).contains(QStringLiteral("panel")) &&
               QueryXWindow(window).mapState == QLatin1String("IsViewable");
    }

    QPoint IconCenter() const { return Icon() != nullptr ? Icon()->Geometry().center() : QPoint(); }

    NotifyIcon::Protocol ExpectedProtocol() const {
        return m_tray == Tray::Sni ? NotifyIcon::Protocol::StatusNotifierItem : NotifyIcon::Protocol::XEmbed;
    }

    // Runs `trigger`, then, inside the popup's own event loop, reads the popup
    // (labels, which one is bold/default) and clicks the entry labelled `pick`.
    struct PopupSeen {
        QStringList labels;
        QString boldLabel;
        QString defaultLabel;
    };
    std::optional<PopupSeen> OpenPopupAndPick(const std::function<void()>& trigger, const QString& pick) {
        std::optional<PopupSeen> seen;
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || seen) {
                return;
            }
            PopupSeen s;
            for (QAction* action : menu->actions()) {
                s.labels.append(action->isSeparator() ? QString() : action->text());
                if (action->font().bold()) {
                    s.boldLabel = action->text();
                }
            }
            if (menu->defaultAction() != nullptr) {
                s.defaultLabel = menu->defaultAction()->text();
            }
            seen = s;
            for (QAction* action : menu->actions()) {
                if (action->text() == pick) {
                    XClick(menu->mapToGlobal(menu->actionGeometry(action).center()), 1);
                }
            }
        });
        watch.start();
        trigger();
        WaitFor([&] { return seen.has_value() && QApplication::activePopupWidget() == nullptr; });
        return seen;
    }

    static std::unique_ptr<QApplication> s_app;
    Tray m_tray = Tray::XEmbed;
    std::unique_ptr<HostProcess> m_host;
    std::unique_ptr<QtTrayShell> m_shell;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<CountingTray> m_systemTray;
    std::vector<unsigned> m_commands;
    SniProbe m_probe;
};
std::unique_ptr<QApplication> TrayDesktop::s_app;

class TrayProtocols : public TrayDesktop, public testing::WithParamInterface<Tray> {
protected:
    void SetUp() override { StartShell(GetParam()); }
    void TearDown() override {
        m_systemTray.reset();
        m_shell.reset();
        m_host.reset();
    }
};

TEST_P(TrayProtocols, IconAppearsWithItsTooltipAndTheFirstBalloon) {
    NotifyRecorder notifications;
    ASSERT_TRUE(notifications.Start());
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    EXPECT_EQ(Icon()->ProtocolInUse(), ExpectedProtocol());

    if (m_tray == Tray::Sni) {
        EXPECT_EQ(m_probe.ToolTipTitle(SniItem()), QStringLiteral("Right click For Options"));
    } else {
        ASSERT_TRUE(XMovePointer(IconCenter()));
        EXPECT_TRUE(WaitFor([] { return QToolTip::isVisible(); }));
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Right click For Options"));
    }

    ASSERT_TRUE(WaitFor([&] { return !notifications.Calls().empty(); }));
    const RecordedNotify& first = notifications.Calls().front();
    EXPECT_EQ(first.appName, QStringLiteral("Velmora Timer"));
    EXPECT_EQ(first.summary, QStringLiteral("Velmora Timer"));
    EXPECT_EQ(first.body, QStringLiteral("Right click For Options"));
    EXPECT_EQ(first.appIcon, QStringLiteral("dialog-warning"));
    EXPECT_EQ(first.expireTimeout, 20000);
    EXPECT_EQ(first.replacesId, 0U);
    // dunst took it and shows it.
    QProcess dunstctl;
    dunstctl.start(QStringLiteral("dunstctl"), {"count", "displayed"});
    ASSERT_TRUE(dunstctl.waitForFinished(kWaitMs));
    EXPECT_GE(dunstctl.readAll().trimmed().toInt(), 1);
}

TEST_P(TrayProtocols, IconAddedBeforeTheHostStartsAppearsWithIt) {
    ASSERT_EQ(CreateIcon(), 1);  // the desktop accepts the icon without a host
    Settle(300);
    EXPECT_FALSE(IconOnHost());
    m_systemTray->SetTip("Next Chime in 00:10:00. Right-Click For Options");
    StartHost();
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    EXPECT_EQ(Icon()->ProtocolInUse(), ExpectedProtocol());
    if (m_tray == Tray::Sni) {
        EXPECT_EQ(m_probe.ToolTipTitle(SniItem()), QStringLiteral("Next Chime in 00:10:00. Right-Click For Options"));
    }
}

TEST_P(TrayProtocols, TooltipChangesReachTheHostOncePerTickAndNotWhenUnchanged) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    QString item;
    if (m_tray == Tray::Sni) {
        item = SniItem();
        ASSERT_TRUE(m_probe.WatchToolTipSignals(item));
    }
    Settle(200);
    const int pushesBefore = m_shell->ToolTipPushes();

    const QStringList ticks{"Next Chime in 00:00:03. Right-Click For Options",
                            "Next Chime in 00:00:02. Right-Click For Options",
                            "Next Chime in 00:00:01. Right-Click For Options"};
    for (const QString& tip : ticks) {
        // What the dialog does every second: empty the tip, then write the countdown.
        m_systemTray->SetTip("");
        m_systemTray->SetTip(tip.toStdString());
        Settle(100);
    }
    // A tick that changes nothing sends nothing.
    m_systemTray->SetTip("");
    m_systemTray->SetTip(ticks.last().toStdString());
    Settle(300);

    EXPECT_EQ(m_shell->ToolTipPushes() - pushesBefore, ticks.size());
    if (m_tray == Tray::Sni) {
        EXPECT_TRUE(WaitFor([&] { return m_probe.ToolTipSignals() >= ticks.size(); }));
        Settle(300);  // room for signals that should not come
        EXPECT_EQ(m_probe.ToolTipSignals(), ticks.size());
        EXPECT_EQ(m_probe.ToolTipTitle(item), ticks.last());
    } else {
        ASSERT_TRUE(XMovePointer(IconCenter()));
        EXPECT_TRUE(WaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == ticks.last(); }))
            << QToolTip::text().toStdString();
    }
}

TEST_P(TrayProtocols, BalloonsGoToTheNotificationServerAndReplaceTheLastOne) {
    StartHost();
    NotifyRecorder notifications;
    ASSERT_TRUE(notifications.Start());
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return notifications.Calls().size() == 1; }));
    Settle(200);  // the server's id for the first balloon is in

    ASSERT_EQ(m_systemTray->PopupBalloon("Velmora Chime", std::nullopt, 0, 10), 1);
    ASSERT_TRUE(WaitFor([&] { return notifications.Calls().size() == 2; }));
    const RecordedNotify chime = notifications.Calls()[1];
    EXPECT_EQ(chime.appName, QStringLiteral("Velmora Timer"));
    EXPECT_EQ(chime.summary, QStringLiteral("Velmora Chime"));
    EXPECT_EQ(chime.body, QString());
    EXPECT_EQ(chime.appIcon, QString());
    EXPECT_EQ(chime.expireTimeout, 10000);
    EXPECT_NE(chime.replacesId, 0U) << "a new balloon replaces the one still shown";

    // Balloons in quick succession: the newest one ends up on the screen, each
    // replacing the one before (the server keeps the id of the one it replaces).
    for (const char* text : {"A", "B", "C"}) {
        m_systemTray->PopupBalloon(text, std::nullopt, 0, 10);
    }
    ASSERT_TRUE(WaitFor([&] { return notifications.Calls().back().summary == QStringLiteral("C"); }));
    Settle(300);
    EXPECT_EQ(notifications.Calls().back().summary, QStringLiteral("C"));
    for (std::size_t i = 2; i < notifications.Calls().size(); ++i) {
        SCOPED_TRACE(notifications.Calls()[i].summary.toStdString());
        EXPECT_EQ(notifications.Calls()[i].replacesId, chime.replacesId);
    }
}

TEST_P(TrayProtocols, ContextMenuShowsTheSixEntriesWithTheDefaultMarked) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));

    // The menu we draw: right button on XEmbed; on StatusNotifierItem a host
    // that draws no menu itself sends ContextMenu.
    const auto rightClick = [&] {
        if (m_tray == Tray::Sni) {
            m_probe.ContextMenu(SniItem());
        } else {
            XClick(IconCenter(), 3);
        }
    };
    const std::optional<PopupSeen> popup = OpenPopupAndPick(rightClick, QStringLiteral("Disable"));
    ASSERT_TRUE(popup.has_value()) << "no popup menu";
    EXPECT_EQ(popup->labels, kMenuLabels);
    EXPECT_EQ(popup->boldLabel, QStringLiteral("Minimize"));
    EXPECT_EQ(popup->defaultLabel, QStringLiteral("Minimize"));
    ASSERT_TRUE(WaitFor([&] { return !m_commands.empty(); }));
    Settle(200);
    EXPECT_EQ(m_commands, std::vector<unsigned>{res::ID_DISABLE});

    if (m_tray != Tray::Sni) {
        return;
    }
    // The menu a StatusNotifierItem host draws from the exported layout.
    m_commands.clear();
    const QString marker = QString::fromUtf8(kExportedDefaultMarker);
    const auto labelsOf = [](const std::vector<ExportedMenuEntry>& layout) {
        QStringList labels;
        for (const ExportedMenuEntry& entry : layout) {
            labels.append(entry.separator ? QString() : entry.label);
        }
        return labels;
    };
    const auto markedAs = [&](const QString& marked) {
        QStringList expected = kMenuLabels;
        expected[expected.indexOf(marked)] = marker + marked;
        return expected;
    };
    for (const auto& [defaultId, marked] :
         {std::pair{res::ID_MINIMIZE, QStringLiteral("Minimize")}, std::pair{res::ID_MAXIMIZE, QStringLiteral("Maximize")}}) {
        SCOPED_TRACE(marked.toStdString());
        m_systemTray->SetDefaultMenuItem(defaultId, 0);
        // A host that reads the layout without announcing it sees the default too.
        EXPECT_EQ(labelsOf(m_probe.MenuLayout(SniItem(), false)), markedAs(marked));
        EXPECT_EQ(labelsOf(m_probe.MenuLayout(SniItem())), markedAs(marked));
    }
    const std::vector<ExportedMenuEntry> layout = m_probe.MenuLayout(SniItem());
    ASSERT_EQ(layout.size(), 6U);
    ASSERT_TRUE(m_probe.ClickMenuEntry(SniItem(), layout[5].id));  // Exit
    ASSERT_TRUE(WaitFor([&] { return !m_commands.empty(); }));
    Settle(200);
    EXPECT_EQ(m_commands, std::vector<unsigned>{res::ID_EXIT});
}

TEST_P(TrayProtocols, OneActivationSendsTheDefaultCommandOnce) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    const auto activate = [&] {
        if (m_tray == Tray::Sni) {
            ASSERT_TRUE(m_probe.Activate(SniItem()));
        } else {
            ASSERT_TRUE(XClick(IconCenter(), 1, 2));  // a double-click
        }
    };
    struct Case {
        std::optional<unsigned> newDefault;
        unsigned expected;
    };
    for (const Case& c : {Case{std::nullopt, res::ID_MINIMIZE}, Case{res::ID_MAXIMIZE, res::ID_MAXIMIZE}}) {
        SCOPED_TRACE(c.expected);
        if (c.newDefault) {
            m_systemTray->SetDefaultMenuItem(*c.newDefault, 0);
        }
        m_commands.clear();
        activate();
        ASSERT_TRUE(WaitFor([&] { return !m_commands.empty(); }));
        Settle(600);  // a second command would have arrived by now
        EXPECT_EQ(m_commands, std::vector<unsigned>{c.expected});
    }
}

TEST_P(TrayProtocols, RemovingTheIconTakesItOffTheHost) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    const std::uint64_t xembedWindow = XEmbedIconWindow();
    EXPECT_EQ(m_systemTray->DeleteIcon(), 1);
    EXPECT_TRUE(WaitFor([&] { return !IconOnHost(); }));
    if (m_tray == Tray::Sni) {
        EXPECT_TRUE(m_probe.Items().isEmpty());
    } else {
        EXPECT_TRUE(WaitFor([&] { return !QueryXWindow(xembedWindow).exists; }));
    }
    EXPECT_EQ(m_systemTray->DeleteIcon(), 1);
}

TEST_P(TrayProtocols, AHostRestartBringsTheIconBack) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    m_systemTray->SetTip("Next Chime in 00:05:00. Right-Click For Options");
    m_host->Stop();
    EXPECT_TRUE(WaitFor([&] { return !IconOnHost(); }));
    StartHost();
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    EXPECT_TRUE(WaitFor([&] { return m_systemTray->shellRestarts >= 1; }));
    if (m_tray == Tray::Sni) {
        EXPECT_EQ(m_probe.ToolTipTitle(SniItem()), QStringLiteral("Next Chime in 00:05:00. Right-Click For Options"));
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, TrayProtocols, testing::Values(Tray::Sni, Tray::XEmbed), TrayName);

class TrayWindow : public TrayDesktop {
protected:
    void SetUp() override { StartShell(Tray::XEmbed); }
    void TearDown() override {
        m_systemTray.reset();
        m_shell.reset();
        m_host.reset();
    }
    std::string MapState() { return QueryXWindow(m_window->winId()).mapState.toStdString(); }
};

TEST_F(TrayWindow, AHiddenWindowIsUnmappedKeepsRunningAndComesBack) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    m_window->show();
    ASSERT_TRUE(WaitFor([&] { return MapState() == "IsViewable"; }));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);

    // Records where the caption outline shows up while the tray works.
    std::vector<QRect> outline;
    QTimer outlineWatch;
    QObject::connect(&outlineWatch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(kCaptionOutlineName) && w->isVisible() &&
                (outline.empty() || outline.back() != w->geometry())) {
                outline.push_back(w->geometry());
            }
        }
    });
    outlineWatch.start(10);
    // The outline moves on its own after the call returns; it is done when it has gone.
    const auto outlineArrived = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(kCaptionOutlineName) && w->isVisible()) {
                return false;
            }
        }
        return outline.size() >= 2;
    };
    const bool animationsOn = m_shell->MinimizeAnimationEnabled();
    const ScreenRect trayRect = CSystemTray::FindTrayRect(*m_shell);
    const QRect trayQRect(trayRect.left, trayRect.top, trayRect.right - trayRect.left, trayRect.bottom - trayRect.top);

    for (const int force : {0, 1}) {  // 1: with the caption animation
        SCOPED_TRACE(force);
        const bool animated = force == 1 || animationsOn;
        const QRect shown = m_window->frameGeometry();
        outline.clear();
        CSystemTray::HideToTray(*m_shell, force);
        EXPECT_TRUE(WaitFor([&] { return MapState() == "IsUnMapped"; })) << MapState();
        EXPECT_FALSE(m_window->isVisible());
        if (animated) {
            EXPECT_TRUE(WaitFor(outlineArrived));
            ASSERT_GE(outline.size(), 2U) << "no outline moved";
            EXPECT_LE((outline.front().center() - shown.center()).manhattanLength(),
                      (outline.front().center() - trayQRect.center()).manhattanLength());
            EXPECT_LE((outline.back().center() - trayQRect.center()).manhattanLength(),
                      (outline.back().center() - shown.center()).manhattanLength());
        } else {
            EXPECT_TRUE(outline.empty());
        }
        const int ticksWhenHidden = ticks;
        EXPECT_TRUE(WaitFor([&] { return ticks > ticksWhenHidden + 3; })) << "timers stop while hidden";

        outline.clear();
        CSystemTray::RestoreFromTray(*m_shell, force);
        EXPECT_TRUE(WaitFor([&] { return MapState() == "IsViewable"; })) << MapState();
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_TRUE(WaitFor([&] { return m_window->isActiveWindow(); }));
        if (animated) {
            EXPECT_TRUE(WaitFor(outlineArrived));
        } else {
            Settle(50);
            EXPECT_TRUE(outline.empty());
        }
        Settle(50);
    }
    // The animation's end is the icon's own rectangle, which the host reports.
    const QRect icon = Icon()->Geometry();
    EXPECT_EQ(trayRect, (ScreenRect{icon.left(), icon.top(), icon.left() + icon.width(), icon.top() + icon.height()}));
}

TEST_F(TrayWindow, AWorkAreaChangeReachesTheTrayAndNamesThePanel) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(XSetRootProperty(QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"),
                                 QStringLiteral("0,0,%1,%2").arg(screen.width()).arg(screen.height() - 24)));
    if (!WaitFor([] { return QGuiApplication::primaryScreen()->availableGeometry() !=
                             QGuiApplication::primaryScreen()->geometry(); }, 3000)) {
        GTEST_SKIP() << "Qt reads no work area without a window manager here";
    }
    EXPECT_TRUE(WaitFor([&] { return !m_systemTray->settingCodes.empty(); }));
    EXPECT_EQ(m_systemTray->settingCodes.front(), SPI_SETWORKAREA);
    const std::optional<AppBarPosition> panel = m_shell->Geometry().panel;
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(panel->edge, AppBarEdge::Bottom);
    EXPECT_EQ(panel->rect, (ScreenRect{0, screen.height() - 24, screen.width(), screen.height()}));
    EXPECT_TRUE(IconOnHost());
}

}  // namespace
}  // namespace velmora::testdesktop
