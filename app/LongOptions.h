#pragma once
#include <cstdio>
#include <string>

namespace velmora {

// The program's own GNU-style options (two dashes). They are taken off the
// command line before Qt and the single-dash parameters see it, the way Qt
// takes off its own options; every other argument stays where it was.
struct LongOptions {
    enum class Request { Run, Help, Version, Pause, Resume, BadOption };
    // --help or --version, whichever comes first; else --pause or --resume,
    // whichever comes first; Run when none is given.
    Request request = Request::Run;
    // --pause MINUTES (or --pause=MINUTES): the folder's running timer pauses
    // for this many minutes, 1 to kMaxPauseMinutes.
    int pauseMinutes = 0;
    static constexpr int kMaxPauseMinutes = 7 * 24 * 60;
    // BadOption: what is wrong, for standard error.
    std::string problem;
    // --hidden: start with the window hidden in the tray.
    bool hidden = false;
    // --single-instance: if a timer already runs in this folder, hand over to
    // it instead of starting another (our menu and autostart entries ask so).
    bool singleInstance = false;
};

// Reads and removes --help, --version, --hidden, --single-instance, --pause
// with its value and --resume from argv[1..argc-1],
// anywhere on the line and as often as given; argc shrinks accordingly and
// argv[argc] stays a null pointer.
LongOptions TakeLongOptions(int& argc, char** argv);

// The usage text of --help.
void PrintUsage(std::FILE* out);
// "velmora-timer 1.0": the program's name and the version the About box shows.
void PrintVersion(std::FILE* out);

}  // namespace velmora
