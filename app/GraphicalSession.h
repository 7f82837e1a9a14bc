#pragma once
#include <QApplication>
#include <memory>

namespace velmora {

// The one line printed when the program cannot reach a desktop (in English;
// the program prints it in the user's language, context "GraphicalSession").
inline constexpr const char* kNeedsGraphicalSession = QT_TRANSLATE_NOOP(
    "GraphicalSession",
    "Velmora Timer is a desktop program and needs a graphical session (no display could be opened).");

// The exit status of a start without a desktop.
inline constexpr int kNoGraphicalSessionStatus = 2;

// Whether the environment names a desktop to open: DISPLAY or WAYLAND_DISPLAY,
// or a Qt platform chosen explicitly that needs none (offscreen, minimal, vnc).
bool GraphicalSessionNamed();

// Prints the line (kNeedsGraphicalSession in the user's language) on standard error.
void ReportNoGraphicalSession(const QString& line);

// Makes the QApplication. When the window system refuses (no server behind the
// display, no usable platform plugin), Qt's own messages are held back,
// noSessionLine is printed and the process ends with kNoGraphicalSessionStatus.
// The line comes translated beforehand: no application exists to translate it then.
std::unique_ptr<QApplication> CreateApplicationOrExit(int& argc, char** argv, const QString& noSessionLine);

}  // namespace velmora
