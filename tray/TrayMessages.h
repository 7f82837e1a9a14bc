#pragma once

namespace velmora {

// Window messages and setting codes that the tray handles, with the numbers
// the desktop layer uses to deliver them.
inline constexpr unsigned WM_MOUSEMOVE = 512;
inline constexpr unsigned WM_LBUTTONDOWN = 513;
inline constexpr unsigned WM_LBUTTONUP = 514;
inline constexpr unsigned WM_LBUTTONDBLCLK = 515;  // also: the host's Activate
inline constexpr unsigned WM_RBUTTONDOWN = 516;
inline constexpr unsigned WM_RBUTTONUP = 517;      // also: the host's ContextMenu request

// Setting code of a setting change: the desktop's work area changed.
inline constexpr unsigned SPI_SETWORKAREA = 47;

}  // namespace velmora
