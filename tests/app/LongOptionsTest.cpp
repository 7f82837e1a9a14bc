// The program's own long options come off the command line; everything else
// stays, in order, for Qt and the single-dash parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LongOptions.h"

namespace velmora {
namespace {

// What TakeLongOptions makes of these arguments (after the program name), and
// the arguments it leaves; argv stays a proper argument vector.
struct Taken {
    LongOptions options;
    std::vector<std::string> left;
};
Taken Take(const std::vector<std::string>& arguments) {
    std::vector<std::string> storage = arguments;
    storage.insert(storage.begin(), "velmora-timer");
    std::vector<char*> argv;
    for (std::string& argument : storage) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());
    Taken taken{TakeLongOptions(argc, argv.data()), {}};
    EXPECT_STREQ(argv[0], "velmora-timer");
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
    for (int i = 1; i < argc; ++i) {
        taken.left.emplace_back(argv[static_cast<std::size_t>(i)]);
    }
    return taken;
}

TEST(LongOptions, AreTakenOffTheCommandLineWhereverTheyStand) {
    using Request = LongOptions::Request;
    struct Case {
        std::vector<std::string> arguments;  // after the program name
        Request request;
        bool hidden;
        std::vector<std::string> left;
        bool singleInstance = false;
    };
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
    struct Case {
        std::vector<std::string> arguments;
        Request request;
        int minutes;
        std::vector<std::string> left;
    };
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
        EXPECT_EQ(taken.options.problem.empty(), c.request != Request::BadOption);
    }
}

}  // namespace
}  // namespace velmora
