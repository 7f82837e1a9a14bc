#pragma once
#include <QObject>
#include <memory>

#include "core/QuietRules.h"

namespace velmora {

class DoNotDisturbWatch;
class FullScreenWatch;
class ScreenLockWatch;

// The desktop's states that the quiet rules listen to: a locked screen,
// do-not-disturb, a full-screen window with the focus. Only the states a rule
// asks for are listened to (a rule that is off costs nothing, not even a
// wake-up); the others read as false.
class DesktopQuietStates : public QObject {
    Q_OBJECT
public:
    explicit DesktopQuietStates(QObject* parent = nullptr);
    ~DesktopQuietStates() override;

    // Starts and stops listening as the rules of `options` ask.
    void Follow(const ChimeOptions& options);
    DesktopQuiet Now() const;

Q_SIGNALS:
    // One of the states listened to changed.
    void changed();

private:
    std::unique_ptr<ScreenLockWatch> m_lock;
    std::unique_ptr<DoNotDisturbWatch> m_doNotDisturb;
    std::unique_ptr<FullScreenWatch> m_fullScreen;
};

}  // namespace velmora
