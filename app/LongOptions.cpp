#include "app/LongOptions.h"

#include <QCoreApplication>
#include <QString>
#include <charconv>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ChimeSoundImport.h"
#include "settings/SettingsFile.h"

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

// What is wrong with the minutes given to --pause.
QString PauseProblem(const std::string& value) {
    //: --pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.
    return QCoreApplication::translate(
               "LongOptions", "--pause needs the minutes to pause for, a whole number from 1 to %1, not \"%2\"")
        .arg(QString::number(LongOptions::kMaxPauseMinutes), QString::fromLocal8Bit(value.c_str()));
}

// An option of the usage text: as typed, and what it does (translated in the
// context "LongOptions"; a "\n" in it starts a line of its own, under the first).
struct OptionHelp {
    const char* spelling;
    const char* description;
    int argument = 0;  // for a %1 in the description, when not 0
};

// Where an option's description starts, and how far the spelling is indented.
constexpr int kDescriptionColumn = 20;
constexpr int kOptionIndent = 2;

constexpr OptionHelp kOptionHelp[] = {
    {"-min_min MINUTES", QT_TRANSLATE_NOOP("LongOptions", "shortest interval between two chimes, for this run"), 0},
    {"-max_min MINUTES", QT_TRANSLATE_NOOP("LongOptions", "longest interval between two chimes, for this run"), 0},
    {"--hidden",
     QT_TRANSLATE_NOOP("LongOptions",
                       "start with the window hidden in the tray (minimised\nwhere no tray shows the icon)"),
     0},
    //: --hidden is an option: keep it as it is.
    {"--single-instance",
     QT_TRANSLATE_NOOP("LongOptions",
                       "if a timer already runs in this folder, hand over to\nit and exit: its window comes to the "
                       "front (with\n--hidden it is left as it is)"),
     0},
    //: MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.
    {"--pause MINUTES",
     QT_TRANSLATE_NOOP("LongOptions",
                       "pause the timer running in this folder for MINUTES\n(1 to %1): nothing chimes until then"),
     LongOptions::kMaxPauseMinutes},
    {"--resume", QT_TRANSLATE_NOOP("LongOptions", "end the pause of the timer running in this folder"), 0},
    {"--help", QT_TRANSLATE_NOOP("LongOptions", "show this help and exit"), 0},
    {"--version", QT_TRANSLATE_NOOP("LongOptions", "show the version and exit"), 0},
};

// An option's lines: its spelling, then its description from the description
// column on, or on the next line when the spelling reaches that far.
QString OptionLines(const OptionHelp& option) {
    QString description = QCoreApplication::translate("LongOptions", option.description);
    if (option.argument != 0) {
        description = description.arg(option.argument);
    }
    const QString column(kDescriptionColumn, QLatin1Char(' '));
    QString lines = QString(kOptionIndent, QLatin1Char(' ')) + QString::fromLatin1(option.spelling);
    if (lines.size() + 2 > kDescriptionColumn) {
        lines += QLatin1Char('\n') + column;
    } else {
        lines = lines.leftJustified(kDescriptionColumn, QLatin1Char(' '));
    }
    return lines + description.replace(QLatin1Char('\n'), QLatin1Char('\n') + column) + QLatin1Char('\n');
}

// How many terminal columns the text takes: Japanese and Chinese characters
// take two. Without a locale that knows them, one per character.
qsizetype ColumnsOf(const QString& text) {
    const std::wstring wide = text.toStdWString();
    const int columns = wcswidth(wide.c_str(), wide.size());
    return columns < 0 ? text.size() : columns;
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
                if (!options.badPauseMinutes) {
                    options.badPauseMinutes = std::string(value);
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
    // The synopsis, as typed, after the word "Usage:"; its other lines start
    // under the first one's program name.
    //: Starts the first line of the synopsis: "Usage: velmora-timer [-min_min MINUTES]...".
    const QString usage = QCoreApplication::translate("LongOptions", "Usage:");
    const QString under(ColumnsOf(usage) + 1, QLatin1Char(' '));
    QString text = usage + QStringLiteral(" velmora-timer [-min_min MINUTES] [-max_min MINUTES] [--hidden]\n") +
                   under + QStringLiteral("              [--single-instance]\n") +
                   under + QStringLiteral("velmora-timer --pause MINUTES | --resume\n") +
                   under + QStringLiteral("velmora-timer --help | --version\n\n");
    text += QCoreApplication::translate("LongOptions", "Chimes at random moments of the day, from the system tray.") +
            QStringLiteral("\n\n");
    for (const OptionHelp& option : kOptionHelp) {
        text += OptionLines(option);
    }
    //: %1 is the settings file's name, %2 the sound file's, %3 the folder of the menu entry's start;
    //: --single-instance is an option: keep it as it is.
    text += QStringLiteral("\n") +
            QCoreApplication::translate(
                "LongOptions",
                "The settings are read from and written to %1 in the folder the\n"
                "program runs in, and the chime sound is the file %2 (WAV or Ogg)\n"
                "in that folder. The menu entry starts the program in %3.\n"
                "A second start in the same folder runs a second timer beside the first,\n"
                "sharing its %1; the menu entry and the autostart entry pass\n"
                "--single-instance, so that they hand over to the running timer instead.")
                .arg(QString::fromLatin1(kSettingsFileName), QString::fromLatin1(kChimeSoundFileName),
                     QStringLiteral("~/.config/velmora-timer")) +
            QStringLiteral("\n");
    std::fputs(text.toLocal8Bit().constData(), out);
    std::fflush(out);
}

void PrintProblem(std::FILE* out, const LongOptions& options) {
    const QString problem = PauseProblem(options.badPauseMinutes.value_or(""));
    std::fprintf(out, "velmora-timer: %s\n", problem.toLocal8Bit().constData());
    std::fflush(out);
}

void PrintVersion(std::FILE* out) {
    std::fputs("velmora-timer " VELMORA_VERSION "\n", out);
    std::fflush(out);
}

}  // namespace velmora
