#include "app/LongOptions.h"

#include <QCoreApplication>
#include <charconv>
#include <optional>
#include <string_view>

namespace velmora {

namespace {

// The minutes of --pause: a whole number from 1 to the longest pause.
std::optional<int> PauseMinutes(std::string_view text) {
    int minutes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || minutes < 1 ||
        minutes > LongOptions::kMaxPauseMinutes) {
        return std::nullopt;
    }
    return minutes;
}

}  // namespace

LongOptions TakeLongOptions(int& argc, char** argv) {
    LongOptions options;
    using Request = LongOptions::Request;
    // --help and --version outweigh the requests to a running timer.
    const auto ask = [&options](Request request) {
        const bool informational = request == Request::Help || request == Request::Version;
        if (options.request == Request::Run ||
            (informational && options.request != Request::Help && options.request != Request::Version)) {
            options.request = request;
        }
    };
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help") {
            ask(Request::Help);
        } else if (argument == "--version") {
            ask(Request::Version);
        } else if (argument == "--hidden") {
            options.hidden = true;
        } else if (argument == "--single-instance") {
            options.singleInstance = true;
        } else if (argument == "--resume") {
            ask(Request::Resume);
        } else if (argument == "--pause" || argument.starts_with("--pause=")) {
            std::string_view value;
            if (argument == "--pause") {
                value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
            } else {
                value = argument.substr(std::string_view("--pause=").size());
            }
            const std::optional<int> minutes = PauseMinutes(value);
            if (minutes) {
                ask(Request::Pause);
                options.pauseMinutes = options.pauseMinutes == 0 ? *minutes : options.pauseMinutes;
            } else {
                ask(Request::BadOption);
                if (options.problem.empty()) {
                    options.problem = "--pause needs the minutes to pause for, a whole number from 1 to " +
                                      std::to_string(LongOptions::kMaxPauseMinutes) + ", not \"" +
                                      std::string(value) + "\"";
                }
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    if (argc > 0) {
        argc = kept;
        argv[argc] = nullptr;
    }
    return options;
}

void PrintUsage(std::FILE* out) {
    const QString usage = QCoreApplication::translate(
        "LongOptions",
        "Usage: velmora-timer [-min_min MINUTES] [-max_min MINUTES] [--hidden]\n"
        "                     [--single-instance]\n"
        "       velmora-timer --pause MINUTES | --resume\n"
        "       velmora-timer --help | --version\n"
        "\n"
        "Chimes at random moments of the day, from the system tray.\n"
        "\n"
        "  -min_min MINUTES  shortest interval between two chimes, for this run\n"
        "  -max_min MINUTES  longest interval between two chimes, for this run\n"
        "  --hidden          start with the window hidden in the tray (minimised\n"
        "                    where no tray shows the icon)\n"
        "  --single-instance\n"
        "                    if a timer already runs in this folder, hand over to\n"
        "                    it and exit: its window comes to the front (with\n"
        "                    --hidden it is left as it is)\n"
        "  --pause MINUTES   pause the timer running in this folder for MINUTES\n"
        "                    (1 to 10080): nothing chimes until then\n"
        "  --resume          end the pause of the timer running in this folder\n"
        "  --help            show this help and exit\n"
        "  --version         show the version and exit\n"
        "\n"
        "The settings are read from and written to settings.ini in the folder the\n"
        "program runs in, and the chime sound is the file Chime_Sound (WAV or Ogg)\n"
        "in that folder. The menu entry starts the program in ~/.config/velmora-timer.\n"
        "A second start in the same folder runs a second timer beside the first,\n"
        "sharing its settings.ini; the menu entry and the autostart entry pass\n"
        "--single-instance, so that they hand over to the running timer instead.\n");
    std::fputs(usage.toLocal8Bit().constData(), out);
    std::fflush(out);
}

void PrintVersion(std::FILE* out) {
    std::fputs("velmora-timer " VELMORA_VERSION "\n", out);
    std::fflush(out);
}

}  // namespace velmora
