#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace velmora {

// Whether the focused window of sway is full screen, from sway's own IPC (the
// i3-compatible protocol on $SWAYSOCK): the tree once (GET_TREE) to start
// with, then the window and workspace events it sends as they happen. A
// window's focus and full-screen changes carry the container itself; a closed
// window or a workspace that took the focus has the tree asked again, as then
// the focus may sit on no window at all. Nothing is read until sway writes, and
// nothing is ever waited for.
class SwayFullScreenSource : public QObject {
    Q_OBJECT
public:
    explicit SwayFullScreenSource(const QString& socketPath, QObject* parent = nullptr);

    // Connected to sway, and it has answered.
    bool Watching() const { return m_watching; }
    bool Active() const { return m_active; }

    // A node of sway's tree holds the focus in a full-screen container (the
    // focused window, or a container around it, is full screen).
    static bool FocusIsFullScreen(const QJsonObject& tree);

Q_SIGNALS:
    void changed(bool active);
    // It started or stopped watching (sway answered, or went away).
    void watchingChanged(bool watching);

private:
    void Send(quint32 type, const QByteArray& payload);
    void OnReadable();
    void OnMessage(quint32 type, const QByteArray& payload);
    void OnWindowEvent(const QJsonObject& event);
    void AskTree();
    void Set(bool active);
    void SetWatching(bool watching);

    QLocalSocket* m_socket;  // child object
    QByteArray m_buffer;
    int m_treesAsked = 0;  // GET_TREE requests not yet answered
    bool m_watching = false;
    bool m_active = false;
};

}  // namespace velmora
