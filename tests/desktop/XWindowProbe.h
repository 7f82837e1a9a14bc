#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace velmora::testdesktop {

// What the X server says about a window, read with xwininfo (x11-utils).
struct XWindowState {
    bool exists = false;
    QString mapState;  // "IsViewable", "IsUnMapped" or "IsUnviewable"
};
XWindowState QueryXWindow(std::uint64_t window);

// The names of the window's ancestors, nearest first, up to the root window.
QStringList XAncestorNames(std::uint64_t window);

// Moves the pointer to a screen position and clicks a button `count` times, with xdotool.
bool XClick(QPoint at, int button, int count = 1);
// Moves the pointer to a screen position.
bool XMovePointer(QPoint at);

// Sets a property on the root window with xprop, e.g. ("_NET_WORKAREA", "32c", "0,0,1280,776").
bool XSetRootProperty(const QString& name, const QString& format, const QString& value);

}  // namespace velmora::testdesktop
