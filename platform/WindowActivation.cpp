#include "platform/WindowActivation.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace velmora {

namespace {

// Qt's Wayland client takes the token from this variable as it asks the
// compositor to activate a window, and clears it; elsewhere it is ignored, and
// cleared here so that no program started later inherits it.
void ActivateThroughQt(QWidget& window, const QString& token) {
    if (!token.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
    window.raise();
    window.activateWindow();
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

}  // namespace

WindowActivation::WindowActivation(Activator activator, QObject* parent)
    : QObject(parent), m_activator(activator ? std::move(activator) : Activator(ActivateThroughQt)) {
    m_expiry.setSingleShot(true);
    m_expiry.setInterval(kTokenLifetime);
    connect(&m_expiry, &QTimer::timeout, this, &WindowActivation::DropToken);
    m_exposure.setSingleShot(true);
    m_exposure.setInterval(kExposurePatience);
    connect(&m_exposure, &QTimer::timeout, this, &WindowActivation::ActivateWaiting);
}

void WindowActivation::HoldToken(const QString& token) {
    m_token = token;
    m_expiry.start();
}

void WindowActivation::DropToken() {
    m_token.clear();
    m_expiry.stop();
}

void WindowActivation::Activate(QWidget& window, bool justShown) {
    const QString token = std::exchange(m_token, QString());
    m_expiry.stop();
    if (m_waiting) {
        m_waiting->windowHandle()->removeEventFilter(this);
        m_waiting.clear();
        m_exposure.stop();
    }
    QWindow* handle = window.windowHandle();
    if (!justShown || handle == nullptr || handle->isExposed()) {
        ActivateNow(window, token);
        return;
    }
    m_waiting = &window;
    m_waitingToken = token;
    handle->installEventFilter(this);
    m_exposure.start();
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && m_waiting && watched == m_waiting->windowHandle() &&
        m_waiting->windowHandle()->isExposed()) {
        // After the expose event has been dealt with: the window has its first frame.
        QMetaObject::invokeMethod(this, &WindowActivation::ActivateWaiting, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WindowActivation::ActivateWaiting() {
    m_exposure.stop();
    if (!m_waiting) {
        return;
    }
    m_waiting->windowHandle()->removeEventFilter(this);
    const QPointer<QWidget> window = std::exchange(m_waiting, nullptr);
    const QString token = std::exchange(m_waitingToken, QString());
    if (window->isVisible()) {
        ActivateNow(*window, token);
    }
}

void WindowActivation::ActivateNow(QWidget& window, const QString& token) { m_activator(window, token); }

}  // namespace velmora
