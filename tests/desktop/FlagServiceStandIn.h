#pragma once
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <utility>

namespace velmora::testdesktop {

// A desktop service that tells one yes/no state as the real one does, on a
// connection of its own to the session bus:
// - ScreenSaver: GetActive and ActiveChanged of `interface` at `path`;
// - Properties: property `property` of `interface` at `path`, read with
//   org.freedesktop.DBus.Properties.Get and told by PropertiesChanged (a
//   notification server's Inhibited, a login session's LockedHint);
// - with `sessionManager`, also logind's manager at /org/freedesktop/login1,
//   which answers GetSessionByPID and GetSession with `path`.
class FlagServiceStandIn : public QDBusVirtualObject {
public:
    enum class Kind { ScreenSaver, Properties };
    struct Shape {
        Kind kind;
        QString service;
        QString path;
        QString interface;
        QString property;  // Properties only
        bool sessionManager = false;
    };

    explicit FlagServiceStandIn(Shape shape) : m_shape(std::move(shape)) {}
    ~FlagServiceStandIn() override { Stop(); }

    // Connects, serves and takes the bus name, with this state; false when
    // the name could not be taken.
    bool Start(bool state);
    // Changes the state and tells it.
    void Set(bool state);
    // Leaves the bus (the name goes with the connection).
    void Stop();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    Shape m_shape;
    QString m_connectionName;
    bool m_state = false;
};

}  // namespace velmora::testdesktop
