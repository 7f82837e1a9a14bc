/*
 * Keeps the exported menu and links it to the bus in both directions. SetMenu puts a new menu into
 * the model and sends the difference out through the adaptor; the host's calls come back from the
 * adaptor as Announce and Click, which become Qt signals. SetMenu sets m_changed, and Announce
 * reads it to learn whether a slot changed the menu.
 */
#include "platform/sni/DBusMenuExporter.h"

#include <utility>

#include "platform/TrayMenuBuilder.h"
#include "platform/sni/DBusMenuAdaptor.h"
#include "platform/sni/DBusMenuTypes.h"

namespace velmora {

DBusMenuExporter::DBusMenuExporter(QDBusConnection bus, QString path, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_path(std::move(path)),
      m_model(kExportedDefaultMarker),
      m_adaptor(new DBusMenuAdaptor(*this)) {
    RegisterDBusMenuTypes();
}

DBusMenuExporter::~DBusMenuExporter() { Unexport(); }

bool DBusMenuExporter::Export() {
    if (!m_exported) {
        m_exported = m_bus.registerObject(m_path, this, QDBusConnection::ExportAdaptors);
    }
    return m_exported;
}

void DBusMenuExporter::Unexport() {
    if (m_exported) {
        m_bus.unregisterObject(m_path);
        m_exported = false;
    }
}

void DBusMenuExporter::SetMenu(const TrayMenu& menu) {
    const ExportedMenuChange change = m_model.SetMenu(TranslatedTrayMenu(menu));
    if (!change.Any()) {
        return;
    }
    m_changed = true;
    if (change.layout) {
        // The host reads the whole layout again after this, so changed properties need no signal
        // of their own.
        Q_EMIT m_adaptor->LayoutUpdated(m_model.Revision(), ExportedMenuModel::kRootId);
        return;
    }
    DBusMenuItemPropertiesList updated;
    for (const auto& [id, properties] : change.properties) {
        updated.push_back({id, DBusMenuProperties(properties)});
    }
    Q_EMIT m_adaptor->ItemsPropertiesUpdated(updated, {});
}

bool DBusMenuExporter::Announce() {
    // Cleared first, so that only changes made by the slots during this emit count.
    m_changed = false;
    Q_EMIT aboutToShow();
    return std::exchange(m_changed, false);
}

void DBusMenuExporter::Click(int id) {
    const ExportedMenuModel::Item* item = m_model.Find(id);
    // The command is copied into the queued call, so replacing the menu before it runs does no
    // harm.
    if (item == nullptr || !item->command) {
        return;
    }
    // Told once the call is answered: what the command does may take a
    // while, or end with this exporter.
    QMetaObject::invokeMethod(
        this, [this, command = *item->command] { Q_EMIT commandChosen(command); }, Qt::QueuedConnection);
}

}  // namespace velmora
