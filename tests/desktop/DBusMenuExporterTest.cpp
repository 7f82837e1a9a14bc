// Our com.canonical.dbusmenu menu as a tray host reads and drives it: from a
// bus connection of its own, over the headless desktop's private session bus.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sni/DBusMenuExporter.h"
#include "platform/sni/DBusMenuTypes.h"
#include "res/ResourceIds.h"
#include "tests/desktop/DBusMenuHost.h"
#include "tests/desktop/WaitFor.h"
#include "tests/i18n/MarkingTranslator.h"

namespace velmora::testdesktop {
namespace {

const QString kPath = QStringLiteral("/MenuBar");
const QString kMarker = QString::fromUtf8(kExportedDefaultMarker);

// Numbers the program gives its commands, and what commandChosen reports. They are not the ids
// that items have on the bus; tests look those up by label with IdOf or FindLabel.
enum Command : unsigned { kOpen = 10, kPause = 11, kChimeOne = 12, kChimeTwo = 13, kQuit = 14, kHelp = 15 };

// Open (default) | --- | Pause until 9:00 (disabled) | Sound > [Chime_1, Chime_2 (disabled)] | --- | Quit
TrayMenu SampleMenu() {
    TrayMenu menu;
    // Tests address these entries by position: 0 Open, 1 separator, 2 Pause, 3 Sound with its two
    // children, 4 separator, 5 Quit. Inserting an entry here would shift those indices and the
    // expected counts of 6 and 2.
    menu.items = {
        TrayMenuItem(kOpen, "Open"),
        TrayMenuItem(),
        TrayMenuItem(kPause, "Pause until 9:00", false),
        TrayMenuItem::Submenu("Sound", {TrayMenuItem(kChimeOne, "Chime_1"), TrayMenuItem(kChimeTwo, "Chime_2", false)}),
        TrayMenuItem(),
        TrayMenuItem(kQuit, "Quit"),
    };
    // A position in items, not a command number.
    menu.defaultPosition = 0;
    return menu;
}

// Gives each test an exported sample menu and a host that reads it over the bus. Clicks that reach
// the exporter end up in chosen, and its announcements that the menu is about to show are counted
// and passed to onAboutToShow, where a test can change the menu in the middle of the host's call.
class DBusMenuExporterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QCoreApplication keeps a reference to argc and the argv pointer for its whole life, so
        // these must outlive this function; as plain locals they would dangle.
        static int argc = 1;
        static char name[] = "dbusmenu_exporter_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Destroys the application here, before the destruction of static objects at the end of the
    // process.
    static void TearDownTestSuite() { s_app.reset(); }

    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
        exporter = std::make_unique<DBusMenuExporter>(QDBusConnection::sessionBus(), kPath);
        QObject::connect(exporter.get(), &DBusMenuExporter::commandChosen,
                         [this](unsigned command) { chosen.push_back(command); });
        QObject::connect(exporter.get(), &DBusMenuExporter::aboutToShow, [this] {
            ++announcements;
            if (onAboutToShow) {
                onAboutToShow();
            }
        });
        // The menu is set before the export, so a host's first reading already finds it.
        exporter->SetMenu(SampleMenu());
        ASSERT_TRUE(exporter->Export());
    }

    // The whole menu as the host reads it now.
    HostMenuItem Read() {
        // A function that returns a value cannot use ASSERT, so a failed reading is recorded with
        // EXPECT and an empty item returned. The test goes on, and its later checks fail too.
        const auto layout = host.Layout();
        EXPECT_TRUE(layout.has_value()) << "no layout";
        return layout ? layout->second : HostMenuItem{};
    }
    // The label must be given as it stands on the bus, with the default marker and doubled
    // underscores: "Chime__2", not "Chime_2". The id comes from a fresh reading because a new
    // shape of the menu makes old ids invalid. A label that is not found fails the test and gives
    // -1.
    int IdOf(const QString& label) {
        // Kept in a variable because FindLabel returns a pointer into this tree.
        const HostMenuItem root = Read();
        const HostMenuItem* item = FindLabel(root, label);
        EXPECT_NE(item, nullptr) << "no item " << label.toStdString();
        return item != nullptr ? item->id : -1;
    }

    static std::unique_ptr<QCoreApplication> s_app;
    // Addresses the exporter by the unique name of the connection it is exported on, so no
    // well-known bus name has to be registered.
    DBusMenuHost host{QDBusConnection::sessionBus().baseService(), kPath};
    std::unique_ptr<DBusMenuExporter> exporter;
    std::vector<unsigned> chosen;
    int announcements = 0;
    std::function<void()> onAboutToShow;
};
std::unique_ptr<QCoreApplication> DBusMenuExporterTest::s_app;

// The properties a host draws an item from: what kind it is, its label, and
// whether it is enabled; with its children.
struct Drawn {
    enum Kind { kEntry, kSeparator, kSubmenu } kind = kEntry;
    QString label;
    bool enabled = true;
    std::vector<Drawn> children;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};
Drawn DrawnAs(const HostMenuItem& item) {
    // Separator is asked first, then submenu; what is neither counts as an ordinary entry.
    Drawn drawn{item.Separator() ? Drawn::kSeparator : item.OpensSubmenu() ? Drawn::kSubmenu : Drawn::kEntry,
                item.Label(), item.Enabled(), {}};
    for (const HostMenuItem& child : item.children) {
        drawn.children.push_back(DrawnAs(child));
    }
    return drawn;
}
// GoogleTest finds this function by its name and argument type and uses it when a comparison of
// two Drawn values fails. Without it the message would show raw bytes instead of the menu.
void PrintTo(const Drawn& drawn, std::ostream* os) {
    *os << (drawn.kind == Drawn::kSeparator ? "---" : drawn.label.toStdString())
        << (drawn.enabled ? "" : " (disabled)");
    if (!drawn.children.empty()) {
        *os << " [";
        for (const Drawn& child : drawn.children) {
            PrintTo(child, os);
            *os << "; ";
        }
        *os << "]";
    }
}

TEST_F(DBusMenuExporterTest, TheHostReadsTheWholeMenu) {
    // Parent 0 is the root, depth -1 sets no limit, and an empty list of names asks for all
    // properties.
    const auto layout = host.Layout(0, -1, {});
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->first, exporter->Revision());
    const HostMenuItem& root = layout->second;
    EXPECT_EQ(root.id, 0);
    EXPECT_TRUE(root.OpensSubmenu());

    const Drawn separator{Drawn::kSeparator, {}, true, {}};
    // In a dbusmenu label a single underscore marks the access key, so a literal one has to be
    // doubled: Chime_1 goes out as "Chime__1". The default entry is recognisable by the marker in
    // its label alone.
    const Drawn expected{Drawn::kSubmenu, {}, true, {
        {Drawn::kEntry, kMarker + "Open", true, {}},
        separator,
        {Drawn::kEntry, "Pause until 9:00", false, {}},
        {Drawn::kSubmenu, "Sound", true,
         {{Drawn::kEntry, "Chime__1", true, {}}, {Drawn::kEntry, "Chime__2", false, {}}}},
        separator,
        {Drawn::kEntry, "Quit", true, {}},
    }};
    EXPECT_EQ(DrawnAs(root), expected);

    // Every item has an id of its own, and each property the D-Bus type a host insists on.
    std::vector<int> ids = IdsBelow(root);
    // Sorted so that std::unique brings any duplicate to light and the smallest id is in front. It
    // must be above 0, because 0 belongs to the root.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_GT(ids.front(), 0);
    const std::map<QString, QMetaType> types = {
        {"label", QMetaType::fromType<QString>()},         {"type", QMetaType::fromType<QString>()},
        {"children-display", QMetaType::fromType<QString>()}, {"enabled", QMetaType::fromType<bool>()},
        {"visible", QMetaType::fromType<bool>()}};
    // A std::function, since the lambda calls itself for the children. ASSERT_TRUE leaves just the
    // current call, and it stands before types.at, which would throw for an unknown name.
    std::function<void(const HostMenuItem&)> checkTypes = [&](const HostMenuItem& item) {
        for (auto it = item.properties.begin(); it != item.properties.end(); ++it) {
            ASSERT_TRUE(types.contains(it.key())) << "item " << item.id << ": " << it.key().toStdString();
            EXPECT_EQ(it.value().metaType(), types.at(it.key())) << it.key().toStdString();
        }
        EXPECT_TRUE(item.Visible());
        std::for_each(item.children.begin(), item.children.end(), checkTypes);
    };
    checkTypes(root);

    const QVariantMap properties = host.Properties();
    EXPECT_EQ(properties.value("Version"), QVariant(3U));
    EXPECT_EQ(properties.value("TextDirection"), QVariant(QStringLiteral("ltr")));
    EXPECT_EQ(properties.value("Status"), QVariant(QStringLiteral("normal")));
    // Checked separately, because value() for a missing key would also give an empty list on the
    // next line.
    EXPECT_TRUE(properties.contains("IconThemePath"));
    EXPECT_TRUE(properties.value("IconThemePath").toStringList().isEmpty());
}

// The host draws the menu resource's entries translated, the program's own as
// they come (translated already), the default marker before the default one.
TEST_F(DBusMenuExporterTest, TheHostReadsTheMenuResourcesEntriesTranslated) {
    // Created before the menu is loaded and kept until the end of the test, so that the marked
    // texts apply to loading, export and reading alike.
    const i18ntest::MarkingTranslator translator(QStringList{QStringLiteral("TrayMenu")});
    std::optional<TrayMenu> menu = TrayMenu::Load(res::IDR_TRAY_MENU);
    ASSERT_TRUE(menu.has_value());
    menu->items.emplace_back();
    // Added after loading, with a text of its own, so it must reach the host without the
    // translator's mark.
    menu->items.emplace_back(res::ID_OPTIONS, "Options...");
    menu->SetDefaultItem(res::ID_MAXIMIZE, false);
    exporter->SetMenu(*menu);

    const auto marked = [](const char* text) { return i18ntest::MarkingTranslator::Marked(QString::fromLatin1(text)); };
    const Drawn separator{Drawn::kSeparator, {}, true, {}};
    const Drawn expected{Drawn::kSubmenu, {}, true, {
        {Drawn::kEntry, marked("Minimize"), true, {}},
        {Drawn::kEntry, kMarker + marked("Maximize"), true, {}},
        separator,
        {Drawn::kEntry, marked("Disable"), true, {}},
        separator,
        {Drawn::kEntry, marked("Exit"), true, {}},
        separator,
        {Drawn::kEntry, "Options...", true, {}},
    }};
    EXPECT_EQ(DrawnAs(Read()), expected);
    // The item is found by its translated label, yet the click reports the command number from the
    // resource.
    host.Event(IdOf(marked("Exit")), QStringLiteral("clicked"));
    ASSERT_TRUE(WaitFor([&] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, std::vector<unsigned>{res::ID_EXIT});
}

TEST_F(DBusMenuExporterTest, PartsOfTheMenuAndSomeOfTheProperties) {
    const int open = IdOf(kMarker + "Open");
    const int sound = IdOf("Sound");
    const int chimeTwo = IdOf("Chime__2");
    constexpr int kNoSuchItem = 9999;

    struct Case {
        const char* name;
        int parent;
        int depth;
        QStringList names;
        int id;                          // of the item read
        std::vector<std::size_t> shape;  // children per level, down the first item with children
        QStringList allowed;             // the only properties that may come (empty: any)
    };
    // The shape {6, 2} reads: the root has six children, and the first of them that opens a
    // submenu, Sound, has two. With depth 1 it is {6, 0}, because Sound comes without its
    // children.
    const Case cases[] = {
        {"the root alone", 0, 0, {}, 0, {0}, {}},
        {"the top level", 0, 1, {}, 0, {6, 0}, {}},
        {"everything", 0, -1, {}, 0, {6, 2}, {}},
        {"the submenu", sound, -1, {}, sound, {2}, {}},
        {"the submenu entry alone", sound, 0, {}, sound, {0}, {}},
        {"what GNOME's host asks for", 0, -1, {"type", "children-display"}, 0, {6, 2}, {"type", "children-display"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = host.Layout(c.parent, c.depth, c.names);
        ASSERT_TRUE(layout.has_value());
        const HostMenuItem* item = &layout->second;
        EXPECT_EQ(item->id, c.id);
        for (const std::size_t count : c.shape) {
            ASSERT_EQ(item->children.size(), count);
            if (count > 0) {
                const auto withChildren = std::find_if(item->children.begin(), item->children.end(),
                                                       [](const HostMenuItem& i) { return i.OpensSubmenu(); });
                // Steps down to the first child with a submenu, or to the first child if there is
                // none. The count above 0 guarantees that front() exists, and the pointer stays
                // valid because layout lives for the whole case.
                item = withChildren != item->children.end() ? &*withChildren : &item->children.front();
            }
        }
        if (!c.allowed.isEmpty()) {
            const HostMenuItem root = layout->second;
            for (const HostMenuItem& child : root.children) {
                for (const QString& name : child.properties.keys()) {
                    EXPECT_TRUE(c.allowed.contains(name)) << name.toStdString();
                }
            }
            // Without labels a host must still tell the kinds apart: type gives away the separator
            // and children-display the submenu.
            EXPECT_TRUE(root.children.at(1).Separator());
            EXPECT_TRUE(root.children.at(3).OpensSubmenu());
        }
    }

    // Items by id, as a host fills in the properties of new items.
    const QDBusMessage group = host.Call(
        "GetGroupProperties",
        {QVariant::fromValue(QList<int>{open, kNoSuchItem, chimeTwo}), QStringList{"label", "enabled"}});
    ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage) << group.errorMessage().toStdString();
    EXPECT_EQ(group.signature(), "a(ia{sv})");
    const auto items = ReadItemProperties(group.arguments().at(0));
    // Three ids were asked for. The unknown one is left out of the answer and does not turn the
    // call into an error.
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].first, open);
    EXPECT_EQ(items[0].second.value("label").toString(), kMarker + "Open");
    EXPECT_EQ(items[1].first, chimeTwo);
    EXPECT_EQ(items[1].second.value("label").toString(), "Chime__2");
    EXPECT_EQ(items[1].second.value("enabled"), QVariant(false));
    for (const auto& [id, properties] : items) {
        // Both requested properties come for both items, so enabled is sent for Open as well,
        // where it is true.
        EXPECT_EQ(properties.size(), 2) << "item " << id;
    }

    const QDBusMessage label = host.Call("GetProperty", {open, QStringLiteral("label")});
    ASSERT_EQ(label.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(label.arguments().at(0).value<QDBusVariant>().variant().toString(), kMarker + "Open");

    // Asked for what is not there: an error, as a host expects.
    EXPECT_FALSE(host.Layout(kNoSuchItem).has_value());
    EXPECT_EQ(host.Call("GetProperty", {kNoSuchItem, QStringLiteral("label")}).type(), QDBusMessage::ErrorMessage);
    // The item exists, but the property does not; that is an error too, not an empty value.
    EXPECT_EQ(host.Call("GetProperty", {open, QStringLiteral("icon-name")}).type(), QDBusMessage::ErrorMessage);
}

TEST_F(DBusMenuExporterTest, AClickChoosesOnlyAnEnabledCommand) {
    const HostMenuItem root = Read();
    struct Case {
        const char* name;
        int id;
        const char* event;
        std::optional<unsigned> command;
    };
    const Case cases[] = {
        {"a command", FindLabel(root, kMarker + "Open")->id, "clicked", kOpen},
        {"a command in the submenu", FindLabel(root, "Chime__1")->id, "clicked", kChimeOne},
        {"the last command", FindLabel(root, "Quit")->id, "clicked", kQuit},
        {"a separator", root.children.at(1).id, "clicked", std::nullopt},
        {"the submenu's entry", FindLabel(root, "Sound")->id, "clicked", std::nullopt},
        {"a disabled entry", FindLabel(root, "Pause until 9:00")->id, "clicked", std::nullopt},
        {"a disabled entry in the submenu", FindLabel(root, "Chime__2")->id, "clicked", std::nullopt},
        {"no such item", 9999, "clicked", std::nullopt},
        {"the root", 0, "clicked", std::nullopt},
        {"a command hovered", FindLabel(root, "Quit")->id, "hovered", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chosen.clear();
        host.Event(c.id, QString::fromLatin1(c.event));
        if (c.command) {
            ASSERT_TRUE(WaitFor([this] { return !chosen.empty(); }));
            EXPECT_EQ(chosen, std::vector<unsigned>{*c.command});
        } else {
            // There is no event to wait for when nothing may be chosen, so a round trip over the
            // bus comes before the check.
            host.RoundTrip();
            EXPECT_TRUE(chosen.empty()) << "chose " << chosen.front();
        }
    }

    // Several clicks in one call; the one for no item comes back.
    chosen.clear();
    // The unknown id stands between two valid clicks to show that it stops neither of them. It
    // comes back in the reply, and the two commands arrive in the order of the events.
    const DBusMenuEventList events = {{FindLabel(root, "Quit")->id, "clicked", QDBusVariant(0), 0},
                                      {9999, "clicked", QDBusVariant(0), 0},
                                      {FindLabel(root, "Chime__1")->id, "clicked", QDBusVariant(0), 0}};
    // The list travels as an array of id, event name, variant data and timestamp. Checking the
    // signature first separates a wrong type registration from a wrong answer.
    ASSERT_EQ(QByteArray(QDBusMetaType::typeToSignature(QMetaType::fromType<DBusMenuEventList>())), "a(isvu)");
    const QDBusMessage reply = host.Call("EventGroup", {QVariant::fromValue(events)});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(qdbus_cast<QList<int>>(reply.arguments().at(0)), QList<int>{9999});
    ASSERT_TRUE(WaitFor([this] { return chosen.size() == 2; }));
    EXPECT_EQ(chosen, (std::vector<unsigned>{kQuit, kChimeOne}));
}

TEST_F(DBusMenuExporterTest, AClickOnAnItemOfAnOlderShapeChoosesNothing) {
    const int oldOpen = IdOf(kMarker + "Open");
    TrayMenu menu = SampleMenu();
    // An added entry makes a new shape, and with it new ids even for entries that did not change.
    // The old id of Open must not reach any command, since a host may still be showing the old
    // menu.
    menu.items.push_back(TrayMenuItem(kHelp, "Help"));
    exporter->SetMenu(menu);

    host.Event(oldOpen, "clicked");
    host.RoundTrip();
    EXPECT_TRUE(chosen.empty());

    host.Event(IdOf(kMarker + "Open"), "clicked");
    ASSERT_TRUE(WaitFor([this] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, std::vector<unsigned>{kOpen});
}

TEST_F(DBusMenuExporterTest, TheHostHasItsAnswerBeforeTheCommandRuns) {
    // "Open" shows a window that runs an event loop of its own for as long as
    // it is open; the host's click must have its answer by then.
    std::optional<QDBusPendingCall> click;
    std::optional<bool> answeredWhileOpen;
    QObject::connect(exporter.get(), &DBusMenuExporter::commandChosen, [&](unsigned command) {
        if (command == kOpen && click) {
            // Waits inside the handler, as a modal window would. If the exporter answered only
            // after commandChosen returned, this wait would run out and leave false.
            answeredWhileOpen = WaitFor([&] { return click->isFinished(); });
        }
    });
    click = host.Send("Event",
                      {IdOf(kMarker + "Open"), QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0U});
    ASSERT_TRUE(WaitFor([&] { return answeredWhileOpen.has_value(); }));
    EXPECT_TRUE(*answeredWhileOpen);
    EXPECT_EQ(click->reply().type(), QDBusMessage::ReplyMessage);

    // "Quit" ends the program: the menu goes while it tells of the click.
    QObject::connect(exporter.get(), &DBusMenuExporter::commandChosen, [this](unsigned command) {
        if (command == kQuit) {
            exporter.reset();
        }
    });
    const QDBusMessage reply = host.Event(IdOf("Quit"), "clicked");
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    ASSERT_TRUE(WaitFor([this] { return exporter == nullptr; }));
    EXPECT_EQ(chosen, (std::vector<unsigned>{kOpen, kQuit}));
    // Gone from the bus with it.
    EXPECT_FALSE(host.Layout().has_value());
    EXPECT_TRUE(host.Properties().isEmpty());
}

TEST_F(DBusMenuExporterTest, OnlyOneMenuAtAPathAndNoneAfterUnexport) {
    // The path is taken, so the second export fails and leaves the first menu in place. Exporting
    // the same exporter twice is no failure. Once the first has let go of the path, the second can
    // take it, and with no menu set it answers with a root without children.
    DBusMenuExporter second(QDBusConnection::sessionBus(), kPath);
    EXPECT_FALSE(second.Export());
    EXPECT_TRUE(exporter->Export()) << "exported already";

    exporter->Unexport();
    EXPECT_FALSE(host.Layout().has_value());
    ASSERT_TRUE(second.Export());
    const auto empty = host.Layout();
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->second.children.empty());
}

TEST_F(DBusMenuExporterTest, NewTextsAndEnabledStatesKeepTheIdsAndGoOutAsProperties) {
    const HostMenuItem before = Read();
    const unsigned revision = exporter->Revision();
    ASSERT_TRUE(host.WatchSignals());

    // The pause is over (its entry enabled again), the second chime can be picked, "Open" is no longer the default.
    TrayMenu menu = SampleMenu();
    menu.items[2] = TrayMenuItem(kPause, "Pause for an hour");
    menu.items[3].submenu[1].enabled = true;
    // Position 5 is Quit. Moving the default changes two labels, since Open loses the marker and
    // Quit gains it.
    menu.defaultPosition = 5;
    exporter->SetMenu(menu);
    host.RoundTrip();

    // Four items changed, but one SetMenu call sends one signal.
    ASSERT_EQ(host.Signals().size(), 1U);
    const HostMenuSignal& signal = host.Signals().front();
    EXPECT_EQ(signal.name, "ItemsPropertiesUpdated");
    EXPECT_EQ(signal.signature, "a(ia{sv})a(ias)");
    std::map<int, QVariantMap> updated;
    for (auto& [id, properties] : ReadItemProperties(signal.arguments.at(0))) {
        updated[id] = properties;
    }
    // Just the properties that differ are sent: Chime_2 has enabled alone, because its label
    // stayed the same. The ids come from the reading before the change, so this also checks that
    // they were kept.
    const std::map<int, QVariantMap> expected = {
        {FindLabel(before, kMarker + "Open")->id, {{"label", "Open"}}},
        {FindLabel(before, "Pause until 9:00")->id, {{"label", "Pause for an hour"}, {"enabled", true}}},
        {FindLabel(before, "Chime__2")->id, {{"enabled", true}}},
        {FindLabel(before, "Quit")->id, {{"label", kMarker + "Quit"}}},
    };
    EXPECT_EQ(updated, expected);

    // The host's next reading: the same items, with the new properties.
    const HostMenuItem after = Read();
    EXPECT_EQ(IdsBelow(after), IdsBelow(before));
    // The revision counts layouts. New texts and states are no new layout, so a host need not read
    // the menu again.
    EXPECT_EQ(exporter->Revision(), revision);
    EXPECT_EQ(DrawnAs(after).children.at(2), (Drawn{Drawn::kEntry, "Pause for an hour", true, {}}));

    // The same menu again: nothing to tell.
    exporter->SetMenu(menu);
    host.RoundTrip();
    EXPECT_EQ(host.Signals().size(), 1U);
}

TEST_F(DBusMenuExporterTest, ANewShapeIsANewLayoutThatTheHostReadsAgain) {
    const HostMenuItem before = Read();
    const unsigned revision = exporter->Revision();
    ASSERT_TRUE(host.WatchSignals());

    TrayMenu menu = SampleMenu();
    // The entry is added inside the submenu, so the top level looks the same; the change of shape
    // must be noticed at depth too.
    menu.items[3].submenu.push_back(TrayMenuItem(kHelp, "Help"));
    exporter->SetMenu(menu);
    host.RoundTrip();

    ASSERT_EQ(host.Signals().size(), 1U);
    const HostMenuSignal& signal = host.Signals().front();
    EXPECT_EQ(signal.name, "LayoutUpdated");
    EXPECT_EQ(signal.signature, "ui");
    EXPECT_GT(signal.arguments.at(0).toUInt(), revision);
    // The parent whose children are to be read again: 0 means the whole menu.
    EXPECT_EQ(signal.arguments.at(1).toInt(), 0);

    const auto after = host.Layout();
    ASSERT_TRUE(after.has_value());
    // The revision in the signal and the one in the next reading agree, so a host can tell that
    // its reading is up to date.
    EXPECT_EQ(after->first, signal.arguments.at(0).toUInt());
    const HostMenuItem* sound = FindLabel(after->second, "Sound");
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->children.size(), 3U);
    EXPECT_EQ(sound->children.back().Label(), "Help");
    // Quit itself did not change, yet its id from the old layout is no longer valid.
    EXPECT_EQ(host.Call("GetProperty", {FindLabel(before, "Quit")->id, QStringLiteral("label")}).type(),
              QDBusMessage::ErrorMessage)
        << "an item of the old layout is still there";
}

TEST_F(DBusMenuExporterTest, AboutToShowTellsWhetherTheMenuChangedMeanwhile) {
    // The group call below captures this variable by reference, so it has to be set in each round
    // before ask() runs.
    int sound = 0;
    struct Change {
        const char* name;
        std::function<void(TrayMenu&)> edit;  // none: the menu stays
        bool changed;
    };
    const Change changes[] = {
        {"the menu stays", nullptr, false},
        {"a new text", [](TrayMenu& m) { m.items[2].text = "Pause until 9:05"; }, true},
        {"a new entry", [](TrayMenu& m) { m.items.push_back(TrayMenuItem(kHelp, "Help")); }, true},
    };
    // AboutToShow(0) or AboutToShowGroup with 0 among the ids; the answer.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
        {"AboutToShow",
         [this] {
             const QDBusMessage reply = host.Call("AboutToShow", {0});
             EXPECT_EQ(reply.signature(), "b");
             return reply.arguments().value(0).toBool();
         }},
        {"AboutToShowGroup",
         [&] {
             // The reply holds two lists: the ids that need a new reading, and the ids that were
             // not found. Sound is valid but has no announcement of its own, so the first list is
             // either empty or holds just the root.
             const QDBusMessage reply =
                 host.Call("AboutToShowGroup", {QVariant::fromValue(QList<int>{sound, 0, 9999})});
             EXPECT_EQ(reply.signature(), "aiai");
             EXPECT_EQ(qdbus_cast<QList<int>>(reply.arguments().value(1)), QList<int>{9999});
             const QList<int> updates = qdbus_cast<QList<int>>(reply.arguments().value(0));
             EXPECT_TRUE(updates.isEmpty() || updates == QList<int>{0}) << updates.size();
             return updates.contains(0);
         }},
    };
    for (const auto& [call, ask] : calls) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(call) + ", " + change.name);
            // Back to the sample, as the round before may have left another menu. Without this the
            // change would already be in place and the answer would be false.
            exporter->SetMenu(SampleMenu());
            sound = IdOf("Sound");
            TrayMenu menu = SampleMenu();
            if (change.edit) {
                change.edit(menu);
            }
            // The menu changes while the exporter is handling the call, so the answer has to be
            // worked out after the announcement. The callback refers to this round's menu, so it
            // must be replaced before the next ask() and cleared after the loop.
            onAboutToShow = [&] { exporter->SetMenu(menu); };
            announcements = 0;
            EXPECT_EQ(ask(), change.changed);
            // One announcement per call, also for the group with its three ids.
            EXPECT_EQ(announcements, 1);
            // Either way the host's reading now has the new menu.
            EXPECT_EQ(FindLabel(Read(), "Help") != nullptr, menu.items.size() == 7U);
        }
    }

    // A host that skips AboutToShow says the menu opened.
    onAboutToShow = nullptr;
    announcements = 0;
    // Opening the root counts as an announcement in its own right, so the program can bring the
    // menu up to date for such a host as well.
    EXPECT_EQ(host.Event(0, "opened").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(announcements, 1);
    // A submenu about to open, or the menu closing: nothing to announce.
    EXPECT_FALSE(host.Call("AboutToShow", {IdOf("Sound")}).arguments().value(0).toBool());
    host.Event(0, "closed");
    EXPECT_EQ(announcements, 1);
}

}  // namespace
}  // namespace velmora::testdesktop
