#pragma once
#include <cstdio>
#include <optional>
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
    // BadOption: the (first) value given to --pause that is not a number of
    // minutes; PrintProblem says what is wrong with it.
    std::optional<std::string> badPauseMinutes;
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

// The usage text of --help: the synopsis as typed, the descriptions translated.
void PrintUsage(std::FILE* out);
// "velmora-timer: <what is wrong>" of a BadOption, as one line, in the words
// of the translation installed now.
void PrintProblem(std::FILE* out, const LongOptions& options);
// "velmora-timer 1.0": the program's name and the version the About box shows.
void PrintVersion(std::FILE* out);

}  // namespace velmora
