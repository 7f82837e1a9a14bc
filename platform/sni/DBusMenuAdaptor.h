#pragma once
#include <QDBusAbstractAdaptor>
#include <QDBusVariant>
#include <QList>
#include <QStringList>

#include "platform/sni/DBusMenuTypes.h"

namespace velmora {

class DBusMenuExporter;

// The com.canonical.dbusmenu interface of a DBusMenuExporter: the host's calls
// answered from the exporter's menu, and the signals that tell the host of
// changes.
// The D-Bus signatures spell the lists out as QList<...>: QtDBus finds a
// signal's types by those names.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ Version)
    Q_PROPERTY(QString TextDirection READ TextDirection)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(QStringList IconThemePath READ IconThemePath)
public:
    explicit DBusMenuAdaptor(DBusMenuExporter& exporter);

    static uint Version() { return 3; }
    static QString TextDirection() { return QStringLiteral("ltr"); }
    static QString Status() { return QStringLiteral("normal"); }
    static QStringList IconThemePath() { return {}; }

public Q_SLOTS:
    // The item parentId with its children recursionDepth levels down (-1:
    // all), each with the named properties (none named: all of them).
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   velmora::DBusMenuLayoutItem& layout);
    QList<velmora::DBusMenuItemProperties> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    // The ids of the events' items that the menu does not have.
    QList<int> EventGroup(const QList<velmora::DBusMenuEvent>& events);
    // Whether the host must read the layout again.
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void ItemsPropertiesUpdated(const QList<velmora::DBusMenuItemProperties>& updatedProps,
                                const QList<velmora::DBusMenuItemPropertyNames>& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    // An event on an item: a click on a command, the menu opening ("hovered"
    // and "closed" mean nothing here). False when the menu has no such item.
    bool Handle(int id, const QString& eventId);
    // Answers the call with an error (InvalidArgs).
    void Refuse(const QString& message);

    DBusMenuExporter& m_exporter;
};

}  // namespace velmora
