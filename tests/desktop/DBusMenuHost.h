#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::testdesktop {

// One item of a com.canonical.dbusmenu layout as a host reads it.
struct HostMenuItem {
    int id = 0;
    QVariantMap properties;
    std::vector<HostMenuItem> children;

    QString Label() const { return properties.value(QStringLiteral("label")).toString(); }
    bool Separator() const { return properties.value(QStringLiteral("type")).toString() == QLatin1String("separator"); }
    // What a property left out means: enabled and visible.
    bool Enabled() const { return properties.value(QStringLiteral("enabled"), true).toBool(); }
    bool Visible() const { return properties.value(QStringLiteral("visible"), true).toBool(); }
    bool OpensSubmenu() const {
        return properties.value(QStringLiteral("children-display")).toString() == QLatin1String("submenu");
    }
};

// The first item below `root` (depth first) with that label; null when none has it.
const HostMenuItem* FindLabel(const HostMenuItem& root, const QString& label);
// Every id below root, depth first.
std::vector<int> IdsBelow(const HostMenuItem& root);

// A signal of the menu as the host received it.
struct HostMenuSignal {
    QString name;
    QString signature;
    QList<QVariant> arguments;
};

// The a(ia{sv}) list of ItemsPropertiesUpdated or GetGroupProperties.
std::vector<std::pair<int, QVariantMap>> ReadItemProperties(const QVariant& list);

// Reads and drives a com.canonical.dbusmenu menu as a tray host does, from a
// bus connection of its own (so every call and signal goes through the bus,
// also to a menu in this very process). Every call waits for its answer while
// the event loop runs.
class DBusMenuHost : public QObject {
    Q_OBJECT
public:
    DBusMenuHost(QString service, QString path);
    ~DBusMenuHost() override;

    // Calls a method of the menu; an error reply when no answer comes.
    QDBusMessage Call(const QString& method, const QVariantList& arguments);
    // Calls it without waiting for the answer.
    QDBusPendingCall Send(const QString& method, const QVariantList& arguments);
    // GetLayout: the revision and the item parentId with its children; nothing
    // for an error or an answer of another signature.
    std::optional<std::pair<uint, HostMenuItem>> Layout(int parentId = 0, int depth = -1,
                                                        const QStringList& names = {});
    // Event(id, eventId, 0, 0).
    QDBusMessage Event(int id, const QString& eventId);
    // The interface's properties (org.freedesktop.DBus.Properties.GetAll).
    QVariantMap Properties();

    // Records the menu's signals from now on.
    bool WatchSignals();
    const std::vector<HostMenuSignal>& Signals() const { return m_signals; }
    // Waits until whatever the menu's connection sent before now has arrived
    // here (a call and its answer) and has been handled.
    void RoundTrip();

private Q_SLOTS:
    void OnSignal(const QDBusMessage& message);

private:
    QString m_service;
    QString m_path;
    QDBusConnection m_bus;
    std::vector<HostMenuSignal> m_signals;
};

}  // namespace velmora::testdesktop
