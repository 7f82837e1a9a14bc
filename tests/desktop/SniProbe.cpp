/*
 * Plays the part of a desktop panel towards a tray icon on the session bus: it finds the item at
 * the watcher, reads its properties, activates it, and reads and clicks its exported menu. The
 * item string that Items() or OnlyItem() returns is the key to the other methods, which split it
 * into bus name and object path. Calls that need an answer go through SniProbe::Call(), whose
 * failures surface as empty values or false. The Watch methods connect signals to slots that do
 * nothing but count.
 */
#include "tests/desktop/SniProbe.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDateTime>
#include <QRegularExpression>
#include <utility>
#include <vector>

#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {

namespace {
constexpr auto kItemInterface = "org.kde.StatusNotifierItem";
constexpr auto kMenuInterface = "com.canonical.dbusmenu";

// Watchers list an item as "name/path", "name@/path" or "name" (at the default path).
QString ServiceOf(const QString& item) {
    // Without a slash indexOf() gives -1, and left(-1) is the whole string. So ":1.5@/Item" and
    // ":1.5" both give ":1.5".
    QString service = item.left(item.indexOf(QLatin1Char('/')));
    if (service.endsWith(QLatin1Char('@'))) {
        service.chop(1);
    }
    return service;
}
QString PathOf(const QString& item) {
    const qsizetype slash = item.indexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral("/StatusNotifierItem") : item.mid(slash);
}

// Get answers with a variant around the value, which is unwrapped here. Structures and arrays stay
// a QDBusArgument for the caller to take apart; an error gives an invalid QVariant.
QVariant GetProperty(const QString& service, const QString& path, const QString& interface, const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = SniProbe::Call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    return reply.arguments().first().value<QDBusVariant>().variant();
}

// One (ia{sv}av) node of a dbusmenu layout, with its children.
ExportedMenuEntry ReadEntry(const QDBusArgument& arg) {
    ExportedMenuEntry entry;
    QVariantMap props;
    arg.beginStructure();
    arg >> entry.id >> props;
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        entry.children.push_back(ReadEntry(child.variant().value<QDBusArgument>()));
    }
    arg.endArray();
    arg.endStructure();
    entry.label = props.value(QStringLiteral("label")).toString();
    entry.separator = props.value(QStringLiteral("type")).toString() == QLatin1String("separator");
    // A dbusmenu leaves out properties that have their default value, so a missing "enabled" means
    // true.
    entry.enabled = props.value(QStringLiteral("enabled"), true).toBool();
    return entry;
}

// One picture of an icon as the item sends it: width, height and ARGB32 pixels
// in network byte order.
struct SentPixmap {
    int width = 0;
    int height = 0;
    QByteArray data;
};

// Reads an a(iiay) list of pictures (an icon, or the one in a tooltip).
std::vector<SentPixmap> ReadPixmaps(const QDBusArgument& arg) {
    std::vector<SentPixmap> pixmaps;
    arg.beginArray();
    while (!arg.atEnd()) {
        SentPixmap pixmap;
        arg.beginStructure();
        arg >> pixmap.width >> pixmap.height >> pixmap.data;
        arg.endStructure();
        pixmaps.push_back(std::move(pixmap));
    }
    arg.endArray();
    return pixmaps;
}
}  // namespace

QDBusMessage SniProbe::Call(const QDBusMessage& call) {
    // If polling ends before the call does, an error reply is made up, so callers only need to
    // check the reply's type.
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, kWaitMs);
    WaitFor([&pending] { return pending.isFinished(); });
    return pending.isFinished() ? pending.reply() : call.createErrorReply(QDBusError::Timeout, "no reply");
}

QStringList SniProbe::Items() {
    return GetProperty(QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
                       QStringLiteral("org.kde.StatusNotifierWatcher"),
                       QStringLiteral("RegisteredStatusNotifierItems"))
        .toStringList();
}

QString SniProbe::OnlyItem() {
    const QStringList items = Items();
    // Several items give the same empty string as none, so a test cannot pick up the wrong one by
    // chance.
    return items.size() == 1 ? items.first() : QString();
}

QVariant SniProbe::ItemProperty(const QString& item, const QString& name) {
    return GetProperty(ServiceOf(item), PathOf(item), QString::fromLatin1(kItemInterface), name);
}

QString SniProbe::ToolTipTitle(const QString& item) {
    const QVariant tip = ItemProperty(item, QStringLiteral("ToolTip"));
    // A missing property or a failed call arrives as an invalid variant and ends here.
    if (!tip.canConvert<QDBusArgument>()) {
        return QString();
    }
    const QDBusArgument arg = tip.value<QDBusArgument>();
    QString iconName;
    QString title;
    QString description;
    arg.beginStructure();
    arg >> iconName;
    // The pictures are not wanted, but they lie between the icon name and the title and must be
    // read to get past them.
    ReadPixmaps(arg);
    arg >> title >> description;
    arg.endStructure();
    return title;
}

// The two numbers are the screen position of the click. True means that the item answered, not
// that a window has appeared.
bool SniProbe::Activate(const QString& item) {
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceOf(item), PathOf(item),
                                                       QString::fromLatin1(kItemInterface), QStringLiteral("Activate"));
    call << 10 << 10;
    return Call(call).type() == QDBusMessage::ReplyMessage;
}

// An item without this method answers with an error, which gives false.
bool SniProbe::ProvideActivationToken(const QString& item, const QString& token) {
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceOf(item), PathOf(item),
                                                       QString::fromLatin1(kItemInterface),
                                                       QStringLiteral("ProvideXdgActivationToken"));
    call << token;
    return Call(call).type() == QDBusMessage::ReplyMessage;
}

bool SniProbe::SecondaryActivate(const QString& item) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        ServiceOf(item), PathOf(item), QString::fromLatin1(kItemInterface), QStringLiteral("SecondaryActivate"));
    call << 10 << 10;
    return Call(call).type() == QDBusMessage::ReplyMessage;
}

// True says only that the message was queued for sending.
bool SniProbe::ContextMenu(const QString& item) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        ServiceOf(item), PathOf(item), QString::fromLatin1(kItemInterface), QStringLiteral("ContextMenu"));
    call << 10 << 10;
    // Not waited for: the item may answer only after its own menu has closed.
    return QDBusConnection::sessionBus().send(call);
}

QString SniProbe::MenuPath(const QString& item) {
    // A property that is missing or not an object path gives an empty string, which MenuLayout()
    // and WatchMenuSignals() take as having no menu.
    return ItemProperty(item, QStringLiteral("Menu")).value<QDBusObjectPath>().path();
}

std::vector<ExportedMenuEntry> SniProbe::MenuLayout(const QString& item, bool announce) {
    const QString path = MenuPath(item);
    if (path.isEmpty()) {
        return {};
    }
    if (announce) {
        QDBusMessage aboutToShow = QDBusMessage::createMethodCall(ServiceOf(item), path,
                                                                  QString::fromLatin1(kMenuInterface),
                                                                  QStringLiteral("AboutToShow"));
        // Entry 0 is the menu's root. Waiting for the answer lets the program bring its menu up to
        // date before the layout is read; the answer itself is not used.
        aboutToShow << 0;
        Call(aboutToShow);
    }
    QDBusMessage getLayout = QDBusMessage::createMethodCall(ServiceOf(item), path, QString::fromLatin1(kMenuInterface),
                                                            QStringLiteral("GetLayout"));
    // Asks for everything below the root: depth -1 means all levels, and an empty list of names
    // means all properties.
    getLayout << 0 << -1 << QStringList();
    const QDBusMessage reply = Call(getLayout);
    // The reply holds a revision number and then the root node, hence the second argument below.
    // The root is only a container, so its children are returned.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) {
        return {};
    }
    return ReadEntry(reply.arguments().at(1).value<QDBusArgument>()).children;
}

bool SniProbe::ClickMenuEntry(const QString& item, int id) {
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceOf(item), MenuPath(item),
                                                       QString::fromLatin1(kMenuInterface), QStringLiteral("Event"));
    // D-Bus does not convert argument types: the time has to go as a 32-bit unsigned number and
    // the unused data inside a variant, or the call would not match the method's signature.
    call << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
         << uint(QDateTime::currentSecsSinceEpoch());
    return Call(call).type() == QDBusMessage::ReplyMessage;
}

// Signals are matched by this item's bus name, path and interface, so another item's are not
// counted. True means that the connection was made, not that the item ever sends the signal.
bool SniProbe::WatchToolTipSignals(const QString& item) {
    return QDBusConnection::sessionBus().connect(ServiceOf(item), PathOf(item), QString::fromLatin1(kItemInterface),
                                                 QStringLiteral("NewToolTip"), this, SLOT(OnNewToolTip()));
}

void SniProbe::OnNewToolTip() { ++m_toolTipSignals; }

bool SniProbe::WatchIconSignals(const QString& item) {
    return QDBusConnection::sessionBus().connect(ServiceOf(item), PathOf(item), QString::fromLatin1(kItemInterface),
                                                 QStringLiteral("NewIcon"), this, SLOT(OnNewIcon()));
}

void SniProbe::OnNewIcon() { ++m_iconSignals; }

// Both signals feed one counter, so a single change of the menu may raise it more than once: look
// for growth, not for an exact number.
bool SniProbe::WatchMenuSignals(const QString& item) {
    const QString path = MenuPath(item);
    QDBusConnection bus = QDBusConnection::sessionBus();
    return !path.isEmpty() &&
           bus.connect(ServiceOf(item), path, QString::fromLatin1(kMenuInterface), QStringLiteral("LayoutUpdated"),
                       this, SLOT(OnMenuChanged())) &&
           bus.connect(ServiceOf(item), path, QString::fromLatin1(kMenuInterface),
                       QStringLiteral("ItemsPropertiesUpdated"), this, SLOT(OnMenuChanged()));
}

void SniProbe::OnMenuChanged() { ++m_menuSignals; }

QImage SniProbe::IconPixmap(const QString& item) {
    const QVariant pixmaps = ItemProperty(item, QStringLiteral("IconPixmap"));
    if (!pixmaps.canConvert<QDBusArgument>()) {
        return {};
    }
    QImage largest;
    for (const auto& [width, height, data] : ReadPixmaps(pixmaps.value<QDBusArgument>())) {
        // Keeps the widest picture: of widths 16, 48 and 22, the 48 stays. The size check guards
        // the pixel reads below; a 22 by 22 picture must have 22 * 22 * 4 = 1936 bytes. Widening
        // to qsizetype first keeps large dimensions from overflowing an int.
        if (width <= largest.width() || width <= 0 || height <= 0 || data.size() != qsizetype(width) * height * 4) {
            continue;
        }
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Four bytes a pixel, row by row: in a picture 16 wide, pixel (3, 2) starts at
                // byte (2 * 16 + 3) * 4 = 140.
                const auto* p = reinterpret_cast<const uchar*>(data.constData()) + (qsizetype(y) * width + x) * 4;
                // The bytes come as alpha, red, green, blue. Taking them one at a time gives the
                // same colours on any byte order.
                image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
            }
        }
        largest = image;
    }
    return largest;
}

// Searches the given level only, not the children; the first match wins, and -1 means none.
int EntryWithLabel(const std::vector<ExportedMenuEntry>& menu, const QString& label) {
    static const QRegularExpression defaultMark(QStringLiteral("^\\x{2022} "));
    for (const ExportedMenuEntry& entry : menu) {
        // Drops a leading bullet and space, so "Open" also finds the entry shown with that mark.
        // remove() changes its string, hence the copy.
        if (QString(entry.label).remove(defaultMark) == label) {
            return entry.id;
        }
    }
    return -1;
}

}  // namespace velmora::testdesktop
