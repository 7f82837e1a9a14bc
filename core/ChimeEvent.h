#pragma once
#include <cstdint>

namespace velmora {

// Why a chime that fell due passed without sound or balloon.
enum class QuietReason {
    None,          // nothing holds chimes back
    ScreenLocked,  // the screen is locked
    DoNotDisturb,  // the desktop's notifications are in do-not-disturb
    FullScreen,    // a full-screen window has the focus
};

// What became of one chime moment when it fell due.
struct ChimeEvent {
    enum class Outcome {
        SoundAndBalloon,
        SoundOnly,
        BalloonOnly,
        Neither,         // sound and balloon are both switched off
        PassedSilently,  // held back by `reason`
    };
    std::int64_t time = 0;  // seconds since 1970 UTC
    Outcome outcome = Outcome::SoundAndBalloon;
    QuietReason reason = QuietReason::None;

    friend bool operator==(const ChimeEvent&, const ChimeEvent&) = default;
};

}  // namespace velmora
