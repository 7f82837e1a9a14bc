// The program's own long options come off the command line; everything else
// stays, in order, for Qt and the single-dash parameters.
#include <gtest/gtest.h>

#include <QStringList>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/LongOptions.h"
#include "tests/i18n/MarkingTranslator.h"

namespace velmora {
namespace {

// What TakeLongOptions makes of these arguments (after the program name), and
// the arguments it leaves; argv stays a proper argument vector.
struct Taken {
    LongOptions options;
    // Without the program name, in the order they stood.
    std::vector<std::string> left;
};
// Builds a main-style argc and argv from the strings, runs TakeLongOptions on them and copies out
// what is left. The checks on the vector itself sit here, so each row of the tables below passes
// through them.
Taken Take(const std::vector<std::string>& arguments) {
    // A copy, since the vector needs writable characters and the caller's strings are const.
    std::vector<std::string> storage = arguments;
    storage.insert(storage.begin(), "velmora-timer");
    std::vector<char*> argv;
    // The pointers lead into the strings of storage, so storage must not grow or change its
    // strings from here on; the program name is inserted before this loop for that reason.
    for (std::string& argument : storage) {
        argv.push_back(argument.data());
    }
    // A program's argv ends with a null pointer that argc does not count.
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());
    // The call shortens argc and argv in place, and the lines below read the shortened vector.
    // With "-min_min 5 --hidden", argc goes from 4 to 3.
    Taken taken{TakeLongOptions(argc, argv.data()), {}};
    EXPECT_STREQ(argv[0], "velmora-timer");
    // The terminating null must have moved down with the new argc, since Qt is given the same
    // vector later.
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
    // Starts at 1 to pass over the program name, which was checked above.
    for (int i = 1; i < argc; ++i) {
        taken.left.emplace_back(argv[static_cast<std::size_t>(i)]);
    }
    return taken;
}

TEST(LongOptions, AreTakenOffTheCommandLineWhereverTheyStand) {
    using Request = LongOptions::Request;
    // One command line with what must come of it. The request, the hidden flag and the
    // single-instance flag are expected separately, because one does not rule out another: "--help
    // --hidden --version" is a Help request with hidden set.
    struct Case {
        std::vector<std::string> arguments;  // after the program name
        Request request;
        bool hidden;
        std::vector<std::string> left;
        // Defaults to false so that rows without the option can leave it out.
        bool singleInstance = false;
    };
    // Rows check both what is recognised and what remains. In the second, "--hidden" is taken from
    // between two parameters, and the four other arguments close up in their old order. Near
    // misses differ in case, dashes or an added value and must come through untouched.
    const Case cases[] = {
        {{}, Request::Run, false, {}},
        {{"-min_min", "5", "--hidden", "-max_min", "9"}, Request::Run, true, {"-min_min", "5", "-max_min", "9"}},
        {{"--hidden", "--hidden"}, Request::Run, true, {}},
        {{"-min_min", "5", "--help"}, Request::Help, false, {"-min_min", "5"}},
        // The first of --help and --version decides.
        {{"--version", "--help"}, Request::Version, false, {}},
        {{"--help", "--hidden", "--version"}, Request::Help, true, {}},
        // Other arguments with two dashes, and near misses, are the parser's.
        {{"--hide", "--HELP", "-help", "-hidden", "--version=2", "--"},
         Request::Run,
         false,
         {"--hide", "--HELP", "-help", "-hidden", "--version=2", "--"}},
        // A Qt option's value is left alone with its option.
        {{"-style", "fusion", "--hidden"}, Request::Run, true, {"-style", "fusion"}},
        // The menu and autostart entries' own: anywhere, with or without --hidden.
        {{"--single-instance"}, Request::Run, false, {}, true},
        {{"-min_min", "5", "--single-instance", "--hidden"}, Request::Run, true, {"-min_min", "5"}, true},
        {{"--single-instance", "--version"}, Request::Version, false, {}, true},
        {{"--single", "--single_instance", "-single-instance", "--Single-Instance"},
         Request::Run,
         false,
         {"--single", "--single_instance", "-single-instance", "--Single-Instance"}},
    };
    for (const Case& c : cases) {
        const std::string line = ::testing::PrintToString(c.arguments);
        // Names the row's arguments in a failure message, as the loop runs them all in one test.
        SCOPED_TRACE(line);
        const Taken taken = Take(c.arguments);
        EXPECT_EQ(taken.options.request, c.request);
        EXPECT_EQ(taken.options.hidden, c.hidden);
        EXPECT_EQ(taken.options.singleInstance, c.singleInstance);
        EXPECT_EQ(taken.left, c.left);
    }
}

// --pause and --resume ask the folder's running timer; the minutes are checked here.
TEST(LongOptions, PauseAndResumeWithTheirMinutes) {
    using Request = LongOptions::Request;
    // Like the table above, with the minutes in place of the flags.
    struct Case {
        std::vector<std::string> arguments;
        Request request;
        // Expected apart from the request: "--resume --pause 5" is a Resume that still carries 5.
        // It is 0 where no valid minutes were given.
        int minutes;
        std::vector<std::string> left;
    };
    // Both ends of the range are tried: 10080 is accepted, 0 and 10081 are refused. A refused
    // value is still taken off with its option, so "--pause soon -min_min 5" leaves "-min_min 5"
    // and the parser does not meet a stray "soon". The value may also follow an equals sign.
    const Case cases[] = {
        {{"--pause", "30"}, Request::Pause, 30, {}},
        {{"-min_min", "5", "--pause=15"}, Request::Pause, 15, {"-min_min", "5"}},
        {{"--pause", "10080"}, Request::Pause, 10080, {}},
        {{"--resume"}, Request::Resume, 0, {}},
        // The first request decides; --help and --version outweigh both.
        {{"--resume", "--pause", "5"}, Request::Resume, 5, {}},
        {{"--pause", "5", "--help"}, Request::Help, 5, {}},
        // Minutes that are no pause: the option is in error, nothing is asked.
        {{"--pause", "0"}, Request::BadOption, 0, {}},
        {{"--pause", "10081"}, Request::BadOption, 0, {}},
        {{"--pause", "-5"}, Request::BadOption, 0, {}},
        {{"--pause", "1.5"}, Request::BadOption, 0, {}},
        {{"--pause="}, Request::BadOption, 0, {}},
        {{"--pause"}, Request::BadOption, 0, {}},
        {{"--pause", "soon", "-min_min", "5"}, Request::BadOption, 0, {"-min_min", "5"}},
        // Near misses are the parser's.
        {{"--pause5", "--Resume"}, Request::Run, 0, {"--pause5", "--Resume"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Taken taken = Take(c.arguments);
        EXPECT_EQ(taken.options.request, c.request);
        EXPECT_EQ(taken.options.pauseMinutes, c.minutes);
        EXPECT_EQ(taken.left, c.left);
        // The rejected minutes are present exactly when the request is BadOption, even for a bare
        // "--pause" with no value to quote.
        EXPECT_EQ(taken.options.badPauseMinutes.has_value(), c.request == Request::BadOption);
    }
}

// What a Print... function writes.
template <class Print>
std::string Printed(Print print) {
    // A temporary file stands in for stdout or stderr, as the functions write to a FILE. The
    // deleter closes it, and closing removes it.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    print(file.get());
    // Going from writing to reading on one stream needs a repositioning in between, and the
    // reading must start at the first byte.
    std::rewind(file.get());
    std::string text;
    char buffer[512];
    // Reads in blocks until nothing comes: 1300 bytes arrive as 512, 512 and 276, then 0 ends the
    // loop.
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        // The buffer has no terminating null, so the count must be passed.
        text.append(buffer, got);
    }
    return text;
}

// With no translator built, the source texts are printed. The whole output is compared, so a
// changed space or line break fails too, and a new option has to be added here as well as in the
// translated test below.
TEST(LongOptions, TheUsageReadsAsItAlwaysDidInEnglish) {
    EXPECT_EQ(Printed(PrintUsage),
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
}

// Translated, the usage keeps the options as typed and the descriptions in
// their column, each of a translator's lines under the first.
TEST(LongOptions, TheUsageIsTranslatedMessageByMessage) {
    const i18ntest::MarkingTranslator translator(QStringList{QStringLiteral("LongOptions")});
    const QStringList lines = QString::fromStdString(Printed(PrintUsage)).split(u'\n');
    // Descriptions begin at column 20: two spaces, the 16 characters of "-min_min MINUTES" and two
    // more spaces.
    const QString column(20, u' ');
    // Stops the test before the indexing below could run past a shorter output.
    ASSERT_GE(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("\u00abUsage:\u00bb velmora-timer [-min_min MINUTES] [-max_min MINUTES] [--hidden]"));
    // The indent follows the translated word: the marked "Usage:" has 8 characters, then a space,
    // the 13 of "velmora-timer" and a space make 23. In English, with 6 characters, it is 21.
    EXPECT_EQ(lines[1], QString(23, u' ') + QStringLiteral("[--single-instance]"));
    // The 8 characters of the marked word and one space.
    EXPECT_EQ(lines[2], QString(9, u' ') + QStringLiteral("velmora-timer --pause MINUTES | --resume"));
    EXPECT_EQ(lines[3], QString(9, u' ') + QStringLiteral("velmora-timer --help | --version"));
    EXPECT_EQ(lines[5], QStringLiteral("\u00abChimes at random moments of the day, from the system tray.\u00bb"));
    const QStringList options = lines.mid(7, 13);
    // A description over several lines has one opening and one closing mark, which shows that it
    // is translated as a whole and its later lines are indented when printed.
    EXPECT_EQ(options,
              (QStringList{"  -min_min MINUTES  \u00abshortest interval between two chimes, for this run\u00bb",
                           "  -max_min MINUTES  \u00ablongest interval between two chimes, for this run\u00bb",
                           "  --hidden          \u00abstart with the window hidden in the tray (minimised",
                           column + "where no tray shows the icon)\u00bb",
                           "  --single-instance",
                           column + "\u00abif a timer already runs in this folder, hand over to",
                           column + "it and exit: its window comes to the front (with",
                           column + "--hidden it is left as it is)\u00bb",
                           "  --pause MINUTES   \u00abpause the timer running in this folder for MINUTES",
                           column + "(1 to 10080): nothing chimes until then\u00bb",
                           "  --resume          \u00abend the pause of the timer running in this folder\u00bb",
                           "  --help            \u00abshow this help and exit\u00bb",
                           "  --version         \u00abshow the version and exit\u00bb"}));
    const QString closing = lines.mid(21).join(u'\n');
    EXPECT_TRUE(closing.startsWith(QStringLiteral("\u00abThe settings are read from and written to settings.ini")))
        << closing.toStdString();
    for (const char* name : {"Chime_Sound (WAV", "~/.config/velmora-timer.", "sharing its settings.ini;"}) {
        EXPECT_TRUE(closing.contains(QString::fromLatin1(name))) << name;
    }
}

// A bad --pause is worded when it is printed, in the translation installed then.
TEST(LongOptions, ABadPauseIsWordedInTheLanguageOfItsPrinting) {
    // Parsed before the translator exists and printed twice from the same result, so the second
    // wording can come only from the time of printing.
    const Taken taken = Take({"--pause", "soon"});
    // Without a bad option there would be no problem to word, and the comparisons below would
    // mislead.
    ASSERT_EQ(taken.options.request, LongOptions::Request::BadOption);
    const auto print = [&](std::FILE* out) { PrintProblem(out, taken.options); };
    EXPECT_EQ(Printed(print),
              "velmora-timer: --pause needs the minutes to pause for, a whole number from 1 to 10080, not \"soon\"\n");
    const i18ntest::MarkingTranslator translator(QStringList{QStringLiteral("LongOptions")});
    // The program's name and the line break stay outside the marks; the rejected value is set into
    // the translated sentence.
    EXPECT_EQ(QString::fromStdString(Printed(print)),
              QStringLiteral("velmora-timer: \u00ab--pause needs the minutes to pause for, a whole number from 1 to "
                             "10080, not \"soon\"\u00bb\n"));
}

}  // namespace
}  // namespace velmora
