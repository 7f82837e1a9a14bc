#pragma once
#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "tray/ExportedMenuModel.h"

// The structures com.canonical.dbusmenu sends and receives, as QtDBus
// marshals them.

namespace velmora {

// (ia{sv}av): an item with its properties and, each in a variant, its
// children as items of the same kind.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

// (ia{sv}): an item's properties.
struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemPropertiesList = QList<DBusMenuItemProperties>;

// (ias): names of an item's properties (that went back to their defaults).
struct DBusMenuItemPropertyNames {
    int id = 0;
    QStringList names;
};
using DBusMenuItemPropertyNamesList = QList<DBusMenuItemPropertyNames>;

// (isvu): an event on an item, as EventGroup brings several.
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEventList = QList<DBusMenuEvent>;

// An item's properties as D-Bus sends them: only those named, or all when
// none are named.
QVariantMap DBusMenuProperties(const MenuProperties& properties, const QStringList& names = {});

// Makes the types above known to QtDBus; needed before an object that uses
// them is registered. Safe to call more than once.
void RegisterDBusMenuTypes();

QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuItemPropertyNames& item);
const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuItemPropertyNames& item);
QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuEvent& event);

}  // namespace velmora

Q_DECLARE_METATYPE(velmora::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(velmora::DBusMenuItemProperties)
Q_DECLARE_METATYPE(velmora::DBusMenuItemPropertyNames)
Q_DECLARE_METATYPE(velmora::DBusMenuEvent)
