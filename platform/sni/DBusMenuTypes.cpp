/*
 * Converts the dbusmenu structures to and from their D-Bus wire form, and turns a menu item's
 * properties into the string-keyed map those structures carry. The two operators of a pair handle
 * the same fields in the same order, and that order is the D-Bus signature, so both must change
 * together. A layout item nests: its children travel as variants that hold further layout items.
 * The operators take effect once RegisterDBusMenuTypes() has made them known to QtDBus.
 */
#include "platform/sni/DBusMenuTypes.h"

#include <QDBusMetaType>

namespace velmora {

QVariantMap DBusMenuProperties(const MenuProperties& properties, const QStringList& names) {
    QVariantMap map;
    for (const auto& [name, value] : properties) {
        const QString key = QString::fromStdString(name);
        // With names {"label"}, an item that has "label" and "enabled" yields only "label"; a name
        // the item lacks is simply absent from the map.
        if (!names.isEmpty() && !names.contains(key)) {
            continue;
        }
        if (const bool* flag = std::get_if<bool>(&value)) {
            map.insert(key, *flag);
        } else {
            // Whatever is not a bool must be a std::string: std::get throws
            // std::bad_variant_access for another alternative, so a new value type needs its own
            // branch.
            map.insert(key, QString::fromStdString(std::get<std::string>(value)));
        }
    }
    return map;
}

void RegisterDBusMenuTypes() {
    // The initializer of a local static runs once, even with several threads calling, so later
    // calls cost nothing.
    static const bool registered = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<DBusMenuItemPropertiesList>();
        qDBusRegisterMetaType<DBusMenuItemPropertyNames>();
        qDBusRegisterMetaType<DBusMenuItemPropertyNamesList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        return true;
    }();
    Q_UNUSED(registered);
}

QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuLayoutItem& item) {
    arg.beginStructure();
    arg << item.id << item.properties;
    // A D-Bus signature cannot contain itself, so the array's element type is the variant, and the
    // nesting stays hidden inside it.
    arg.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children) {
        arg << QDBusVariant(QVariant::fromValue(child));
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuLayoutItem& item) {
    // Children are appended below, so an item that already had some would otherwise keep them.
    item = {};
    arg.beginStructure();
    arg >> item.id >> item.properties;
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        const QVariant value = child.variant();
        DBusMenuLayoutItem childItem;
        // A child read from the bus is still an undecoded QDBusArgument, and this same operator
        // decodes it, one level deeper. A variant filled within the process holds the item itself.
        if (value.canConvert<QDBusArgument>()) {
            value.value<QDBusArgument>() >> childItem;
        } else {
            childItem = value.value<DBusMenuLayoutItem>();
        }
        item.children.push_back(std::move(childItem));
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuItemProperties& item) {
    arg.beginStructure();
    arg << item.id << item.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuItemProperties& item) {
    arg.beginStructure();
    arg >> item.id >> item.properties;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuItemPropertyNames& item) {
    arg.beginStructure();
    arg << item.id << item.names;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuItemPropertyNames& item) {
    arg.beginStructure();
    arg >> item.id >> item.names;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuEvent& event) {
    arg.beginStructure();
    arg << event.id << event.eventId << event.data << event.timestamp;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuEvent& event) {
    arg.beginStructure();
    arg >> event.id >> event.eventId >> event.data >> event.timestamp;
    arg.endStructure();
    return arg;
}

}  // namespace velmora
