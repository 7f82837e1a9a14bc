/*
 * Answers a tray host's menu calls from the exporter's model and keeps no menu data of its own.
 * Layout and property calls look items up by id and copy out what was asked for; clicks and
 * notices that the menu is opening are passed to the exporter's Click and Announce. Announce runs
 * its slots before it returns, so the model may have changed by then. An unknown id makes a
 * single-item call fail, while the group calls carry on with the remaining ids.
 */
#include "platform/sni/DBusMenuAdaptor.h"

#include "platform/sni/DBusMenuExporter.h"

namespace velmora {

namespace {
QString NoSuchItem(int id) { return QStringLiteral("The menu has no item %1").arg(id); }

// The item with its children depth levels down (all of them for a negative depth).
DBusMenuLayoutItem LayoutOf(const ExportedMenuModel& model, int id, int depth, const QStringList& names) {
    DBusMenuLayoutItem layout;
    layout.id = id;
    const ExportedMenuModel::Item* item = model.Find(id);
    if (item == nullptr) {
        return layout;
    }
    layout.properties = DBusMenuProperties(item->properties, names);
    if (depth != 0) {
        for (const int child : item->children) {
            // A negative depth is passed on unchanged and so never reaches 0. With depth 1 the
            // children get 0: their properties are filled in, but not their own children.
            layout.children.push_back(LayoutOf(model, child, depth < 0 ? depth : depth - 1, names));
        }
    }
    return layout;
}
}  // namespace

DBusMenuAdaptor::DBusMenuAdaptor(DBusMenuExporter& exporter) : QDBusAbstractAdaptor(&exporter), m_exporter(exporter) {}

// Once the error reply is sent, QtDBus ignores the slot's return value, so callers return a mere
// placeholder after this. In a direct call from C++ nothing is sent.
void DBusMenuAdaptor::Refuse(const QString& message) {
    // QtDBus gives the call's context to the registered object, not to its adaptors.
    if (m_exporter.calledFromDBus()) {
        m_exporter.sendErrorReply(QDBusError::InvalidArgs, message);
    }
}

bool DBusMenuAdaptor::Handle(int id, const QString& eventId) {
    if (m_exporter.Model().Find(id) == nullptr) {
        return false;
    }
    if (eventId == QLatin1String("clicked")) {
        m_exporter.Click(id);
    } else if (eventId == QLatin1String("opened") && id == ExportedMenuModel::kRootId) {
        // The result is dropped because an event has no answer to carry it; a menu changed by a
        // slot is still made known by the signals SetMenu emits.
        m_exporter.Announce();
    }
    return true;
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayoutItem& layout) {
    const ExportedMenuModel& model = m_exporter.Model();
    if (model.Find(parentId) == nullptr) {
        Refuse(NoSuchItem(parentId));
        return 0;
    }
    layout = LayoutOf(model, parentId, recursionDepth, propertyNames);
    return model.Revision();
}

QList<DBusMenuItemProperties> DBusMenuAdaptor::GetGroupProperties(const QList<int>& ids,
                                                               const QStringList& propertyNames) {
    QList<DBusMenuItemProperties> found;
    for (const int id : ids) {
        if (const ExportedMenuModel::Item* item = m_exporter.Model().Find(id)) {
            // Unknown ids are left out, so the answer can be shorter than ids and must be matched
            // by id, not by position.
            found.push_back({id, DBusMenuProperties(item->properties, propertyNames)});
        }
    }
    return found;
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString& name) {
    const ExportedMenuModel::Item* item = m_exporter.Model().Find(id);
    if (item == nullptr) {
        Refuse(NoSuchItem(id));
        return QDBusVariant(QVariant(false));
    }
    const QVariantMap properties = DBusMenuProperties(item->properties, {name});
    if (properties.isEmpty()) {
        Refuse(QStringLiteral("Item %1 has no property %2").arg(id).arg(name));
        return QDBusVariant(QVariant(false));
    }
    return QDBusVariant(properties.first());
}

void DBusMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp) {
    Q_UNUSED(data);
    Q_UNUSED(timestamp);
    if (!Handle(id, eventId)) {
        Refuse(NoSuchItem(id));
    }
}

QList<int> DBusMenuAdaptor::EventGroup(const QList<DBusMenuEvent>& events) {
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events) {
        if (!Handle(event.id, event.eventId)) {
            // An unknown item does not stop the group: the events after it are still handled.
            idErrors.push_back(event.id);
        }
    }
    return idErrors;
}

bool DBusMenuAdaptor::AboutToShow(int id) {
    if (m_exporter.Model().Find(id) == nullptr) {
        Refuse(NoSuchItem(id));
        return false;
    }
    // For a submenu the answer is false without an announcement, as the menu is announced as a
    // whole through its root.
    return id == ExportedMenuModel::kRootId && m_exporter.Announce();
}

QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    QList<int> updatesNeeded;
    bool announced = false;
    for (const int id : ids) {
        if (m_exporter.Model().Find(id) == nullptr) {
            idErrors.push_back(id);
        } else if (id == ExportedMenuModel::kRootId && !announced) {
            // A root id listed twice is announced once. With ids 0, 0 and an unknown 99,
            // aboutToShow is emitted once and 99 ends up in idErrors.
            announced = true;
            if (m_exporter.Announce()) {
                updatesNeeded.push_back(id);
            }
        }
    }
    return updatesNeeded;
}

}  // namespace velmora
