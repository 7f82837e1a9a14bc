#include "platform/WindowActivation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace velmora {

namespace {

// Qt's Wayland client takes the token from this variable as it asks the
// compositor to activate a window, and clears it. Elsewhere the token means
// nothing, and the environment is not touched at all.
void ActivateThroughQt(QWidget& window, const QString& token) {
    const bool handOver = !token.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (handOver) {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
    window.raise();
    window.activateWindow();
    if (handOver) {
        qunsetenv("XDG_ACTIVATION_TOKEN");  // no program started later inherits it
    }
}

}  // namespace

WindowActivation::WindowActivation(Activator activator, std::chrono::milliseconds exposurePatience,
                                   QObject* parent)
    : QObject(parent), m_activator(activator ? std::move(activator) : Activator(ActivateThroughQt)) {
    m_expiry.setSingleShot(true);
    m_expiry.setInterval(kTokenLifetime);
    connect(&m_expiry, &QTimer::timeout, this, &WindowActivation::DropToken);
    m_exposure.setSingleShot(true);
    m_exposure.setInterval(exposurePatience);
    connect(&m_exposure, &QTimer::timeout, this, [this] { ActivateWaiting(m_wait); });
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
    QString token = std::exchange(m_token, QString());
    m_expiry.stop();
    if (m_waiting == &window) {
        if (!token.isEmpty()) {
            m_waitingToken = std::move(token);
        }
        return;  // it comes once the window is exposed
    }
    StopWaiting();
    QWindow* handle = window.windowHandle();
    if (!justShown || handle == nullptr || handle->isExposed()) {
        m_activator(window, token);
        return;
    }
    ++m_wait;
    m_waiting = &window;
    m_waitingFor = handle;
    m_waitingToken = std::move(token);
    handle->installEventFilter(this);
    m_exposure.start();
}

void WindowActivation::Show(QWidget& window) {
    const bool hidden = !window.isVisible();
    window.show();
    Activate(window, hidden);
}

void WindowActivation::StopWaiting() {
    if (m_waitingFor) {
        m_waitingFor->removeEventFilter(this);
    }
    m_waiting.clear();
    m_waitingFor.clear();
    m_waitingToken.clear();
    m_exposure.stop();
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == m_waitingFor && m_waitingFor->isExposed()) {
        // After the expose event has been dealt with: the window has its first frame.
        QMetaObject::invokeMethod(this, [this, wait = m_wait] { ActivateWaiting(wait); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WindowActivation::ActivateWaiting(std::uint64_t wait) {
    if (wait != m_wait || !m_waiting) {
        return;  // an earlier wait's call, or over already
    }
    const QPointer<QWidget> window = m_waiting;
    const QString token = m_waitingToken;
    StopWaiting();
    if (window && window->isVisible()) {
        m_activator(*window, token);
    }
}

}  // namespace velmora
