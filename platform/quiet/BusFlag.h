#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class QDBusServiceWatcher;

namespace velmora {

// What one signal of a service says about its flag.
struct FlagNotice {
    enum class Kind { Unrelated, Value, AskAgain };
    Kind kind = Kind::Unrelated;
    bool value = false;

    static FlagNotice Unrelated() { return {}; }
    static FlagNotice Of(bool value) { return {Kind::Value, value}; }
    static FlagNotice AskAgain() { return {Kind::AskAgain, false}; }
};

// How a yes/no state of a D-Bus service is read and followed.
struct BusFlagSource {
    struct Signal {
        QString path;
        QString interface;
        QString member;
    };

    QString service;        // the bus name the state belongs to
    bool activate = false;  // reading may start the service (D-Bus activation)
    // The call that reads the state.
    std::function<QDBusMessage()> read;
    // The state in the reply (or error) to that call; nothing when the
    // service does not have it.
    std::function<std::optional<bool>(const QDBusMessage&)> answer;
    // The signals that tell changes, and what one of them says.
    std::vector<Signal> signals_;
    std::function<FlagNotice(const QDBusMessage&)> notice;
};

// Follows one yes/no state of a D-Bus service by the service's own signals:
// read (asynchronously) when we start and whenever the bus name gets a new
// owner, then kept up to date by the change signals. While no one owns the
// name, or the owner does not have the state, the flag says nothing. Nothing
// is asked at intervals and no call is ever waited for.
class BusFlag : public QObject {
    Q_OBJECT
public:
    BusFlag(QDBusConnection bus, BusFlagSource source, QObject* parent = nullptr);

    // The state the service last told; nothing when it tells none.
    std::optional<bool> Value() const { return m_value; }

signals:
    // Value() is different.
    void valueChanged();

private slots:
    void OnSignal(const QDBusMessage& message);

private:
    void Read();
    void Set(std::optional<bool> value);

    QDBusConnection m_bus;
    BusFlagSource m_source;
    QDBusServiceWatcher* m_owner = nullptr;
    std::optional<bool> m_value;
    // Counts the owners the name has had: a reply from an earlier one is stale.
    quint64 m_generation = 0;
};

// The bool in a D-Bus value as Qt hands it over: plain, in a variant, or still
// marshalled; nothing when it is not a bool.
std::optional<bool> BoolIn(const QVariant& value);

// The value of `property` in a PropertiesChanged signal of `interface`: the
// new value, AskAgain when only invalidated, Unrelated otherwise.
FlagNotice PropertyNotice(const QDBusMessage& propertiesChanged, const QString& interface, const QString& property);

// A source that reads `property` of `interface` at `path` and follows its
// PropertiesChanged.
BusFlagSource PropertySource(const QString& service, const QString& path, const QString& interface,
                             const QString& property);

}  // namespace velmora
