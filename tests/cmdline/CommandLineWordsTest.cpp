// A bad command line told in the user's words: the problem, the usage line and
// the caption each said whole under the context "CommandLine", the option
// names put in as they are typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdline/ApplyCommandLine.h"
#include "tests/core/MarkedWords.h"

namespace velmora {
namespace {

using testing::Marked;
using testing::MarkedWords;

// The two vectors grow together, so entries with the same index belong to the same box.
class RecordingBox final : public IMessageBox {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        texts.push_back(text);
        captions.push_back(caption);
    }
    std::vector<std::string> texts;
    std::vector<std::string> captions;
};

TEST(CommandLineWords, EachProblemAndTheUsageAreSaidWholeWithTheOptionNamesAsTyped) {
    struct Case {
        const char* commandLine;
        const char* problem;
    };
    const Case cases[] = {
        {"-bogus", "Unknown parameters are used"},
        {"-min_min", "Value was expected, but none was given"},
        {"-min_min 5 -min_min 6", "Parameters are used twice"},
    };
    // Wraps each phrase it is asked for in a mark that names the context, so text that bypassed
    // the translator would stand out as unmarked.
    const MarkedWords marked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        RecordingBox box;
        std::string minMinutes;
        std::string maxMinutes;
        ApplyCommandLine(c.commandLine, minMinutes, maxMinutes, nullptr, box, marked);
        ASSERT_EQ(box.texts.size(), 1U);
        // The problem is said first and then put into the usage sentence, which is said as a
        // whole; hence one mark inside the other. The line break is added after translation and
        // stays outside both.
        EXPECT_EQ(box.texts[0], Marked("CommandLine", Marked("CommandLine", c.problem) +
                                                          ".  Usage: -min_min <minutes> -max_min <minutes>") +
                                    "\n");
        EXPECT_EQ(box.captions[0], Marked("CommandLine", "Command Line Error"));
    }
}

// A translator that puts the usage first and the problem last, in German.
class UsageFirst final : public IShownWords {
public:
    std::string Say(const char* /*context*/, const char* english) const override {
        // Copied into a string so that the comparisons below look at the characters and not at the
        // pointers.
        const std::string text = english;
        // %1 stands for the problem, %2 and %3 for the option names. Numbered places let the
        // translation move them, here with %1 last.
        if (text == "%1.  Usage: %2 <minutes> %3 <minutes>") {
            return "Aufruf: %2 <Minuten> %3 <Minuten> (%1)";
        }
        if (text == "Unknown parameters are used") {
            return "Unbekannte Parameter";
        }
        // Phrases it does not know come back in English.
        return text == "Command Line Error" ? "Fehler in der Befehlszeile" : text;
    }
};

TEST(CommandLineWords, ATranslationMayPutTheProblemAnywhere) {
    const UsageFirst german;
    RecordingBox box;
    std::string minMinutes;
    std::string maxMinutes;
    ApplyCommandLine("-max_min 4 -bogus", minMinutes, maxMinutes, nullptr, box, german);
    ASSERT_EQ(box.texts.size(), 1U);
    EXPECT_EQ(box.texts[0], "Aufruf: -min_min <Minuten> -max_min <Minuten> (Unbekannte Parameter)\n");
    EXPECT_EQ(box.captions[0], "Fehler in der Befehlszeile");
    // The pair before the unknown option is applied even though the box reports an error.
    EXPECT_EQ(maxMinutes, "4");
}

}  // namespace
}  // namespace velmora
