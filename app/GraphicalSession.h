#pragma once
#include <QApplication>
#include <memory>

namespace velmora {

// The one line printed when the program cannot reach a desktop (in English;
// printed translated in the context "GraphicalSession").
inline constexpr const char* kNeedsGraphicalSession = QT_TRANSLATE_NOOP(
    "GraphicalSession",
    "Velmora Timer is a desktop program and needs a graphical session (no display could be opened).");

// The exit status of a start without a desktop.
inline constexpr int kNoGraphicalSessionStatus = 2;

// Whether the environment names a desktop to open: DISPLAY or WAYLAND_DISPLAY,
// or a Qt platform chosen explicitly that needs none (offscreen, minimal, vnc).
bool GraphicalSessionNamed();

// Prints kNeedsGraphicalSession, in the words of the translation installed
// now, as one line on standard error.
void ReportNoGraphicalSession();

// Makes the QApplication. When the window system refuses (no server behind the
// display, no usable platform plugin), Qt's own messages are held back, the
// one line is printed and the process ends with kNoGraphicalSessionStatus.
std::unique_ptr<QApplication> CreateApplicationOrExit(int& argc, char** argv);

}  // namespace velmora
