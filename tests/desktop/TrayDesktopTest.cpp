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
#include <QPointer>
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
#include "platform/sni/DBusMenuExporter.h"
#include "res/ResourceIds.h"
#include "tests/desktop/HostProcess.h"
#include "tests/desktop/NotifyRecorder.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"
#include "tests/desktop/XWindowProbe.h"
#include "tests/tray/ProgramMenuEntries.h"
#include "tray/CSystemTray.h"
#include "tray/TrayMessages.h"

namespace velmora::testdesktop {
namespace {

using test::ProgramEntries;

enum class Tray { Sni, XEmbed };

// GoogleTest finds this function through the enum's namespace and uses it to print the parameter
// in its messages, in place of raw bytes.
void PrintTo(Tray tray, std::ostream* os) { *os << (tray == Tray::Sni ? "StatusNotifierItem" : "XEmbed"); }

// Gives the last part of a parameterized test's name, as in
// Desktop/TrayProtocols.RemovingTheIconTakesItOffTheHost/XEmbed. GoogleTest accepts only letters,
// digits and underscores here, and the names must differ from each other.
std::string TrayName(const testing::TestParamInfo<Tray>& info) {
    return info.param == Tray::Sni ? "StatusNotifierItem" : "XEmbed";
}

// A CSystemTray that counts the desktop's announcements reaching it.
class CountingTray : public CSystemTray {
public:
    using CSystemTray::CSystemTray;
    // The count goes up before the base class handles the announcement, and the base class's
    // result is passed on, so the tray behaves as it would without the counting.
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

// One flat colour makes any pixel enough to tell this image from the paused one; the image test
// compares the pixel at (11, 11) with what the host has.
QIcon TestIcon() {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

// The empty strings stand for separators, here and in the other label lists, so the six entries
// are four commands and two separators.
const QStringList kMenuLabels{"Minimize", "Maximize", "", "Disable", "", "Exit"};

// The labels of the six and the program's entries after them.
QStringList SixAnd(const QString& info, const QString& pauseOrResume) {
    // The empty string is the separator between the two groups. The result has ten labels: the
    // six, the separator, the information line, Pause or Resume, and Options.
    return kMenuLabels + QStringList{QString(), info, pauseOrResume, QStringLiteral("Options...")};
}
const QStringList kPauseLabels{"15 minutes", "30 minutes", "1 hour", "2 hours", "Until the next period"};

QStringList LabelsOf(const std::vector<ExportedMenuEntry>& layout) {
    QStringList labels;
    for (const ExportedMenuEntry& entry : layout) {
        const QString marker = QString::fromUtf8(kExportedDefaultMarker);
        // The marker on the default entry is taken off a copy of the label, so the lists can be
        // compared with plain labels wherever the default is.
        labels.append(entry.separator ? QString() : QString(entry.label).remove(marker));
    }
    return labels;
}

// Every entry's id, submenus' entries included, in order.
std::vector<int> IdsOf(const std::vector<ExportedMenuEntry>& layout) {
    std::vector<int> ids;
    for (const ExportedMenuEntry& entry : layout) {
        ids.push_back(entry.id);
        // A submenu's ids follow directly after the id of the entry that opens it. Comparing two
        // such lists therefore checks the ids and the order of the entries at once.
        const std::vector<int> children = IdsOf(entry.children);
        ids.insert(ids.end(), children.begin(), children.end());
    }
    return ids;
}

// The pointer leads into the caller's layout and is good only as long as that vector lives
// unchanged. Only the top level is searched for the id; null means that no entry there has it.
const ExportedMenuEntry* EntryLabelled(const std::vector<ExportedMenuEntry>& layout, const QString& label) {
    const int id = EntryWithLabel(layout, label);
    for (const ExportedMenuEntry& entry : layout) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

QIcon PausedTestIcon() {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::gray);
    return QIcon(pixmap);
}

// The common ground of the tests: StartShell builds the program's side, StartHost runs the tray
// host, and CreateIcon adds the icon. They are separate steps because some tests need the icon
// before the host, or a host that stops and starts again. Posted commands gather in m_commands,
// while m_probe looks at a StatusNotifierItem from the host's side.
class TrayDesktop : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            // QApplication keeps references to argc and argv for as long as it lives, so they are
            // static and not locals that end with this function.
            static int argc = 1;
            static char name[] = "tray_desktop_tests";
            static char* argv[] = {name, nullptr};
            s_app = std::make_unique<QApplication>(argc, argv);
            QApplication::setQuitOnLastWindowClosed(false);
        }
    }
    // The application goes before the program's static objects do.
    static void TearDownTestSuite() { s_app.reset(); }

    void StartShell(Tray tray, WindowActivation::Activator activator = {}) {
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "run inside headless-desktop.sh";
        m_tray = tray;
        // The host is only chosen here and does not run until StartHost.
        m_host = std::make_unique<HostProcess>(tray == Tray::Sni ? HostProcess::Kind::StatusNotifierWatcher
                                                                 : HostProcess::Kind::XEmbedTrayer);
        m_shell = std::make_unique<QtTrayShell>(std::move(activator));
        m_window = std::make_unique<QWidget>();
        m_window->setWindowTitle(QStringLiteral("Velmora Timer"));
        m_window->resize(320, 200);
        m_shell->SetMainWindow(m_window.get());
        // Commands are recorded in the order they are posted. The window is the connection's
        // context, so the connection ends with the window and nothing is recorded after that.
        QObject::connect(m_shell.get(), &QtTrayShell::commandPosted, m_window.get(),
                         [this](unsigned command) { m_commands.push_back(command); });
        m_systemTray = std::make_unique<CountingTray>(*m_shell);
    }

    // Also used to start the host again after Stop. The assertion returns from this helper only,
    // so the tests still wait for the icon to appear on the host before they go on.
    void StartHost() { ASSERT_TRUE(m_host->Start()) << m_host->Error().toStdString(); }

    // The program's own call, as the main dialog makes it.
    int CreateIcon() {
        // Three of the values come back in the tests' expectations: the tip and the first balloon
        // share the text "Right click For Options", the number 2 shows up as the dialog-warning
        // icon, and 20 as a timeout of 20000 ms.
        return m_systemTray->CreateIcon(res::WM_TRAY_NOTIFY, "Right click For Options",
                                        m_shell->IconOf(TestIcon()), res::IDR_TRAY_MENU, false,
                                        "Right click For Options", "Velmora Timer", 2, 20);
    }

    NotifyIcon* Icon() const { return m_shell->Icon(); }

    // Our item at the StatusNotifierWatcher; empty when it has none.
    QString SniItem() { return m_probe.OnlyItem(); }

    // The window Qt made for the XEmbed icon; 0 when there is none.
    static std::uint64_t XEmbedIconWindow() {
        // Qt's class for this window is private, so it is recognised by the class name in its meta
        // object. This ties the search to Qt's internal naming.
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
        // The window's existence alone proves little, since Qt can make it before a host takes it.
        // It counts as shown when it sits below a window named "panel" and is viewable, which on X
        // means that it and its ancestors are mapped.
        const std::uint64_t window = XEmbedIconWindow();
        return window != 0 && XAncestorNames(window).contains(QStringLiteral("panel")) &&
               QueryXWindow(window).mapState == QLatin1String("IsViewable");
    }

    // Without an icon this gives the point (0, 0), so callers wait for IconOnHost first.
    QPoint IconCenter() const { return Icon() != nullptr ? Icon()->Geometry().center() : QPoint(); }

    // Asks for the menu we draw as the host does: the right button on an
    // XEmbed icon; on StatusNotifierItem a host that draws no menu itself
    // sends ContextMenu.
    void RightClickIcon() {
        if (m_tray == Tray::Sni) {
            m_probe.ContextMenu(SniItem());
        } else {
            XClick(IconCenter(), 3);
        }
    }

    NotifyIcon::Protocol ExpectedProtocol() const {
        return m_tray == Tray::Sni ? NotifyIcon::Protocol::StatusNotifierItem : NotifyIcon::Protocol::XEmbed;
    }

    // Runs `trigger`, then, inside the popup's own event loop, reads the popup
    // (labels, which one is bold/default) and clicks the entry labelled `pick`.
    struct PopupSeen {
        // What one menu showed at the moment it was first seen, with an empty label for a
        // separator. The bold label and the default label are kept apart because the look of an
        // entry and QMenu's default action are set separately.
        QStringList labels;
        QString boldLabel;
        QString defaultLabel;
        QStringList disabled;  // labels of the entries that cannot be picked
    };
    std::optional<PopupSeen> OpenPopupAndPick(const std::function<void()>& trigger, const QString& pick) {
        // A path of one label records at most one menu, so the first element is the whole result.
        // An empty optional means that no popup was seen.
        const std::vector<PopupSeen> seen = OpenPopupAndPickPath(trigger, {pick});
        return seen.empty() ? std::nullopt : std::optional<PopupSeen>(seen.front());
    }
    // The same through submenus: clicks path[0] in the popup, path[1] in the
    // submenu that opens, and so on; what each menu showed, in order.
    std::vector<PopupSeen> OpenPopupAndPickPath(const std::function<void()>& trigger, const QStringList& path) {
        std::vector<PopupSeen> seen;
        // A QPointer turns null when its menu is deleted, so a later menu that happens to get the
        // same address is still taken for a new one.
        QPointer<QMenu> current;
        // The timer has to run before the trigger, because a popup may hold the trigger in its own
        // event loop until it closes. For {"Pause", "1 hour"}, the first popup is recorded and
        // path[0] clicked; the submenu then becomes the active popup, is recorded second, and
        // path[1] is clicked.
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // A menu already handled is passed over, or each tick would click it again while it is
            // open. The size check keeps the index into path in range when yet another popup
            // opens.
            if (menu == nullptr || menu == current || seen.size() >= std::size_t(path.size())) {
                return;
            }
            current = menu;
            PopupSeen s;
            for (QAction* action : menu->actions()) {
                s.labels.append(action->isSeparator() ? QString() : action->text());
                if (action->font().bold()) {
                    s.boldLabel = action->text();
                }
                if (!action->isSeparator() && !action->isEnabled()) {
                    s.disabled.append(action->text());
                }
            }
            if (menu->defaultAction() != nullptr) {
                s.defaultLabel = menu->defaultAction()->text();
            }
            const QString& pick = path[qsizetype(seen.size())];
            seen.push_back(s);
            for (QAction* action : menu->actions()) {
                if (action->text() == pick) {
                    // The click goes through the X server at the entry's place on the screen, so
                    // it takes the way of a real user's click. If no entry has the label, nothing
                    // is clicked and the wait below runs to its limit.
                    XClick(menu->mapToGlobal(menu->actionGeometry(action).center()), 1);
                }
            }
        });
        watch.start();
        trigger();
        // Both conditions are needed: the number of menus shows that the path was followed to its
        // end, and the missing popup shows that the last click closed them.
        WaitFor([&] {
            return seen.size() == std::size_t(path.size()) && QApplication::activePopupWidget() == nullptr;
        });
        return seen;
    }

    static std::unique_ptr<QApplication> s_app;
    Tray m_tray = Tray::XEmbed;
    // Members are destroyed in reverse order, so without a TearDown the tray still goes before the
    // shell it was built on, and the host process goes after both.
    std::unique_ptr<HostProcess> m_host;
    std::unique_ptr<QtTrayShell> m_shell;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<CountingTray> m_systemTray;
    // Every command posted since the test last cleared the list; comparing the whole vector also
    // catches commands sent twice.
    std::vector<unsigned> m_commands;
    SniProbe m_probe;
};
std::unique_ptr<QApplication> TrayDesktop::s_app;

// Runs each of its tests once per protocol. The host is left to the test body, since the moment it
// starts is part of what some tests check.
class TrayProtocols : public TrayDesktop, public testing::WithParamInterface<Tray> {
protected:
    void SetUp() override { StartShell(GetParam()); }
    void TearDown() override {
        // The tray was built on the shell and goes first; the host goes last, so that it is still
        // there while the icon is taken down.
        m_systemTray.reset();
        m_shell.reset();
        m_host.reset();
    }
};

TEST_P(TrayProtocols, IconAppearsWithItsTooltipAndTheFirstBalloon) {
    NotifyRecorder notifications;
    // The recorder has to listen before the icon is created, because creating it sends the first
    // balloon at once.
    ASSERT_TRUE(notifications.Start());
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    EXPECT_EQ(Icon()->ProtocolInUse(), ExpectedProtocol());

    if (m_tray == Tray::Sni) {
        EXPECT_EQ(m_probe.ToolTipTitle(SniItem()), QStringLiteral("Right click For Options"));
    } else {
        // An XEmbed icon has no tooltip property to read. Qt shows the tooltip itself when the
        // pointer rests on the icon, so the pointer is moved there.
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
    // The tray counts in seconds and the notification protocol in milliseconds, so 20 becomes
    // 20000. A replaces id of 0 asks for a new notification, as there is none to replace yet.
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
    // Waiting for a condition cannot show that something stays away, so a fixed pause gives a
    // wrongly shown icon time to appear.
    Settle(300);
    EXPECT_FALSE(IconOnHost());
    // The tip changes while there is no host, so a host that starts later has to be given the
    // current text and not the one the icon was created with.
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
    // Pushes that belong to creating the icon are let through first, so that the difference taken
    // at the end counts only those of the ticks.
    Settle(200);
    const int pushesBefore = m_shell->ToolTipPushes();

    const QStringList ticks{"Next Chime in 00:00:03. Right-Click For Options",
                            "Next Chime in 00:00:02. Right-Click For Options",
                            "Next Chime in 00:00:01. Right-Click For Options"};
    for (const QString& tip : ticks) {
        // What the dialog does every second: empty the tip, then write the countdown.
        m_systemTray->SetTip("");
        // The empty tip and the countdown follow each other without a pause and must reach the
        // host as one change. Three ticks make six SetTip calls but three pushes; the repeated
        // pair after them makes eight calls and still three pushes.
        m_systemTray->SetTip(tip.toStdString());
        Settle(100);
    }
    // A tick that changes nothing sends nothing.
    m_systemTray->SetTip("");
    m_systemTray->SetTip(ticks.last().toStdString());
    Settle(300);

    EXPECT_EQ(m_shell->ToolTipPushes() - pushesBefore, ticks.size());
    if (m_tray == Tray::Sni) {
        // Signals come over the bus later than the pushes. The test first waits for enough of
        // them, then pauses and asks for the exact number, so both missing and surplus signals
        // fail it.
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
    // This one call is the balloon that CreateIcon shows; the indices below count from it.
    ASSERT_TRUE(WaitFor([&] { return notifications.Calls().size() == 1; }));
    // The server's id comes in its reply to the call. If the next balloon were sent before that
    // reply, it would have no id to replace.
    Settle(200);  // the server's id for the first balloon is in

    ASSERT_EQ(m_systemTray->PopupBalloon("Velmora Chime", std::nullopt, 0, 10), 1);
    ASSERT_TRUE(WaitFor([&] { return notifications.Calls().size() == 2; }));
    // A copy, because its replaces id is compared again after more calls have been recorded.
    const RecordedNotify chime = notifications.Calls()[1];
    EXPECT_EQ(chime.appName, QStringLiteral("Velmora Timer"));
    EXPECT_EQ(chime.summary, QStringLiteral("Velmora Chime"));
    // A balloon without a title part and with icon number 0 sends an empty body and an empty icon
    // name, and its 10 seconds become 10000 ms.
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
    // Calls 0 and 1 are the first balloon and the chime. Since a replaced notification keeps its
    // id, the later calls must name the same id as the chime did. How many calls the three
    // balloons make is left open; only the last must be "C".
    for (std::size_t i = 2; i < notifications.Calls().size(); ++i) {
        SCOPED_TRACE(notifications.Calls()[i].summary.toStdString());
        EXPECT_EQ(notifications.Calls()[i].replacesId, chime.replacesId);
    }
}

TEST_P(TrayProtocols, ContextMenuShowsTheSixEntriesWithTheDefaultMarked) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));

    const auto rightClick = [&] { RightClickIcon(); };
    // "Disable" is picked because it is not the default entry, so the command that arrives shows
    // that the click hit the chosen entry.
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
        // Unlike LabelsOf, this keeps the marker in the label, since the marker's place is what is
        // checked here.
        QStringList labels;
        for (const ExportedMenuEntry& entry : layout) {
            labels.append(entry.separator ? QString() : entry.label);
        }
        return labels;
    };
    const auto markedAs = [&](const QString& marked) {
        QStringList expected = kMenuLabels;
        // For "Maximize" the expected list is "Minimize", the marker with "Maximize", "",
        // "Disable", "", "Exit". Comparing whole lists also shows that the former default has lost
        // its marker.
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
    // The size is asserted first because the next line takes index 5, the last of the six: 0 and 1
    // are Minimize and Maximize, 2 and 4 separators, 3 Disable.
    ASSERT_EQ(layout.size(), 6U);
    ASSERT_TRUE(m_probe.ClickMenuEntry(SniItem(), layout[5].id));  // Exit
    ASSERT_TRUE(WaitFor([&] { return !m_commands.empty(); }));
    Settle(200);
    EXPECT_EQ(m_commands, std::vector<unsigned>{res::ID_EXIT});
}

TEST_P(TrayProtocols, ProgramEntriesFollowTheSixWithTheirSubmenuInOurPopup) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    m_systemTray->SetExtraMenuItems(ProgramEntries("Next chime at 2:47 PM", false));
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));

    const auto rightClick = [&] { RightClickIcon(); };
    const std::vector<PopupSeen> menus = OpenPopupAndPickPath(rightClick, {"Pause", "1 hour"});
    // The assertion guards the indices below: menus[0] is the popup and menus[1] the submenu
    // opened by clicking Pause.
    ASSERT_EQ(menus.size(), 2U) << "the popup and its submenu";
    EXPECT_EQ(menus[0].labels, SixAnd("Next chime at 2:47 PM", "Pause"));
    EXPECT_EQ(menus[0].boldLabel, QStringLiteral("Minimize"));
    // The information line is the only entry of the popup that cannot be picked, so the list of
    // disabled entries holds just that text.
    EXPECT_EQ(menus[0].disabled, QStringList{"Next chime at 2:47 PM"});
    EXPECT_EQ(menus[1].labels, kPauseLabels);
    EXPECT_TRUE(menus[1].disabled.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return !m_commands.empty(); }));
    Settle(200);
    EXPECT_EQ(m_commands, std::vector<unsigned>{res::ID_PAUSE_60});

    // While paused: Resume in the submenu's place, picked like the others.
    m_commands.clear();
    m_systemTray->SetExtraMenuItems(ProgramEntries("Paused until 4:00 PM", true));
    const std::vector<PopupSeen> paused = OpenPopupAndPickPath(rightClick, {"Resume"});
    ASSERT_EQ(paused.size(), 1U);
    EXPECT_EQ(paused[0].labels, SixAnd("Paused until 4:00 PM", "Resume"));
    ASSERT_TRUE(WaitFor([&] { return !m_commands.empty(); }));
    Settle(200);
    EXPECT_EQ(m_commands, std::vector<unsigned>{res::ID_RESUME});
}

// Not parameterized, because only a StatusNotifierItem exports its menu for the host to draw. The
// ids read at the start are used for clicks and compared with those of a later layout.
TEST_F(TrayDesktop, AHostDrawnMenuShowsTheSubmenuTheDisabledLineAndKeepsItsIds) {
    StartShell(Tray::Sni);
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    m_systemTray->SetExtraMenuItems(ProgramEntries("Next chime at 2:47 PM", false));
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    const QString item = SniItem();

    // Read as a host reads it (GetLayout over com.canonical.dbusmenu).
    const std::vector<ExportedMenuEntry> layout = m_probe.MenuLayout(item);
    EXPECT_EQ(LabelsOf(layout), SixAnd("Next chime at 2:47 PM", "Pause"));
    const ExportedMenuEntry* info = EntryLabelled(layout, "Next chime at 2:47 PM");
    const ExportedMenuEntry* pause = EntryLabelled(layout, "Pause");
    // Both pointers lead into layout, which is const and lives to the end of the test, so they
    // stay good while the tray's entries change.
    ASSERT_TRUE(info != nullptr && pause != nullptr);
    EXPECT_FALSE(info->enabled);
    EXPECT_TRUE(pause->enabled);
    EXPECT_EQ(LabelsOf(pause->children), kPauseLabels);
    for (const ExportedMenuEntry& entry : layout) {
        EXPECT_TRUE(entry.separator || entry.label == info->label || entry.enabled) << entry.label.toStdString();
    }

    // A click in the submenu reaches the main window once; the disabled line sends nothing.
    ASSERT_TRUE(m_probe.ClickMenuEntry(item, info->id));
    ASSERT_TRUE(m_probe.ClickMenuEntry(item, EntryWithLabel(pause->children, "Until the next period")));
    ASSERT_TRUE(WaitFor([&] { return !m_commands.empty(); }));
    Settle(300);
    EXPECT_EQ(m_commands, std::vector<unsigned>{res::ID_PAUSE_UNTIL_NEXT_PERIOD});

    // A new time: the host hears of it at once (no AboutToShow needed), with
    // the same ids for every entry; equal entries again make no stir.
    ASSERT_TRUE(m_probe.WatchMenuSignals(item));
    for (int i = 0; i < 3; ++i) {
        m_systemTray->SetExtraMenuItems(ProgramEntries("Next chime at 2:47 PM", false));
    }
    Settle(300);
    EXPECT_EQ(m_probe.MenuSignals(), 0) << "nothing changed, nothing for the host to redraw";
    m_systemTray->SetExtraMenuItems(ProgramEntries("Next chime at 3:05 PM", false));
    EXPECT_TRUE(WaitFor([&] { return m_probe.MenuSignals() > 0; }));
    // Reading with false leaves out the announcement, so the new text must already be in the
    // exported layout.
    const std::vector<ExportedMenuEntry> later = m_probe.MenuLayout(item, false);
    EXPECT_EQ(LabelsOf(later), SixAnd("Next chime at 3:05 PM", "Pause"));
    // Only the information line's text has changed. A host that kept its ids from the first layout
    // can go on using them, submenu entries included.
    EXPECT_EQ(IdsOf(later), IdsOf(layout)) << "the host's ids stay valid";

    // Paused: Resume takes the submenu's place, and works.
    m_commands.clear();
    m_systemTray->SetExtraMenuItems(ProgramEntries("Paused until 4:00 PM", true));
    const std::vector<ExportedMenuEntry> paused = m_probe.MenuLayout(item, false);
    EXPECT_EQ(LabelsOf(paused), SixAnd("Paused until 4:00 PM", "Resume"));
    ASSERT_TRUE(m_probe.ClickMenuEntry(item, EntryWithLabel(paused, "Resume")));
    ASSERT_TRUE(WaitFor([&] { return !m_commands.empty(); }));
    Settle(300);
    EXPECT_EQ(m_commands, std::vector<unsigned>{res::ID_RESUME});
}

// The activation token a host hands over before a click is spent on the window
// that click brings back, and gone once the click has been dealt with when the
// click asked for something else: a stale token must never bring a window
// forward later.
TEST_F(TrayDesktop, AnActivationTokenServesOnlyTheClickItCameWith) {
    std::vector<QString> spent;  // the token of each activation of the window
    // The given activator takes the place of the shell's own and only notes the token, so the test
    // sees which token each activation would have used.
    StartShell(Tray::Sni, [&spent](QWidget&, const QString& token) { spent.push_back(token); });
    // The window's Minimize and Maximize, as the main dialog answers them.
    QObject::connect(m_shell.get(), &QtTrayShell::commandPosted, m_window.get(), [this](unsigned command) {
        if (command == res::ID_MINIMIZE) {
            m_shell->HideWindow(std::nullopt);
        } else if (command == res::ID_MAXIMIZE) {
            m_shell->RestoreWindow(std::nullopt);
        }
    });
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    const QString item = SniItem();
    const std::vector<ExportedMenuEntry> layout = m_probe.MenuLayout(item);
    // Hands over the token before the click, in the order a host does, and returns once the
    // command has arrived. Clearing the list first keeps an earlier click's command from ending
    // the wait too soon.
    const auto click = [&](const char* entry, const QString& token) {
        m_commands.clear();
        ASSERT_TRUE(m_probe.ProvideActivationToken(item, token));
        ASSERT_TRUE(m_probe.ClickMenuEntry(item, EntryWithLabel(layout, QString::fromLatin1(entry))));
        ASSERT_TRUE(WaitFor([&] { return !m_commands.empty(); }));
    };

    // Minimize hides the window and Disable leaves it alone, so neither click has a use for its
    // token.
    click("Minimize", QStringLiteral("token-for-minimize"));
    click("Disable", QStringLiteral("token-for-disable"));
    Settle(100);
    EXPECT_FALSE(m_shell->Activation().HoldsToken()) << "unused tokens go with their click";
    // Brought back by a click that came with no token: none of the old ones is spent.
    m_shell->RestoreWindow(std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return spent.size() == 1; }));
    // The activation took place, but with an empty token, which shows that neither of the two
    // earlier tokens was kept back.
    EXPECT_EQ(spent.back(), QString());

    // The window is hidden again first, so that Maximize has something to bring back. The second
    // activation must carry the token of Maximize and not that of the Minimize before it.
    click("Minimize", QStringLiteral("token-for-minimize"));
    click("Maximize", QStringLiteral("token-for-maximize"));
    ASSERT_TRUE(WaitFor([&] { return spent.size() == 2; }));
    EXPECT_EQ(spent.back(), QStringLiteral("token-for-maximize"));

    // A middle click (SecondaryActivate) asks for nothing: its token goes too.
    ASSERT_TRUE(m_probe.ProvideActivationToken(item, QStringLiteral("token-for-middle-click")));
    ASSERT_TRUE(m_probe.SecondaryActivate(item));
    EXPECT_TRUE(WaitFor([&] { return !m_shell->Activation().HoldsToken(); }));
}

TEST_P(TrayProtocols, OneActivationSendsTheDefaultCommandOnce) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    const auto activate = [&] {
        // The two protocols activate differently: a StatusNotifierItem host calls Activate once,
        // while an XEmbed icon gets the mouse events of a double-click itself.
        if (m_tray == Tray::Sni) {
            ASSERT_TRUE(m_probe.Activate(SniItem()));
        } else {
            ASSERT_TRUE(XClick(IconCenter(), 1, 2));  // a double-click
        }
    };
    struct Case {
        // Without a value the default stays as the program set it, which is Minimize; the second
        // case changes it to Maximize and expects that command instead.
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
    // The window's id is taken while the icon exists, because after the deletion there is no Qt
    // window left to look it up from.
    const std::uint64_t xembedWindow = XEmbedIconWindow();
    EXPECT_EQ(m_systemTray->DeleteIcon(), 1);
    EXPECT_TRUE(WaitFor([&] { return !IconOnHost(); }));
    if (m_tray == Tray::Sni) {
        EXPECT_TRUE(m_probe.Items().isEmpty());
    } else {
        EXPECT_TRUE(WaitFor([&] { return !QueryXWindow(xembedWindow).exists; }));
    }
    // Deleting an icon that is already gone also reports success.
    EXPECT_EQ(m_systemTray->DeleteIcon(), 1);
}

TEST_P(TrayProtocols, AHostRestartBringsTheIconBack) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    // The tip is changed after the icon was created, so the restarted host shows whether it gets
    // the current text or the first one.
    m_systemTray->SetTip("Next Chime in 00:05:00. Right-Click For Options");
    m_host->Stop();
    // The icon must be seen to go before the host starts again, or the next wait could be met by
    // the old host's icon.
    EXPECT_TRUE(WaitFor([&] { return !IconOnHost(); }));
    StartHost();
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    EXPECT_TRUE(WaitFor([&] { return m_systemTray->shellRestarts >= 1; }));
    if (m_tray == Tray::Sni) {
        EXPECT_EQ(m_probe.ToolTipTitle(SniItem()), QStringLiteral("Next Chime in 00:05:00. Right-Click For Options"));
    }
}

TEST_P(TrayProtocols, ANewImageReachesTheHostAndSurvivesItsRestart) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    // The expected colours are read from the icons by the same QIcon and QImage route, so they are
    // compared as pixels and not as named colours.
    const QColor shown = TestIcon().pixmap(22, 22).toImage().pixelColor(11, 11);
    const QColor paused = PausedTestIcon().pixmap(22, 22).toImage().pixelColor(11, 11);

    // The colour in the middle of the icon, as the host has it: the item's
    // IconPixmap, or the pixels of the embedded window on the X server.
    const auto hostColor = [&]() -> std::optional<QColor> {
        if (m_tray == Tray::Sni) {
            const QImage image = m_probe.IconPixmap(SniItem());
            return image.isNull() ? std::nullopt
                                  : std::optional(image.pixelColor(image.width() / 2, image.height() / 2));
        }
        const std::uint64_t window = XEmbedIconWindow();
        // An icon window that is not yet in the panel has no pixels worth reading. An empty result
        // means "not yet", and the waits simply ask again.
        if (window == 0 || !IconOnHost()) {
            return std::nullopt;
        }
        const QImage grabbed = QGuiApplication::primaryScreen()->grabWindow(WId(window)).toImage();
        return grabbed.isNull() ? std::nullopt
                                : std::optional(grabbed.pixelColor(grabbed.width() / 2, grabbed.height() / 2));
    };
    const auto looksLike = [&](const QColor& expected) {
        const std::optional<QColor> color = hostColor();
        if (!color) {
            return false;
        }
        // The rgba values are compared because QColor's own comparison also looks at how a colour
        // is stored.
        return color->rgba() == expected.rgba();
    };
    ASSERT_TRUE(WaitFor([&] { return looksLike(shown); }));

    if (m_tray == Tray::Sni) {
        // The watch is set before the image changes, so that the signal for the change cannot be
        // missed.
        ASSERT_TRUE(m_probe.WatchIconSignals(SniItem()));
    }
    // The handle is kept so that the very same image can be set a second time below.
    const IconHandle pausedHandle = m_shell->IconOf(PausedTestIcon());
    EXPECT_EQ(m_systemTray->SetIcon(pausedHandle), 1);
    EXPECT_TRUE(WaitFor([&] { return looksLike(paused); })) << "the host shows the new image";
    if (m_tray == Tray::Sni) {
        // The signal may reach the host after its read of the new image did.
        EXPECT_TRUE(WaitFor([&] { return m_probe.IconSignals() >= 1; }));
        // The same image again: the host is not asked to redraw.
        const int signalsBefore = m_probe.IconSignals();
        m_systemTray->SetIcon(pausedHandle);
        Settle(300);
        EXPECT_EQ(m_probe.IconSignals(), signalsBefore);
    }

    // The image was changed before the restart and is not set again, so the new host can only have
    // it from what the shell kept.
    m_host->Stop();
    EXPECT_TRUE(WaitFor([&] { return !IconOnHost(); }));
    StartHost();
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    EXPECT_TRUE(WaitFor([&] { return m_systemTray->shellRestarts >= 1; }));
    EXPECT_TRUE(WaitFor([&] { return looksLike(paused); })) << "the new host shows the image of now";

    // And back to the first image.
    EXPECT_EQ(m_systemTray->SetIcon(m_shell->IconOf(TestIcon())), 1);
    EXPECT_TRUE(WaitFor([&] { return looksLike(shown); }));
}

INSTANTIATE_TEST_SUITE_P(Desktop, TrayProtocols, testing::Values(Tray::Sni, Tray::XEmbed), TrayName);

class TrayWindow : public TrayDesktop {
protected:
    // The main window's hiding and showing is tested with one protocol only; the XEmbed host also
    // supplies the icon rectangle used for the animation.
    void SetUp() override { StartShell(Tray::XEmbed); }
    void TearDown() override {
        m_systemTray.reset();
        m_shell.reset();
        m_host.reset();
    }
    // Asks the X server and not Qt, so the tests see whether the window is really mapped:
    // "IsViewable" when shown, "IsUnMapped" when hidden.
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
            // A position is stored only when it differs from the last one, so an outline that
            // stands still adds one entry however often it is polled, and two entries mean that it
            // moved.
            if (w->objectName() == QLatin1String(kCaptionOutlineName) && w->isVisible() &&
                (outline.empty() || outline.back() != w->geometry())) {
                outline.push_back(w->geometry());
            }
        }
    });
    outlineWatch.start(10);
    // The outline moves on its own after the call returns; it is done when it has gone.
    const auto outlineArrived = [&] {
        // An outline that is still visible means the animation is running. Requiring two positions
        // as well keeps the wait from ending before the outline has first appeared.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(kCaptionOutlineName) && w->isVisible()) {
                return false;
            }
        }
        return outline.size() >= 2;
    };
    const bool animationsOn = m_shell->MinimizeAnimationEnabled();
    const ScreenRect trayRect = CSystemTray::FindTrayRect(*m_shell);
    // A ScreenRect's right and bottom lie just past its last pixel, so the width is their plain
    // difference: left 100 and right 124 give 24.
    const QRect trayQRect(trayRect.left, trayRect.top, trayRect.right - trayRect.left, trayRect.bottom - trayRect.top);

    for (const int force : {0, 1}) {  // 1: with the caption animation
        SCOPED_TRACE(force);
        // With force 0 the shell's own setting decides about the animation; with force 1 it runs
        // whatever the setting says.
        const bool animated = force == 1 || animationsOn;
        // The frame is read before hiding, since it is where the outline is expected to start.
        const QRect shown = m_window->frameGeometry();
        outline.clear();
        CSystemTray::HideToTray(*m_shell, force);
        EXPECT_TRUE(WaitFor([&] { return MapState() == "IsUnMapped"; })) << MapState();
        EXPECT_FALSE(m_window->isVisible());
        if (animated) {
            EXPECT_TRUE(WaitFor(outlineArrived));
            ASSERT_GE(outline.size(), 2U) << "no outline moved";
            // Polling every 10 ms may miss the exact ends of the movement. The test therefore asks
            // only that the first position seen is nearer to the window and the last one nearer to
            // the tray.
            EXPECT_LE((outline.front().center() - shown.center()).manhattanLength(),
                      (outline.front().center() - trayQRect.center()).manhattanLength());
            EXPECT_LE((outline.back().center() - trayQRect.center()).manhattanLength(),
                      (outline.back().center() - shown.center()).manhattanLength());
        } else {
            EXPECT_TRUE(outline.empty());
        }
        // At least four more ticks of the 20 ms timer must come while the window is hidden, which
        // shows that the event loop goes on working.
        const int ticksWhenHidden = ticks;
        EXPECT_TRUE(WaitFor([&] { return ticks > ticksWhenHidden + 3; })) << "timers stop while hidden";

        // The positions from hiding are dropped, so the next check can only be met by the outline
        // of the way back.
        outline.clear();
        CSystemTray::RestoreFromTray(*m_shell, force);
        EXPECT_TRUE(WaitFor([&] { return MapState() == "IsViewable"; })) << MapState();
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_TRUE(WaitFor([&] { return m_window->isActiveWindow(); }));
        if (animated) {
            EXPECT_TRUE(WaitFor(outlineArrived));
        } else {
            // No outline is expected, so there is nothing to wait for; the pause gives the 10 ms
            // poll several chances to catch one that should not be there.
            Settle(50);
            EXPECT_TRUE(outline.empty());
        }
        Settle(50);
    }
    // The animation's end is the icon's own rectangle, which the host reports.
    const QRect icon = Icon()->Geometry();
    // The far edges are computed from left and width because QRect's own right() is the last pixel
    // inside, one less than ScreenRect's right.
    EXPECT_EQ(trayRect, (ScreenRect{icon.left(), icon.top(), icon.left() + icon.width(), icon.top() + icon.height()}));
}

TEST_F(TrayWindow, AWorkAreaChangeReachesTheTrayAndNamesThePanel) {
    StartHost();
    ASSERT_EQ(CreateIcon(), 1);
    ASSERT_TRUE(WaitFor([&] { return IconOnHost(); }));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The property holds x, y, width and height as 32-bit numbers. On a screen of 1280 by 800 this
    // writes 0,0,1280,776, which leaves a strip 24 pixels high at the bottom, as a panel there
    // would.
    ASSERT_TRUE(XSetRootProperty(QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"),
                                 QStringLiteral("0,0,%1,%2").arg(screen.width()).arg(screen.height() - 24)));
    // Qt has taken the property in once the available geometry differs from the full one. If that
    // does not happen within three seconds the test is skipped, because the rest depends on it.
    if (!WaitFor([] { return QGuiApplication::primaryScreen()->availableGeometry() !=
                             QGuiApplication::primaryScreen()->geometry(); }, 3000)) {
        GTEST_SKIP() << "Qt reads no work area without a window manager here";
    }
    EXPECT_TRUE(WaitFor([&] { return !m_systemTray->settingCodes.empty(); }));
    EXPECT_EQ(m_systemTray->settingCodes.front(), SPI_SETWORKAREA);
    const std::optional<AppBarPosition> panel = m_shell->Geometry().panel;
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(panel->edge, AppBarEdge::Bottom);
    // On the 1280 by 800 screen the panel must be the strip that was left out: left 0, top 776,
    // right 1280, bottom 800.
    EXPECT_EQ(panel->rect, (ScreenRect{0, screen.height() - 24, screen.width(), screen.height()}));
    EXPECT_TRUE(IconOnHost());
}

}  // namespace
}  // namespace velmora::testdesktop
