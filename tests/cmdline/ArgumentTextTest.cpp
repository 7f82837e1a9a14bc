/*
 * Checks that ArgumentText turns an argument vector into one command line that CmdLineParser
 * splits back into the same arguments, apart from double quotes, which are dropped. Joined builds
 * the vector for both tests. The first test compares the joined text itself; the second feeds it
 * to a parser and looks at the outcome and the two values.
 */
#include "cmdline/ArgumentText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdline/CmdLineParser.h"
#include "tests/cmdline/ParseOutcome.h"

namespace velmora {
namespace {

using testing::Outcome;
using testing::OutcomeName;
using testing::ParseOutcome;

std::string Joined(const std::vector<const char*>& args) {
    std::vector<const char*> argv = {"velmora-timer"};
    argv.insert(argv.end(), args.begin(), args.end());
    // The vector ends in a null pointer, as it does for main, and the count leaves that entry out:
    // two arguments make four entries and a count of 3.
    argv.push_back(nullptr);
    return ArgumentText(static_cast<int>(argv.size() - 1), argv.data());
}

TEST(ArgumentTextTest, JoinsWithSpacesAndQuotesWhereNeeded) {
    struct Case {
        std::vector<const char*> args;
        std::string text;
    };
    // A space or an empty argument calls for quotes; a tab does not. The choice depends on the
    // text after its own quotes are dropped: an argument of just two quotes becomes empty and is
    // written as an empty pair again.
    const Case cases[] = {
        {{}, ""},
        {{"-min_min", "10"}, "-min_min 10"},
        {{"-min_min", "1 0"}, "-min_min \"1 0\""},
        {{"-min_min", ""}, "-min_min \"\""},
        {{"", ""}, "\"\" \"\""},
        {{" "}, "\" \""},
        {{"-min_min", "\t5"}, "-min_min \t5"},
        // Double quotes are dropped: the parser could not hold them anyway.
        {{"-min_min", "\"5\""}, "-min_min 5"},
        {{"-min_min", "a\"b"}, "-min_min ab"},
        {{"-min_min", "\"1 0"}, "-min_min \"1 0\""},
        {{"-min_min", "\"\""}, "-min_min \"\""},
        {{"-min_min\"\""}, "-min_min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expected \"" + c.text + "\"");
        EXPECT_EQ(Joined(c.args), c.text);
    }
    EXPECT_EQ(ArgumentText(0, nullptr), "");
    const char* const onlyProgram[] = {"velmora-timer", nullptr};
    EXPECT_EQ(ArgumentText(1, onlyProgram), "");
}

// Whatever the arguments hold, each one reaches the parser as exactly one
// token: a value never splits into two items and never runs on into the
// argument after it.
TEST(ArgumentTextTest, EachArgumentStaysOneToken) {
    struct Case {
        std::vector<const char*> args;
        Outcome outcome;
        std::string a;  // value of -a after the parse, empty when absent
        std::string b;
    };
    // In the fourth row the inner quotes go and the spaces bring new ones around the whole value,
    // so the -b inside it stays text. The single argument "-a 1" is likewise kept whole, and so
    // matches no declared name.
    const Case cases[] = {
        {{"-a", "1 0", "-b", "x y"}, Outcome::Ok, "1 0", "x y"},
        {{"-a", "\"5", "-b", "7\""}, Outcome::Ok, "5", "7"},
        {{"-a", "x \"y", "-b", "z"}, Outcome::Ok, "x y", "z"},
        {{"-a", "x\" -b \"y"}, Outcome::Ok, "x -b y", ""},
        {{"-a", "\"", "-b", "1"}, Outcome::ValueExpected, "", ""},
        {{"-a", "", "-b", "1"}, Outcome::ValueExpected, "", ""},
        {{"-a", "-b", "-b", "2"}, Outcome::Ok, "-b", "2"},
        {{"-a", "-b 1"}, Outcome::Ok, "-b 1", ""},
        {{"-a 1"}, Outcome::Unknown, "", ""},
        {{"-a", " lead and trail ", "-b", "\" q \""}, Outcome::Ok, " lead and trail ", " q "},
    };
    for (const Case& c : cases) {
        const std::string text = Joined(c.args);
        SCOPED_TRACE("text \"" + text + "\"");
        CmdLineParser parser;
        parser.DeclareParameter("-a", true, PT_TEXT);
        parser.DeclareParameter("-b", true, PT_TEXT);
        const Outcome outcome = ParseOutcome(parser, text);
        EXPECT_EQ(outcome, c.outcome) << OutcomeName(outcome);
        EXPECT_EQ(parser.FindResult("-a").m_strValue, c.a);
        EXPECT_EQ(parser.FindResult("-b").m_strValue, c.b);
    }
}

}  // namespace
}  // namespace velmora
