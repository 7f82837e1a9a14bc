// The program's own long options come off the command line; everything else
// stays, in order, for Qt and the single-dash parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LongOptions.h"

namespace velmora {
namespace {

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
        std::vector<std::string> storage = c.arguments;
        storage.insert(storage.begin(), "velmora-timer");
        std::vector<char*> argv;
        for (std::string& argument : storage) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int argc = static_cast<int>(storage.size());

        const LongOptions options = TakeLongOptions(argc, argv.data());

        std::vector<std::string> left;
        for (int i = 1; i < argc; ++i) {
            left.emplace_back(argv[static_cast<std::size_t>(i)]);
        }
        const std::string line = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(options.request, c.request) << line;
        EXPECT_EQ(options.hidden, c.hidden) << line;
        EXPECT_EQ(options.singleInstance, c.singleInstance) << line;
        EXPECT_EQ(left, c.left) << line;
        EXPECT_STREQ(argv[0], "velmora-timer") << line;
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr) << line;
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
        std::vector<std::string> storage = c.arguments;
        storage.insert(storage.begin(), "velmora-timer");
        std::vector<char*> argv;
        for (std::string& argument : storage) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int argc = static_cast<int>(storage.size());
        const LongOptions options = TakeLongOptions(argc, argv.data());
        std::vector<std::string> left(argv.begin() + 1, argv.begin() + argc);
        const std::string line = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(options.request, c.request) << line;
        EXPECT_EQ(options.pauseMinutes, c.minutes) << line;
        EXPECT_EQ(left, c.left) << line;
        EXPECT_EQ(options.problem.empty(), c.request != Request::BadOption) << line;
    }
}

}  // namespace
}  // namespace velmora
