#pragma once
#include <QString>

namespace velmora {

// The program's entry in the session's XDG autostart folder: while it is
// there, the session starts the timer hidden at login through the launcher,
// the way the menu entry starts it: with --single-instance, so that a second
// launch finds the folder's timer and leaves it as it is.
class AutostartEntry {
public:
    // file: the entry's path; launcher: the program that starts the timer in its
    // per-user folder (an absolute path).
    AutostartEntry(QString file, QString launcher);

    // The session will start the timer: the file is there and not switched off
    // (Hidden=true, or X-GNOME-Autostart-enabled=false as desktops' settings write it).
    bool Enabled() const;
    // Writes the entry atomically, its folder made when missing; false when it
    // could not be written (the old file, if any, is left as it was).
    bool Enable();
    // Removes the entry; true when it is gone (or was never there).
    bool Disable();

    // The entry's text.
    QString Contents() const;
    const QString& File() const { return m_file; }

private:
    QString m_file;
    QString m_launcher;
};

// $XDG_CONFIG_HOME/autostart/velmora-timer.desktop, with ~/.config when the
// variable is unset, empty or not an absolute path.
QString DefaultAutostartFile();

// The launcher that belongs to a program in the folder programFolder: the same
// place relative to it as where installation puts the two (the build tree has
// a launcher of its own for its program in that place too).
QString LauncherOfProgramIn(const QString& programFolder);

// An argument of a desktop entry's Exec key, in double quotes where it holds a
// reserved character, with the string escapes every desktop entry value takes.
QString ExecArgument(const QString& argument);

}  // namespace velmora
