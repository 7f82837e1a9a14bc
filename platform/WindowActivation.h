#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

class QWidget;
class QWindow;

namespace velmora {

// Brings a window to the front on the desktop's terms. Under Wayland a
// compositor puts a window in front only with an activation token that stands
// for the user's click: a tray host hands one over just before it tells the
// program of the click on the icon or on an entry of its menu. The token is
// held for the activation that the click causes, and spent once the window is
// exposed (a token spent on a surface that is not mapped yet is lost). A token
// that the click did not use (the entry asked for something else) is dropped
// once the click has been dealt with, and any token after a while: a stale
// one must never bring a window forward later.
class WindowActivation : public QObject {
    Q_OBJECT
public:
    // How a window is asked to the front, with the token or an empty one. By
    // default through Qt, which takes the token from XDG_ACTIVATION_TOKEN.
    using Activator = std::function<void(QWidget& window, const QString& token)>;

    // The longest a token is held unused.
    static constexpr std::chrono::seconds kTokenLifetime{10};
    // The longest a window just shown is waited for by default.
    static constexpr std::chrono::milliseconds kExposurePatience{2000};

    explicit WindowActivation(Activator activator = {},
                              std::chrono::milliseconds exposurePatience = kExposurePatience,
                              QObject* parent = nullptr);

    // The token for the activation that follows; replaces an earlier one.
    void HoldToken(const QString& token);
    // The click it came with has been dealt with: an unused token goes.
    void DropToken();
    bool HoldsToken() const { return !m_token.isEmpty(); }

    // Raises and activates a window, spending the token held, if any. A window
    // just shown from hidden is activated once it is exposed (or after the
    // exposure patience, whichever comes first); one that was shown already
    // (minimised by the compositor, say, and not exposed for that) at once.
    // Asked again for the window it is still waiting for, it goes on waiting
    // (with the newer token, if one is held).
    void Activate(QWidget& window, bool justShown);
    // Shows the window and activates it as above.
    void Show(QWidget& window);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void StopWaiting();
    void ActivateWaiting(std::uint64_t wait);

    Activator m_activator;
    QString m_token;
    QTimer m_expiry;
    QPointer<QWidget> m_waiting;      // shown, not yet exposed
    QPointer<QWindow> m_waitingFor;   // its native window, which the filter is on
    QString m_waitingToken;
    std::uint64_t m_wait = 0;         // counts the waits: a late call for an earlier one is ignored
    QTimer m_exposure;                // the patience with m_waiting
};

}  // namespace velmora
