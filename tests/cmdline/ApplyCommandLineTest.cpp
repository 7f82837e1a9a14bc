/*
 * Runs ApplyCommandLine on whole command lines and checks its three effects: text written to a
 * stream, a message box, and two strings it may override. In the table test each row starts with a
 * fresh temporary file and an empty box, so no row sees traces of an earlier one. Both strings
 * start at marker values, which shows whether a call replaced or kept them. Rows that parse
 * cleanly list their items and show no box; rows with an error show one box and write nothing.
 */
#include "cmdline/ApplyCommandLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct ShownBox {
    std::string text;
    std::string caption;
};

class RecordingBox : public IMessageBox {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        shown.push_back({text, caption});
    }
    std::vector<ShownBox> shown;
};

// Deleter for the unique_ptr, which skips it for a null pointer, so fclose is not reached when
// tmpfile() failed.
struct FileCloser {
    void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};

// Standard output stand-in: an anonymous temporary file. Read() goes through
// the file descriptor, past the FILE buffer, so it sees only what was flushed.
class ApplyCommandLineTest : public ::testing::Test {
protected:
    std::string Flushed() const {
        std::string data;
        char buffer[512];
        for (off_t offset = 0;;) {
            // pread takes its own offset and leaves the file position alone, so reading does not
            // disturb later writes. End of file and a read error both end the loop.
            const ssize_t n = ::pread(::fileno(out.get()), buffer, sizeof buffer, offset);
            if (n <= 0) {
                break;
            }
            data.append(buffer, static_cast<std::size_t>(n));
            offset += n;
        }
        return data;
    }

    std::unique_ptr<std::FILE, FileCloser> out{std::tmpfile()};
    RecordingBox box;
};

constexpr const char* kLoadedMin = "LOADED-MIN";
constexpr const char* kLoadedMax = "LOADED-MAX";
const std::string kUsage = ".  Usage: -min_min <minutes> -max_min <minutes>\n";

struct ApplyCase {
    std::string text;
    std::string output;
    std::string box;  // empty: no box
    std::string minMinutes;
    std::string maxMinutes;
};

TEST_F(ApplyCommandLineTest, ListsReportsAndOverrides) {
    // An error does not undo what came before it: "-min_min 5 -bogus" lists nothing, yet
    // minMinutes becomes "5". An empty value is listed but overrides nothing, as the row with two
    // glued quotes shows. In "-min_min -max_min 20" the second name is taken as the value, which
    // leaves 20 as the unknown token.
    const ApplyCase cases[] = {
        {"", "", "", kLoadedMin, kLoadedMax},
        {"-min_min 10 -max_min 20", "-min_min => 10\n-max_min => 20\n", "", "10", "20"},
        {"-max_min 45", "-max_min => 45\n", "", kLoadedMin, "45"},
        {"-MAX_MIN 30", "-max_min => 30\n", "", kLoadedMin, "30"},
        {"-min_min15", "-min_min => 15\n", "", "15", kLoadedMax},
        {"-min_min abc", "-min_min => abc\n", "", "abc", kLoadedMax},
        {"-min_min \"1 0\"", "-min_min => 1 0\n", "", "1 0", kLoadedMax},
        {"-min_min %s%n%s", "-min_min => %s%n%s\n", "", "%s%n%s", kLoadedMax},
        {"-min_min", "", "Value was expected, but none was given" + kUsage, kLoadedMin, kLoadedMax},
        {"-max_min \"\"", "", "Value was expected, but none was given" + kUsage, kLoadedMin, kLoadedMax},
        {"-min_min 5 -bogus", "", "Unknown parameters are used" + kUsage, "5", kLoadedMax},
        {"-bogus -min_min 5", "", "Unknown parameters are used" + kUsage, kLoadedMin, kLoadedMax},
        {"-min_min 5 -min_min 6", "", "Parameters are used twice" + kUsage, "5", kLoadedMax},
        {"-min_min 5 -MIN_MIN 6", "", "Parameters are used twice" + kUsage, "5", kLoadedMax},
        {"-min_min -max_min 20", "", "Unknown parameters are used" + kUsage, "-max_min", kLoadedMax},
        {"-min_min\"\"", "-min_min => \n", "", kLoadedMin, kLoadedMax},
        // Leading white space is every byte up to code 32, not only the space.
        {"\t\r\n\v\f\x01 -min_min 7", "-min_min => 7\n", "", "7", kLoadedMax},
        {"   ", "", "", kLoadedMin, kLoadedMax},
        // A byte above 127 is text, however a signed char would see it.
        {"\xA0-min_min 7", "", "Unknown parameters are used" + kUsage, kLoadedMin, kLoadedMax},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        out.reset(std::tmpfile());
        ASSERT_NE(out, nullptr);
        box.shown.clear();
        std::string minMinutes = kLoadedMin;
        std::string maxMinutes = kLoadedMax;

        ApplyCommandLine(c.text, minMinutes, maxMinutes, out.get(), box);

        EXPECT_EQ(Flushed(), c.output);
        if (c.box.empty()) {
            EXPECT_TRUE(box.shown.empty());
        } else {
            // A fatal check, since the lines below index the first box.
            ASSERT_EQ(box.shown.size(), 1U);
            EXPECT_EQ(box.shown[0].text, c.box);
            EXPECT_EQ(box.shown[0].caption, "Command Line Error");
        }
        EXPECT_EQ(minMinutes, c.minMinutes);
        EXPECT_EQ(maxMinutes, c.maxMinutes);
    }
}

// A null stream drops only the listing. The options come in reverse order here, so each value has
// to follow its name and not its position.
TEST_F(ApplyCommandLineTest, WithoutAnOutputStreamStillOverrides) {
    std::string minMinutes = kLoadedMin;
    std::string maxMinutes = kLoadedMax;
    ApplyCommandLine("-max_min 3 -min_min 2", minMinutes, maxMinutes, nullptr, box);
    EXPECT_EQ(minMinutes, "2");
    EXPECT_EQ(maxMinutes, "3");
    EXPECT_TRUE(box.shown.empty());
}

}  // namespace
}  // namespace velmora
