#include "app/LongOptions.h"

#include <string_view>

namespace velmora {

LongOptions TakeLongOptions(int& argc, char** argv) {
    LongOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        const bool help = argument == "--help";
        const bool version = argument == "--version";
        if (options.request == LongOptions::Request::Run && (help || version)) {
            options.request = help ? LongOptions::Request::Help : LongOptions::Request::Version;
        }
        if (argument == "--hidden") {
            options.hidden = true;
        } else if (!help && !version) {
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
    std::fputs(
        "Usage: velmora-timer [-min_min MINUTES] [-max_min MINUTES] [--hidden]\n"
        "       velmora-timer --help | --version\n"
        "\n"
        "Chimes at random moments of the day, from the system tray.\n"
        "\n"
        "  -min_min MINUTES  shortest interval between two chimes, for this run\n"
        "  -max_min MINUTES  longest interval between two chimes, for this run\n"
        "  --hidden          start with the window hidden in the tray (minimised\n"
        "                    where no tray shows the icon)\n"
        "  --help            show this help and exit\n"
        "  --version         show the version and exit\n"
        "\n"
        "The settings are read from and written to settings.ini in the folder the\n"
        "program runs in, and the chime sound is the file Chime_Sound (WAV or Ogg)\n"
        "in that folder. The menu entry starts the program in ~/.config/velmora-timer.\n"
        "One timer runs per folder: a second start in the same folder brings the\n"
        "running timer's window to the front and ends.\n",
        out);
    std::fflush(out);
}

void PrintVersion(std::FILE* out) {
    std::fputs("velmora-timer " VELMORA_VERSION "\n", out);
    std::fflush(out);
}

}  // namespace velmora
