#include "app/LongOptions.h"

#include <QCoreApplication>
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
        } else if (argument == "--single-instance") {
            options.singleInstance = true;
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
    const QString usage = QCoreApplication::translate(
        "LongOptions",
        "Usage: velmora-timer [-min_min MINUTES] [-max_min MINUTES] [--hidden]\n"
        "                     [--single-instance]\n"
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
