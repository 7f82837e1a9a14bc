#pragma once
#include <QRect>

namespace velmora {

// How long the outline takes from one rectangle to the other.
inline constexpr int kCaptionAnimationMs = 250;

// The object name of the outline's window.
inline constexpr char kCaptionOutlineName[] = "velmora-caption-outline";

// Windows can be placed at given screen positions here (not so on Wayland).
bool WindowsCanBePlaced();

// The desktop's effects setting, as Qt reports it, allows window animations.
bool DesktopAnimationsEnabled();

// Starts a frameless outline moving from `from` to `to` over durationMs and
// returns at once; the outline goes away by itself when it has arrived. Draws
// nothing where windows cannot be placed or a rectangle is empty.
void AnimateOutline(const QRect& from, const QRect& to, int durationMs = kCaptionAnimationMs);

}  // namespace velmora
