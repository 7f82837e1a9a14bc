// The platform layer's parts that need no desktop: panel inference, the
// balloon-to-notification mapping, menus, and the window operations of the
// shell on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/DesktopNotification.h"
#include "platform/PanelGeometry.h"
#include "platform/QtTrayShell.h"
#include "platform/TrayMenuBuilder.h"
#include "res/ResourceIds.h"
#include "tray/CSystemTray.h"
#include "tray/TrayMenu.h"
#include "tests/i18n/MarkingTranslator.h"

namespace velmora {
namespace {

// The text must be shorter than the field: it is copied without a check, and the zeros filled in
// before are what ends it.
template <std::size_t N>
void Put(std::array<char, N>& field, std::string_view text) {
    field.fill('\0');
    std::copy(text.begin(), text.end(), field.begin());
}

TEST(PanelGeometry, TheWidestStripLeftOutOfTheWorkAreaIsThePanel) {
    const ScreenRect screen{0, 0, 800, 600};
    struct Case {
        const char* name;
        ScreenRect workArea;
        std::optional<AppBarPosition> expected;
    };
    // Rectangles are left, top, right, bottom. The work area {60, 24, 800, 600} leaves 60 pixels
    // at the left and 24 at the top, so the left strip wins and is reported over the full height,
    // {0, 0, 60, 600}. With 30 at the top and 30 at the bottom, the bottom wins. An empty work
    // area gives no panel, not one as large as the screen.
    const Case cases[] = {
        {"bottom", {0, 0, 800, 570}, AppBarPosition{AppBarEdge::Bottom, {0, 570, 800, 600}}},
        {"top", {0, 24, 800, 600}, AppBarPosition{AppBarEdge::Top, {0, 0, 800, 24}}},
        {"left", {60, 0, 800, 600}, AppBarPosition{AppBarEdge::Left, {0, 0, 60, 600}}},
        {"right", {0, 0, 740, 600}, AppBarPosition{AppBarEdge::Right, {740, 0, 800, 600}}},
        {"top and a wider left", {60, 24, 800, 600}, AppBarPosition{AppBarEdge::Left, {0, 0, 60, 600}}},
        {"equal top and bottom: bottom wins", {0, 30, 800, 570}, AppBarPosition{AppBarEdge::Bottom, {0, 570, 800, 600}}},
        {"no panel", {0, 0, 800, 600}, std::nullopt},
        {"empty work area", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto panel = InferPanelPosition(screen, c.workArea);
        // Ends the test on a mismatch, so that c.expected is known to hold a value where it is
        // dereferenced below.
        ASSERT_EQ(panel.has_value(), c.expected.has_value());
        if (panel) {
            EXPECT_EQ(panel->edge, c.expected->edge);
            EXPECT_EQ(panel->rect, c.expected->rect);
        }
    }
    // A second screen to the right of the first: coordinates stay absolute.
    const auto right = InferPanelPosition({800, 0, 1600, 600}, {800, 0, 1600, 560});
    ASSERT_TRUE(right.has_value());
    EXPECT_EQ(right->rect, (ScreenRect{800, 560, 1600, 600}));
}

TEST(DesktopNotification, BalloonFieldsMapToTheNotification) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view title;
        std::uint32_t kind;
        unsigned timeoutMs;
        // In the order summary, body, icon name, timeout in milliseconds.
        DesktopNotification expected;
    };
    // An empty title moves the text up to the summary and leaves the body empty. The kind sits in
    // the low bits: 0x10 | 2 is 18 and still gives the warning icon. A timeout of 0 becomes -1,
    // which asks the server for its default, and 0xFFFFFFFF is cut to 2147483647, the largest
    // 32-bit int. The UTF-8 literal is split before the e because a hexadecimal escape would
    // otherwise take that letter as a further digit.
    const Case cases[] = {
        {"creation balloon", "Right click For Options", "Velmora Timer", 2, 20000,
         {"Velmora Timer", "Right click For Options", "dialog-warning", 20000}},
        {"chime: no title, the text is the summary", "Velmora Chime", "", 0, 10000, {"Velmora Chime", "", "", 10000}},
        {"information", "t", "T", 1, 1000, {"T", "t", "dialog-information", 1000}},
        {"error", "t", "T", 3, 1000, {"T", "t", "dialog-error", 1000}},
        {"a user icon kind has no themed icon", "t", "T", 4, 1000, {"T", "t", "", 1000}},
        {"flags above the kind are ignored", "t", "T", 0x10 | 2, 1000, {"T", "t", "dialog-warning", 1000}},
        {"no timeout: the server's default", "t", "", 0, 0, {"t", "", "", -1}},
        {"a huge timeout is capped", "t", "", 0, 0xFFFFFFFFU, {"t", "", "", 2147483647}},
        {"UTF-8 text passes unchanged", "Gr\xC3\xBC\xC3\x9F" "e", "\xE2\x8F\xB0", 0, 5000,
         {"\xE2\x8F\xB0", "Gr\xC3\xBC\xC3\x9F" "e", "", 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotifyIconData record;
        Put(record.szInfo, c.text);
        Put(record.szInfoTitle, c.title);
        record.dwInfoFlags = c.kind;
        record.uTimeout = c.timeoutMs;
        EXPECT_EQ(NotificationFromRecord(record), c.expected);
    }
    // A text that fills its field to the last byte but one still ends at the zero.
    NotifyIconData full;
    // There is no title, so the text becomes the summary; all 255 characters must arrive and
    // nothing from behind the field.
    Put(full.szInfo, std::string(255, 'x'));
    EXPECT_EQ(NotificationFromRecord(full).summary.size(), 255U);
}

// Qt widgets on the offscreen platform (no display, no tray).
class OffscreenQt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before the QApplication, which chooses its platform plugin while it is
        // constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static since QApplication keeps references to both for its whole life.
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }
    static std::unique_ptr<QApplication> s_app;
};
std::unique_ptr<QApplication> OffscreenQt::s_app;

// Separators appear as "-", so one comparison covers the entries, their order and their grouping.
QStringList Labels(const QMenu& menu) {
    QStringList labels;
    for (const QAction* action : menu.actions()) {
        labels.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return labels;
}

TEST_F(OffscreenQt, PopupMenuHasTheItemsInOrderWithTheDefaultBold) {
    // The default is chosen once by position (0 is Minimize) and otherwise by command id. The id
    // 12345 belongs to no entry, so nothing may be bold and there is no default action.
    for (const auto& [byPosition, item, expectedBold] :
         {std::tuple{true, 0U, "Minimize"}, std::tuple{false, res::ID_MAXIMIZE, "Maximize"},
          std::tuple{false, res::ID_EXIT, "Exit"}, std::tuple{false, 12345U, ""}}) {
        SCOPED_TRACE(expectedBold);
        auto menu = TrayMenu::Load(res::IDR_TRAY_MENU);
        ASSERT_TRUE(menu.has_value());
        menu->SetDefaultItem(item, byPosition);
        const std::unique_ptr<QMenu> popup = BuildPopupMenu(*menu);
        EXPECT_EQ(Labels(*popup), (QStringList{"Minimize", "Maximize", "-", "Disable", "-", "Exit"}));
        QStringList bold;
        // Gathers every bold entry instead of checking the expected one, so a second bold entry
        // fails too.
        for (const QAction* action : popup->actions()) {
            if (action->font().bold()) {
                bold.append(action->text());
            }
        }
        // Without a default the expected list has no elements; a list holding one empty string
        // would not be equal to it.
        EXPECT_EQ(bold, std::string_view(expectedBold).empty() ? QStringList() : QStringList{expectedBold});
        // Qt compares a null and an empty string as equal, so the case without a default action
        // passes with "".
        EXPECT_EQ(popup->defaultAction() ? popup->defaultAction()->text() : QString(), QString(expectedBold));
        const QList<QAction*> actions = popup->actions();
        // Position 3 is Disable, which carries its command id; position 2 is a separator and gives
        // 0, the value for an action without a command.
        EXPECT_EQ(CommandOfAction(actions[3]), res::ID_DISABLE);
        EXPECT_EQ(CommandOfAction(actions[2]), 0U);
    }
}

// The tray menu with the program's entries after the six: a line of
// information, Pause with its submenu (Resume while paused), Options.
TrayMenu MenuWithProgramEntries(const std::string& info, bool paused) {
    std::optional<TrayMenu> menu = TrayMenu::Load(res::IDR_TRAY_MENU);
    // A default-constructed item is a separator, here and as the {} in the submenu below.
    menu->items.emplace_back();
    // The item has an id of its own, but false disables it, and its action is expected to carry no
    // command.
    menu->items.emplace_back(res::ID_NEXT_CHIME_INFO, info, false);
    if (paused) {
        menu->items.emplace_back(res::ID_RESUME, "Resume");
    } else {
        menu->items.push_back(TrayMenuItem::Submenu("Pause", {{res::ID_PAUSE_15, "15 minutes"},
                                                              {res::ID_PAUSE_60, "1 hour"},
                                                              {},
                                                              {res::ID_PAUSE_UNTIL_NEXT_PERIOD, "Until next"}}));
    }
    menu->items.emplace_back(res::ID_OPTIONS, "Options...");
    // Position 0 is Minimize. The entries appended behind the six do not shift it.
    menu->SetDefaultItem(0, true);
    return *menu;
}

const QStringList kSixAndProgramEntries{"Minimize", "Maximize", "-", "Disable", "-", "Exit",
                                        "-", "Next chime at 2:47 PM", "Pause", "Options..."};

// The action labelled `label` of a menu, or null.
QAction* ActionLabelled(const QMenu& menu, const QString& label) {
    // Compares the end of the text and takes the first match in menu order, so a label must not
    // also end an earlier entry's text.
    for (QAction* action : menu.actions()) {
        if (action->text().endsWith(label)) {
            return action;
        }
    }
    return nullptr;
}

TEST_F(OffscreenQt, ProgramEntriesFollowWithTheirSubmenuAndDisabledLine) {
    const TrayMenu menu = MenuWithProgramEntries("Next chime at 2:47 PM", false);
    const std::unique_ptr<QMenu> popup = BuildPopupMenu(menu);
    {
        QMenu* root = popup.get();
        EXPECT_EQ(Labels(*root), kSixAndProgramEntries);

        const QAction* info = ActionLabelled(*root, "Next chime at 2:47 PM");
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->isEnabled());
        EXPECT_EQ(CommandOfAction(info), 0U) << "a line of information is no command";

        QAction* pause = ActionLabelled(*root, "Pause");
        ASSERT_NE(pause, nullptr);
        // menu<QMenu*>() is null for an action without a submenu, hence the check before it is
        // used.
        QMenu* submenu = pause->menu<QMenu*>();
        ASSERT_NE(submenu, nullptr);
        // A QObject parent deletes its children, so destroying the popup also destroys the submenu
        // and nobody has to keep it.
        EXPECT_EQ(submenu->parent(), root) << "the submenu goes with its menu";
        EXPECT_EQ(Labels(*submenu), (QStringList{"15 minutes", "1 hour", "-", "Until next"}));
        EXPECT_EQ(CommandOfAction(pause), 0U);

        // A pick in the submenu reaches the top menu's triggered(), as the
        // tray icon listens to it; the disabled line sends nothing.
        std::vector<unsigned> picked;
        QObject::connect(root, &QMenu::triggered, root,
                         [&](QAction* action) { picked.push_back(CommandOfAction(action)); });
        ActionLabelled(*submenu, "1 hour")->trigger();
        // trigger() does nothing on a disabled action, so three triggers leave two ids: the one
        // from the submenu, then Options.
        ActionLabelled(*root, "Next chime at 2:47 PM")->trigger();
        ActionLabelled(*root, "Options...")->trigger();
        EXPECT_EQ(picked, (std::vector<unsigned>{res::ID_PAUSE_60, res::ID_OPTIONS}));
    }
}

// The menu resource's entries are English and shown translated; the program's
// own entries arrive translated and stay as they are. Ids, separators, the
// submenu and the default entry are untouched.
TEST_F(OffscreenQt, TheMenuResourcesEntriesAreShownTranslated) {
    // Must exist before BuildPopupMenu() runs, because the labels are translated while the popup
    // is built. It covers the TrayMenu context.
    const i18ntest::MarkingTranslator translator(QStringList{QStringLiteral("TrayMenu")});
    const TrayMenu menu = MenuWithProgramEntries("Next chime at 2:47 PM", false);
    const std::unique_ptr<QMenu> popup = BuildPopupMenu(menu);
    // Gives the label as the translator returns it, so a label that went through translation
    // differs from its English source.
    const auto marked = [](const char* text) { return i18ntest::MarkingTranslator::Marked(QString::fromLatin1(text)); };
    EXPECT_EQ(Labels(*popup), (QStringList{marked("Minimize"), marked("Maximize"), "-", marked("Disable"), "-",
                                           marked("Exit"), "-", "Next chime at 2:47 PM", "Pause", "Options..."}));
    ASSERT_NE(popup->defaultAction(), nullptr);
    // The default entry is still found once its label is translated, since it is held by position
    // and not by text.
    EXPECT_EQ(popup->defaultAction()->text(), marked("Minimize"));
    EXPECT_TRUE(popup->defaultAction()->font().bold());
    const QList<QAction*> actions = popup->actions();
    EXPECT_EQ(CommandOfAction(actions[0]), res::ID_MINIMIZE);
    EXPECT_EQ(CommandOfAction(actions[5]), res::ID_EXIT);
    // Index 8 is Pause. Its own label and those of its submenu came from the program and must show
    // no mark.
    const QMenu* submenu = actions[8]->menu<QMenu*>();
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(Labels(*submenu), (QStringList{"15 minutes", "1 hour", "-", "Until next"}));

    // Checks the translated copy without Qt's menu in between: everything but the text has to
    // match the source, item by item.
    const TrayMenu translated = TranslatedTrayMenu(menu);
    // Fatal, because the loop indexes both lists by the same i.
    ASSERT_EQ(translated.items.size(), menu.items.size());
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        EXPECT_EQ(translated.items[i].id, menu.items[i].id);
        EXPECT_EQ(translated.items[i].enabled, menu.items[i].enabled);
        EXPECT_EQ(translated.items[i].IsSeparator(), menu.items[i].IsSeparator());
        EXPECT_EQ(translated.items[i].submenu.size(), menu.items[i].submenu.size());
    }
    EXPECT_EQ(translated.defaultPosition, menu.defaultPosition);
}

TEST_F(OffscreenQt, WithoutAnyTrayTheIconIsUnavailableAndNothingBreaks) {
    QtTrayShell shell;
    EXPECT_FALSE(shell.NotifyIconsAvailable());  // the offscreen platform has no tray
    CSystemTray tray(shell);
    // Without a tray the creation reports 0, as does SetTip() after it, and the tray object must
    // still be usable for the calls that follow.
    EXPECT_EQ(tray.CreateIcon(res::WM_TRAY_NOTIFY, "tip", shell.IconOf(QIcon()),
                              res::IDR_TRAY_MENU, false, "text", "title", 2, 20),
              0);
    EXPECT_EQ(tray.SetTip("x"), 0);
    // DeleteIcon() answers 1 although there is no icon to remove, whereas the shell's
    // DeleteNotifyIcon() below answers false.
    EXPECT_EQ(tray.DeleteIcon(), 1);
    NotifyIconData record;
    EXPECT_FALSE(shell.ModifyNotifyIcon(record));
    EXPECT_FALSE(shell.DeleteNotifyIcon(record));
}

TEST_F(OffscreenQt, TheMainWindowHidesRestoresAndMinimises) {
    QtTrayShell shell;
    // Without a main window every window request is harmless.
    shell.HideWindow(ScreenRect{0, 0, 10, 10});
    shell.RestoreWindow(ScreenRect{0, 0, 10, 10});
    shell.MinimizeWindow();

    QWidget window;
    window.show();
    shell.SetMainWindow(&window);
    // No tray here: hiding into it would lose the window, so it is minimised.
    CSystemTray::HideToTray(shell, 0);
    // Qt counts a minimised window as visible, so both hold together; a hidden window would fail
    // this line.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());

    // Asked of the shell directly, hiding does take place even without a tray. That leaves a
    // hidden window for RestoreFromTray() to bring back.
    shell.HideWindow(std::nullopt);
    EXPECT_FALSE(window.isVisible());
    CSystemTray::RestoreFromTray(shell, 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(OffscreenQt, CommandsArriveOnTheNextTurnInOrder) {
    QtTrayShell shell;
    std::vector<unsigned> seen;
    QObject::connect(&shell, &QtTrayShell::commandPosted, [&](unsigned command) { seen.push_back(command); });
    shell.PostCommand(res::ID_MINIMIZE);
    shell.PostCommand(res::ID_EXIT);
    EXPECT_TRUE(seen.empty()) << "posted, not sent";
    // Runs the queued events. Up to here nothing may have arrived, and afterwards both commands
    // are there in the order they were posted.
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<unsigned>{res::ID_MINIMIZE, res::ID_EXIT}));
}

}  // namespace
}  // namespace velmora
