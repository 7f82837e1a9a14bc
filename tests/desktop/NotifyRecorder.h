#pragma once
#include <QProcess>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::testdesktop {

// One org.freedesktop.Notifications.Notify call as seen on the bus.
struct RecordedNotify {
    QString appName;
    unsigned replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    int expireTimeout = 0;
    QMap<QString, QString> hints;  // the hints whose values are strings
};

// Records every Notify call on the session bus, whoever sends it, by running
// dbus-monitor (as an eavesdropping monitor) and reading its output.
class NotifyRecorder {
public:
    NotifyRecorder() = default;
    ~NotifyRecorder() { Stop(); }
    NotifyRecorder(const NotifyRecorder&) = delete;
    NotifyRecorder& operator=(const NotifyRecorder&) = delete;

    // Starts dbus-monitor and waits until it watches; false when it cannot.
    bool Start();
    void Stop();
    // The calls seen so far (reads what dbus-monitor wrote meanwhile).
    const std::vector<RecordedNotify>& Calls();
    // The first call seen with this summary.
    std::optional<RecordedNotify> Find(const QString& summary);

private:
    void Parse();

    std::unique_ptr<QProcess> m_monitor;
    QByteArray m_pending;
    QStringList m_args;  // the top-level arguments of the call being read
    bool m_inNotify = false;
    bool m_ready = false;
    int m_depth = 0;
    QMap<QString, QString> m_hints;  // of the call being read
    QString m_hintKey;
    std::vector<RecordedNotify> m_calls;
};

}  // namespace velmora::testdesktop
