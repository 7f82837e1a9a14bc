// Our own StatusNotifierItem as a tray host sees it, over the session bus of
// the headless desktop: the item lives on a connection of its own, SniProbe
// and the bus calls below play the host, and each test starts our
// StatusNotifierWatcher in the form it needs (listing, slow answers, restart).
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QGuiApplication>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

#include "platform/sni/StatusNotifierItem.h"
#include "tests/desktop/HostProcess.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace velmora::testdesktop {
namespace {

constexpr auto kItemInterface = "org.kde.StatusNotifierItem";
constexpr auto kItemPath = "/StatusNotifierItem";
constexpr auto kItemConnection = "velmora-item-under-test";

// The item's interface as hosts know it (GNOME's AppIndicator extension,
// Plasma, Xfce), with the Ayatana additions: D-Bus signatures by name.
const QMap<QString, QString> kProperties{
    {"Category", "s"},
    {"Id", "s"},
    {"Title", "s"},
    {"Status", "s"},
    {"WindowId", "i"},
    {"IconThemePath", "s"},
    {"Menu", "o"},
    {"ItemIsMenu", "b"},
    {"IconName", "s"},
    {"IconPixmap", "a(iiay)"},
    {"OverlayIconName", "s"},
    {"OverlayIconPixmap", "a(iiay)"},
    {"AttentionIconName", "s"},
    {"AttentionIconPixmap", "a(iiay)"},
    {"AttentionMovieName", "s"},
    {"ToolTip", "(sa(iiay)ss)"},
    {"XAyatanaLabel", "s"},
    {"XAyatanaLabelGuide", "s"},
};
// Methods by their arguments' signature.
const QMap<QString, QString> kMethods{
    {"ContextMenu", "ii"},
    {"Activate", "ii"},
    {"SecondaryActivate", "ii"},
    {"XAyatanaSecondaryActivate", "u"},
    {"Scroll", "is"},
    {"ProvideXdgActivationToken", "s"},
};
const QMap<QString, QString> kSignals{
    {"NewTitle", ""},   {"NewIcon", ""},    {"NewAttentionIcon", ""}, {"NewOverlayIcon", ""},
    {"NewToolTip", ""}, {"NewStatus", "s"}, {"NewMenu", ""},          {"XAyatanaNewLabel", "ss"},
};

// A QVariant's D-Bus signature as QtDBus handed it over.
QString SignatureOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        return value.value<QDBusArgument>().currentSignature();
    }
    return QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()));
}

// What introspection says of the item's interface.
struct Introspected {
    QMap<QString, QString> properties;  // name -> type
    QMap<QString, QString> methods;     // name -> in-arguments' types
    QMap<QString, QString> signalArgs;  // name -> arguments' types
};

Introspected ParseIntrospection(const QString& xml) {
    Introspected seen;
    QXmlStreamReader reader(xml);
    bool inItem = false;
    QMap<QString, QString>* member = nullptr;
    QString memberName;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView tag = reader.name();
        const auto attr = [&reader](const char* name) {
            return reader.attributes().value(QLatin1String(name)).toString();
        };
        if (reader.isStartElement()) {
            if (tag == QLatin1String("interface")) {
                inItem = attr("name") == QLatin1String(kItemInterface);
            } else if (!inItem) {
                continue;
            } else if (tag == QLatin1String("property")) {
                seen.properties[attr("name")] = attr("type");
            } else if (tag == QLatin1String("method") || tag == QLatin1String("signal")) {
                member = tag == QLatin1String("method") ? &seen.methods : &seen.signalArgs;
                memberName = attr("name");
                (*member)[memberName] = QString();
            } else if (tag == QLatin1String("arg") && member != nullptr &&
                       (member == &seen.signalArgs || attr("direction") != QLatin1String("out"))) {
                (*member)[memberName] += attr("type");
            }
        } else if (reader.isEndElement() && (tag == QLatin1String("method") || tag == QLatin1String("signal"))) {
            member = nullptr;
        }
    }
    return seen;
}

// An icon whose left half is one colour and right half another, so that a
// picture sent in the wrong byte order or mirrored shows.
const QColor kLeft(200, 30, 60);
const QColor kRight(20, 120, 220);
QIcon TwoColourIcon(const QColor& left = kLeft, const QColor& right = kRight) {
    QPixmap pixmap(32, 32);
    pixmap.fill(left);
    QPainter painter(&pixmap);
    painter.fillRect(16, 0, 16, 32, right);
    painter.end();
    return QIcon(pixmap);
}

QDBusMessage ItemCall(const QString& service, const QString& method, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, kItemPath, QString::fromLatin1(kItemInterface), method);
    call.setArguments(args);
    return call;
}

}  // namespace

// Records the item's signals as a host receives them, in order.
class BusSignalRecorder : public QObject {
    Q_OBJECT
public:
    struct Seen {
        QString member;
        QVariantList args;
    };
    bool Watch(const QString& service) {
        for (const QString& name : kSignals.keys()) {
            if (!QDBusConnection::sessionBus().connect(service, kItemPath, QString::fromLatin1(kItemInterface), name,
                                                       this, SLOT(Record(QDBusMessage)))) {
                return false;
            }
        }
        return true;
    }
    int Count(const QString& member) const {
        return int(std::count_if(seen.begin(), seen.end(), [&member](const Seen& s) { return s.member == member; }));
    }
    std::vector<Seen> seen;

public Q_SLOTS:
    void Record(const QDBusMessage& message) { seen.push_back({message.member(), message.arguments()}); }
};

class StatusNotifierItemTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "sni_item_tests";
            static char* argv[] = {name, nullptr};
            s_app = std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    static void TearDownTestSuite() { s_app.reset(); }

    void SetUp() override {
        ASSERT_FALSE(qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty()) << "run inside headless-desktop.sh";
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QString::fromLatin1(kItemConnection)));
        ASSERT_TRUE(m_bus->isConnected());
        m_item = std::make_unique<StatusNotifierItem>(*m_bus, QStringLiteral("velmora-timer"));
        QObject::connect(m_item.get(), &StatusNotifierItem::registered, [this] { ++m_registrations; });
    }
    void TearDown() override {
        m_item.reset();
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QString::fromLatin1(kItemConnection));
    }

    void StartWatcher(QStringList arguments = {}) {
        m_watcher = std::make_unique<HostProcess>(HostProcess::Kind::StatusNotifierWatcher, std::move(arguments));
        ASSERT_TRUE(m_watcher->Start()) << m_watcher->Error().toStdString();
    }

    // Shows the item and waits until the watcher has taken it.
    void ShowRegistered() {
        const int before = m_registrations;
        m_item->Show();
        ASSERT_TRUE(WaitFor([&] { return m_registrations > before; })) << "the watcher never took the item";
        ASSERT_TRUE(WaitFor([&] { return m_probe.Items().size() == 1; }));
    }

    QString Service() const { return m_item->ServiceName(); }

    static inline std::unique_ptr<QGuiApplication> s_app;
    std::unique_ptr<QDBusConnection> m_bus;
    std::unique_ptr<HostProcess> m_watcher;
    std::unique_ptr<StatusNotifierItem> m_item;
    int m_registrations = 0;
    SniProbe m_probe;
};

// ---- registration, in each form watchers list items in

struct ListingCase {
    const char* name;
    const char* option;  // velmora-sni-watcher --list-items-as
    const char* suffix;  // after the item's bus name
};

void PrintTo(const ListingCase& listing, std::ostream* os) { *os << listing.option; }

std::string ListingName(const testing::TestParamInfo<ListingCase>& param) { return param.param.name; }

class StatusNotifierItemListing : public StatusNotifierItemTest, public testing::WithParamInterface<ListingCase> {};

TEST_P(StatusNotifierItemListing, ShownItemIsRegisteredAndReachableThroughTheListing) {
    StartWatcher({"--list-items-as", GetParam().option});
    EXPECT_FALSE(m_item->Shown());
    EXPECT_TRUE(Service().isEmpty()) << "nothing is on the bus before Show()";

    ShowRegistered();
    EXPECT_TRUE(m_item->Shown());
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^org\\.kde\\.StatusNotifierItem-%1-\\d+$").arg(QCoreApplication::applicationPid()))
                    .match(Service())
                    .hasMatch())
        << Service().toStdString();
    const QString listed = m_probe.OnlyItem();
    EXPECT_EQ(listed, Service() + QString::fromLatin1(GetParam().suffix));
    EXPECT_EQ(m_probe.ItemProperty(listed, QStringLiteral("Id")).toString(), QStringLiteral("velmora-timer"));
    EXPECT_EQ(m_registrations, 1);
}

INSTANTIATE_TEST_SUITE_P(, StatusNotifierItemListing,
                         testing::Values(ListingCase{"NameSlashPath", "name/path", "/StatusNotifierItem"},
                                         ListingCase{"NameAtPath", "name@path", "@/StatusNotifierItem"},
                                         ListingCase{"NameOnly", "name", ""}),
                         ListingName);

// ---- what a host reads

TEST_F(StatusNotifierItemTest, HostReadsEveryPropertyWithItsTypeAndValue) {
    StartWatcher();
    m_item->SetIcon(TwoColourIcon());
    m_item->SetTitle(QStringLiteral("Velmora Timer"));
    m_item->SetToolTip(QStringLiteral("Next chime in 12 minutes"));
    m_item->SetLabel(QStringLiteral("12 min"), QStringLiteral("00 min"));
    m_item->SetMenuPath(QStringLiteral("/MenuBar"));
    ShowRegistered();

    // GetAll, as hosts read an item when it comes (GNOME through a GDBusProxy).
    QDBusMessage getAll = QDBusMessage::createMethodCall(
        Service(), kItemPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    getAll << QString::fromLatin1(kItemInterface);
    const QDBusMessage all = SniProbe::Call(getAll);
    ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage) << all.errorMessage().toStdString();
    const QVariantMap properties = qdbus_cast<QVariantMap>(all.arguments().value(0));
    for (auto it = kProperties.cbegin(); it != kProperties.cend(); ++it) {
        ASSERT_TRUE(properties.contains(it.key())) << it.key().toStdString();
        EXPECT_EQ(SignatureOf(properties.value(it.key())), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(properties.value("Category").toString(), QStringLiteral("ApplicationStatus"));
    EXPECT_EQ(properties.value("Id").toString(), QStringLiteral("velmora-timer"));
    EXPECT_EQ(properties.value("Title").toString(), QStringLiteral("Velmora Timer"));
    EXPECT_EQ(properties.value("Status").toString(), QStringLiteral("Active"));
    EXPECT_FALSE(properties.value("ItemIsMenu").toBool()) << "Activate must open the program, not the menu";
    EXPECT_EQ(properties.value("Menu").value<QDBusObjectPath>().path(), QStringLiteral("/MenuBar"));
    EXPECT_EQ(properties.value("XAyatanaLabel").toString(), QStringLiteral("12 min"));
    EXPECT_EQ(properties.value("XAyatanaLabelGuide").toString(), QStringLiteral("00 min"));

    // Get of each, as Plasma and Xfce read them.
    const QString item = m_probe.OnlyItem();
    EXPECT_EQ(m_probe.ToolTipTitle(item), QStringLiteral("Next chime in 12 minutes"));
    const QImage icon = m_probe.IconPixmap(item);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(4, 16), kLeft);
    EXPECT_EQ(icon.pixelColor(27, 16), kRight);

    // Introspection, as hosts that build a typed proxy look the interface up.
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        Service(), kItemPath, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    const QDBusMessage xml = SniProbe::Call(introspect);
    ASSERT_EQ(xml.type(), QDBusMessage::ReplyMessage) << xml.errorMessage().toStdString();
    const Introspected seen = ParseIntrospection(xml.arguments().value(0).toString());
    EXPECT_EQ(seen.properties, kProperties);
    EXPECT_EQ(seen.methods, kMethods);
    EXPECT_EQ(seen.signalArgs, kSignals);
}

TEST_F(StatusNotifierItemTest, WithoutAMenuPathTheItemSaysItHasNoMenu) {
    StartWatcher();
    ShowRegistered();
    const QString item = m_probe.OnlyItem();
    EXPECT_EQ(m_probe.ItemProperty(item, "Menu").value<QDBusObjectPath>().path(), QStringLiteral("/NO_DBUSMENU"));
    m_item->SetMenuPath(QStringLiteral("/MenuBar"));
    m_item->SetMenuPath(QString());
    EXPECT_EQ(m_probe.ItemProperty(item, "Menu").value<QDBusObjectPath>().path(), QStringLiteral("/NO_DBUSMENU"));
}

// ---- coming and going

TEST_F(StatusNotifierItemTest, HideDropsTheItemShowBringsItBackAndRegisterReachesARestartedWatcher) {
    StartWatcher();
    m_item->SetToolTip(QStringLiteral("kept while hidden"));
    ShowRegistered();

    m_item->Hide();
    EXPECT_FALSE(m_item->Shown());
    EXPECT_TRUE(Service().isEmpty());
    EXPECT_TRUE(WaitFor([&] { return m_probe.Items().isEmpty(); })) << "the watcher still lists the hidden item";

    ShowRegistered();
    EXPECT_EQ(m_registrations, 2);
    EXPECT_EQ(m_probe.ToolTipTitle(m_probe.OnlyItem()), QStringLiteral("kept while hidden"));

    // A new watcher knows nothing of the item until it registers again.
    m_watcher->Stop();
    StartWatcher();
    EXPECT_TRUE(m_probe.Items().isEmpty());
    m_item->Register();
    EXPECT_TRUE(WaitFor([&] { return m_registrations == 3 && m_probe.Items().size() == 1; }));
    EXPECT_EQ(m_probe.ItemProperty(m_probe.OnlyItem(), "Id").toString(), QStringLiteral("velmora-timer"));

    // Hidden, Register() puts nothing on the bus.
    m_item->Hide();
    ASSERT_TRUE(WaitFor([&] { return m_probe.Items().isEmpty(); }));
    m_item->Register();
    Settle(300);
    EXPECT_TRUE(m_probe.Items().isEmpty());

    // And an item that goes takes itself off the bus.
    ShowRegistered();
    m_item.reset();
    EXPECT_TRUE(WaitFor([&] { return m_probe.Items().isEmpty(); }));
}

TEST_F(StatusNotifierItemTest, AWatcherThatAnswersLateHoldsUpNothing) {
    // Longer than the looks below take on any machine.
    StartWatcher({"--registration-delay", "5000"});
    m_item->Show();
    EXPECT_EQ(m_registrations, 0);
    // Once the name is ours the registration goes out; the item then goes on
    // answering the host (and the event loop turning) while the watcher
    // takes its time. Had the item waited for the watcher anywhere, the
    // watcher would list it (it lists the item, then answers) and registered()
    // would have come by now.
    ASSERT_TRUE(WaitFor([&] { return !Service().isEmpty(); }));
    EXPECT_EQ(m_probe.ItemProperty(Service(), QStringLiteral("Id")).toString(), QStringLiteral("velmora-timer"));
    EXPECT_EQ(m_registrations, 0);
    EXPECT_TRUE(m_probe.Items().isEmpty());

    EXPECT_TRUE(WaitFor([&] { return m_registrations == 1; })) << "registered() never came";
    EXPECT_EQ(m_probe.OnlyItem(), Service() + QStringLiteral("/StatusNotifierItem"));
}

// ---- telling the host what changed

TEST_F(StatusNotifierItemTest, ChangeSignalsGoOutOnlyForRealChanges) {
    StartWatcher();
    ShowRegistered();
    BusSignalRecorder recorder;
    ASSERT_TRUE(recorder.Watch(Service()));

    struct Case {
        const char* signal;
        std::function<void(StatusNotifierItem&)> setA;
        std::function<void(StatusNotifierItem&)> setB;
    };
    const std::vector<Case> cases{
        {"XAyatanaNewLabel", [](auto& i) { i.SetLabel("12 min", "00 min"); },
         [](auto& i) { i.SetLabel("12 min", "000 min"); }},
        {"NewToolTip", [](auto& i) { i.SetToolTip("Next chime in 12 minutes"); },
         [](auto& i) { i.SetToolTip("Next chime in 11 minutes"); }},
        // A new QIcon with the same pictures is the same icon.
        {"NewIcon", [](auto& i) { i.SetIcon(TwoColourIcon()); },
         [](auto& i) { i.SetIcon(TwoColourIcon(kRight, kLeft)); }},
        {"NewTitle", [](auto& i) { i.SetTitle("Velmora Timer"); },
         [](auto& i) { i.SetTitle("Velmora Timer (paused)"); }},
        {"NewMenu", [](auto& i) { i.SetMenuPath("/MenuBar"); }, [](auto& i) { i.SetMenuPath("/MenuBar2"); }},
    };
    int fences = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        // Signals of one sender arrive in order: a change of another kind,
        // once seen, shows that everything sent before it has arrived.
        const auto fence = [&] {
            const QString mark = QStringLiteral("fence %1").arg(++fences);
            const bool byTitle = QLatin1String(c.signal) != QLatin1String("NewTitle");
            const QString member = byTitle ? QStringLiteral("NewTitle") : QStringLiteral("XAyatanaNewLabel");
            const int before = recorder.Count(member);
            byTitle ? m_item->SetTitle(mark) : m_item->SetLabel(mark, mark);
            ASSERT_TRUE(WaitFor([&] { return recorder.Count(member) > before; }));
        };
        c.setA(*m_item);
        fence();
        const int start = recorder.Count(c.signal);
        c.setA(*m_item);
        fence();
        EXPECT_EQ(recorder.Count(c.signal), start) << "sent for the same value";
        c.setB(*m_item);
        c.setB(*m_item);
        fence();
        EXPECT_EQ(recorder.Count(c.signal), start + 1) << "not sent exactly once for a new value";
    }
    // XAyatanaNewLabel carries what the host shows.
    const auto last = std::find_if(recorder.seen.rbegin(), recorder.seen.rend(), [](const auto& s) {
        return s.member == QLatin1String("XAyatanaNewLabel") && !s.args.value(0).toString().startsWith("fence");
    });
    ASSERT_NE(last, recorder.seen.rend());
    EXPECT_EQ(last->args, (QVariantList{QStringLiteral("12 min"), QStringLiteral("000 min")}));
}

// ---- the host's calls

TEST_F(StatusNotifierItemTest, HostCallsReachTheSignalsInOrderAfterEachCallHasReturned) {
    StartWatcher();
    ShowRegistered();

    const std::vector<std::pair<QDBusMessage, QString>> calls{
        {ItemCall(Service(), "ProvideXdgActivationToken", {QStringLiteral("token-1")}), "token token-1"},
        {ItemCall(Service(), "Activate", {11, 12}), "activated 11 12"},
        {ItemCall(Service(), "SecondaryActivate", {13, 14}), "secondary 13 14"},
        {ItemCall(Service(), "XAyatanaSecondaryActivate", {uint(99)}), "secondary 0 0"},
        {ItemCall(Service(), "Scroll", {3, QStringLiteral("vertical")}), "scrolled 3 vertical"},
        {ItemCall(Service(), "Scroll", {-2, QStringLiteral("Horizontal")}), "scrolled -2 horizontal"},
        {ItemCall(Service(), "ProvideXdgActivationToken", {QStringLiteral("token-2")}), "token token-2"},
        {ItemCall(Service(), "ContextMenu", {15, 16}), "menu 15 16"},
    };
    std::vector<QDBusPendingCall> pending;
    std::vector<QString> seen;
    std::vector<int> returnedFirst(calls.size(), -1);
    // Each slot waits in a loop of its own, as one that opens a menu does,
    // until the host has its reply: it must never wait in vain.
    const auto record = [&](const QString& what) {
        const size_t at = seen.size();
        seen.push_back(what);
        if (at < pending.size()) {
            returnedFirst[at] = WaitFor([&] { return pending[at].isFinished(); }) && !pending[at].isError() ? 1 : 0;
        }
    };
    StatusNotifierItem* item = m_item.get();
    QObject::connect(item, &StatusNotifierItem::activationTokenProvided,
                     [&](const QString& token) { record("token " + token); });
    QObject::connect(item, &StatusNotifierItem::activated,
                     [&](int x, int y) { record(QStringLiteral("activated %1 %2").arg(x).arg(y)); });
    QObject::connect(item, &StatusNotifierItem::secondaryActivated,
                     [&](int x, int y) { record(QStringLiteral("secondary %1 %2").arg(x).arg(y)); });
    QObject::connect(item, &StatusNotifierItem::scrolled, [&](int delta, Qt::Orientation way) {
        record(QStringLiteral("scrolled %1 %2").arg(delta).arg(way == Qt::Horizontal ? "horizontal" : "vertical"));
    });
    QObject::connect(item, &StatusNotifierItem::contextMenuRequested,
                     [&](int x, int y) { record(QStringLiteral("menu %1 %2").arg(x).arg(y)); });

    // Sent back to back, as a host does on a click: token first, then the click.
    pending.reserve(calls.size());
    for (const auto& [call, expected] : calls) {
        pending.push_back(QDBusConnection::sessionBus().asyncCall(call, kWaitMs));
    }
    ASSERT_TRUE(WaitFor([&] { return seen.size() >= calls.size(); }));
    std::vector<QString> expected;
    for (const auto& [call, what] : calls) {
        expected.push_back(what);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(returnedFirst, std::vector<int>(calls.size(), 1)) << "a slot ran before its call had returned";
    for (size_t i = 0; i < pending.size(); ++i) {
        EXPECT_FALSE(pending[i].isError())
            << expected[i].toStdString() << ": " << pending[i].error().message().toStdString();
    }
}

}  // namespace velmora::testdesktop

#include "StatusNotifierItemTest.moc"
