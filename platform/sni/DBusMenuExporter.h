#pragma once
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include "tray/ExportedMenuModel.h"
#include "tray/TrayMenu.h"

namespace velmora {

// The marker put before the default item's label in the menu that the tray
// host draws itself (an exported menu has no way to ask for bold text).
inline constexpr char kExportedDefaultMarker[] = "\u2022 ";

class DBusMenuAdaptor;

// A TrayMenu on the bus as com.canonical.dbusmenu, the menu a tray host reads
// and draws itself for a StatusNotifierItem. Entries keep their ids while the
// menu keeps its shape; see ExportedMenuModel.
// (QDBusContext is a protected base, not a private one: QtDBus finds a call's
// context through the meta-object, which does not list private bases.)
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    // The menu at `path` on `bus`; nothing is on the bus until Export().
    DBusMenuExporter(QDBusConnection bus, QString path, QObject* parent = nullptr);
    ~DBusMenuExporter() override;  // unexports

    // Puts the menu on the bus; false when the bus refuses (another object
    // has the path, say). True when it is there already.
    bool Export();
    void Unexport();
    QString Path() const { return m_path; }

    // The menu the host shows from now on, translated by TranslatedTrayMenu
    // (platform/TrayMenuBuilder.h); the default item's label gets
    // kExportedDefaultMarker. While the items keep their shape, only the
    // properties that changed go out (ItemsPropertiesUpdated, and nothing
    // when nothing differs); a menu of another shape is a new layout: the
    // revision goes up by one and LayoutUpdated(revision, 0) goes out.
    void SetMenu(const TrayMenu& menu);
    unsigned Revision() const { return m_model.Revision(); }

Q_SIGNALS:
    // The host is about to show the menu: AboutToShow(0), AboutToShowGroup
    // with 0, or Event(0, "opened") from a host that skips AboutToShow (some
    // hosts send both). Emitted while the call is handled: a slot that calls
    // SetMenu() before it returns makes AboutToShow answer that the host must
    // read the menu again.
    void aboutToShow();
    // The user clicked an enabled command entry. Emitted once the host's call
    // has been answered, so a slot may delete the exporter.
    void commandChosen(unsigned command);

private:
    // The adaptor answers the host's calls, with this object's QDBusContext.
    friend class DBusMenuAdaptor;
    const ExportedMenuModel& Model() const { return m_model; }
    // Tells that the menu is about to be shown; whether the menu changed meanwhile.
    bool Announce();
    // A click on an item: commandChosen, soon, when it is an enabled command.
    void Click(int id);

    QDBusConnection m_bus;
    QString m_path;
    ExportedMenuModel m_model;
    DBusMenuAdaptor* m_adaptor = nullptr;  // a child
    bool m_exported = false;
    bool m_changed = false;  // SetMenu() changed something since the last Announce()
};

}  // namespace velmora
