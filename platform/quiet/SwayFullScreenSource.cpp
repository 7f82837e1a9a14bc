#include "platform/quiet/SwayFullScreenSource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QtEndian>
#include <optional>

namespace velmora {

namespace {

// The i3 IPC framing: magic, payload length and message type (both in the
// machine's own byte order), payload.
constexpr char kMagic[] = "i3-ipc";
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr qsizetype kHeaderSize = kMagicSize + 8;

constexpr quint32 kSubscribe = 2;
constexpr quint32 kGetTree = 4;
constexpr quint32 kEventFlag = 0x80000000U;
constexpr quint32 kWorkspaceEvent = kEventFlag | 0U;
constexpr quint32 kWindowEvent = kEventFlag | 3U;

// Windows and the containers that group them can be full screen; a workspace
// or output says nothing about its windows.
bool FullScreenContainer(const QJsonObject& node) {
    const QString type = node.value(QLatin1String("type")).toString();
    return (type == QLatin1String("con") || type == QLatin1String("floating_con")) &&
           node.value(QLatin1String("fullscreen_mode")).toInt() != 0;
}

// Whether the focused node under `node` is in a full-screen container; nothing
// when the focus is not under it.
std::optional<bool> FocusUnder(const QJsonObject& node, bool insideFullScreen) {
    const bool fullScreen = insideFullScreen || FullScreenContainer(node);
    if (node.value(QLatin1String("focused")).toBool()) {
        return fullScreen;
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            if (const auto found = FocusUnder(child.toObject(), fullScreen)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool SwayFullScreenSource::FocusIsFullScreen(const QJsonObject& tree) {
    return FocusUnder(tree, false).value_or(false);
}

SwayFullScreenSource::SwayFullScreenSource(const QString& socketPath, QObject* parent)
    : QObject(parent), m_socket(new QLocalSocket(this)) {
    connect(m_socket, &QLocalSocket::connected, this, [this] {
        Send(kSubscribe, R"(["window","workspace"])");
        AskTree();
    });
    connect(m_socket, &QLocalSocket::readyRead, this, &SwayFullScreenSource::OnReadable);
    connect(m_socket, &QLocalSocket::disconnected, this, [this] {
        Set(false);
        SetWatching(false);
    });
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError) {
        if (m_socket->state() == QLocalSocket::UnconnectedState) {
            Set(false);
            SetWatching(false);
        }
    });
    if (!socketPath.isEmpty()) {
        m_socket->connectToServer(socketPath);
    }
}

void SwayFullScreenSource::Send(quint32 type, const QByteArray& payload) {
    QByteArray message(kMagic, kMagicSize);
    const quint32 header[2] = {static_cast<quint32>(payload.size()), type};
    message.append(reinterpret_cast<const char*>(header), sizeof(header));
    message.append(payload);
    m_socket->write(message);
}

void SwayFullScreenSource::AskTree() {
    ++m_treesAsked;
    Send(kGetTree, {});
}

void SwayFullScreenSource::OnReadable() {
    m_buffer.append(m_socket->readAll());
    while (m_buffer.size() >= kHeaderSize) {
        if (!m_buffer.startsWith(QByteArray::fromRawData(kMagic, kMagicSize))) {
            // Not sway talking: stop listening rather than guess.
            m_buffer.clear();
            m_socket->abort();
            return;
        }
        const auto length = qFromUnaligned<quint32>(m_buffer.constData() + kMagicSize);
        const auto type = qFromUnaligned<quint32>(m_buffer.constData() + kMagicSize + 4);
        if (m_buffer.size() - kHeaderSize < static_cast<qsizetype>(length)) {
            return;  // the rest is on its way
        }
        const QByteArray payload = m_buffer.mid(kHeaderSize, length);
        m_buffer.remove(0, kHeaderSize + length);
        OnMessage(type, payload);
    }
}

void SwayFullScreenSource::OnMessage(quint32 type, const QByteArray& payload) {
    const QJsonObject body = QJsonDocument::fromJson(payload).object();
    switch (type) {
    case kGetTree:
        m_treesAsked = qMax(0, m_treesAsked - 1);
        // Messages come in the order sway sent them: the tree is newer than
        // every event before it.
        Set(FocusIsFullScreen(body));
        SetWatching(true);
        break;
    case kWindowEvent:
        OnWindowEvent(body);
        break;
    case kWorkspaceEvent:
        // A workspace took the focus: a window on it may have it, or none.
        if (body.value(QLatin1String("change")).toString() == QLatin1String("focus") && m_treesAsked == 0) {
            AskTree();
        }
        break;
    default:
        break;  // the subscription's answer
    }
}

void SwayFullScreenSource::OnWindowEvent(const QJsonObject& event) {
    const QString change = event.value(QLatin1String("change")).toString();
    const QJsonObject container = event.value(QLatin1String("container")).toObject();
    const bool focused = container.value(QLatin1String("focused")).toBool();
    if (change == QLatin1String("focus") || (change == QLatin1String("fullscreen_mode") && focused)) {
        Set(container.value(QLatin1String("fullscreen_mode")).toInt() != 0);
    } else if ((change == QLatin1String("fullscreen_mode") || change == QLatin1String("close") ||
                change == QLatin1String("move")) &&
               m_treesAsked == 0) {
        // Another container than the focused one, or the focused one went:
        // where the focus is now is for the tree to say.
        AskTree();
    }
}

void SwayFullScreenSource::Set(bool active) {
    if (active != m_active) {
        m_active = active;
        Q_EMIT changed(active);
    }
}

void SwayFullScreenSource::SetWatching(bool watching) {
    if (watching != m_watching) {
        m_watching = watching;
        Q_EMIT watchingChanged(watching);
    }
}

}  // namespace velmora
