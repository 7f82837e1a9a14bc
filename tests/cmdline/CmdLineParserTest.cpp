/*
 * Checks how CmdLineParser matches tokens against declared parameters, tests their values and
 * stores the results. Most cases are table rows: RunCases declares the parameters, parses the
 * text, and compares the outcome, the ordered results and the lookup by name. Expected records are
 * built from the declarations, because a result takes its name, value flag and type from there.
 * The tests after the tables cover what one row cannot show: exception texts, indexes out of
 * range, a parser used twice, and a full table.
 */
#include "cmdline/CmdLineParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmdline/AsciiText.h"
#include "tests/cmdline/ParseOutcome.h"

namespace velmora {
namespace {

using testing::Outcome;
using testing::OutcomeName;
using testing::ParseOutcome;

// The arguments of one DeclareParameter call, kept as data so that expected records can be built
// from them later.
struct Declaration {
    std::string name;
    bool takesValue;
    std::int32_t type;
};

// Used for each row that leaves its own declarations empty.
const std::vector<Declaration> kMinMax = {{"-min_min", true, PT_TEXT}, {"-max_min", true, PT_TEXT}};

struct Result {
    std::string name;
    std::string value;
};

struct ParseCase {
    const char* what;
    std::vector<Declaration> declarations;
    std::string text;
    Outcome outcome;
    std::vector<Result> results;  // in command-line order, also after an error
};

// A refused declaration is reported as a failure, but the parser is still returned and the row
// goes on.
std::unique_ptr<CmdLineParser> Declared(const std::vector<Declaration>& declarations) {
    auto parser = std::make_unique<CmdLineParser>();
    for (const Declaration& d : declarations) {
        EXPECT_TRUE(parser->DeclareParameter(d.name, d.takesValue, d.type));
    }
    return parser;
}

// The declaration a result was copied from: the last one whose name is the result's.
const Declaration& DeclarationOf(const std::vector<Declaration>& declarations, const std::string& name) {
    // The search runs to the end without a break, so a later duplicate replaces an earlier one.
    // Names are compared exactly, since a result carries the name as declared and not as typed:
    // "-MIN_MIN 10" gives a result named "-min_min".
    const Declaration* found = nullptr;
    for (const Declaration& d : declarations) {
        if (d.name == name) {
            found = &d;
        }
    }
    EXPECT_NE(found, nullptr) << name;
    // A missing name has already been reported above. The fallback needs a non-empty list, which
    // RunCases ensures by putting kMinMax in place of an empty one.
    return found != nullptr ? *found : declarations.front();
}

// Each row gets a new parser, so neither declarations nor results carry over to the next. Results
// are checked after failed parses too, because the items accepted before the error stay readable.
void RunCases(const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": text \"" + c.text + "\"");
        const auto parser = Declared(c.declarations.empty() ? kMinMax : c.declarations);
        const std::vector<Declaration>& declarations = c.declarations.empty() ? kMinMax : c.declarations;

        const Outcome outcome = ParseOutcome(*parser, c.text);
        EXPECT_EQ(outcome, c.outcome) << OutcomeName(outcome) << " instead of " << OutcomeName(c.outcome);

        // Fatal: a wrong count leaves RunCases here, and the rows after this one do not run.
        ASSERT_EQ(parser->GetResultCount(), static_cast<std::int32_t>(c.results.size()));
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            const Declaration& d = DeclarationOf(declarations, c.results[i].name);
            const CmdLineParam expected{d.name, c.results[i].value, d.takesValue, d.type};
            EXPECT_EQ(parser->GetResult(static_cast<std::int32_t>(i)), expected) << "result " << i;
        }
        // FindResult sees exactly the results of parameters that take a value,
        // under any letter case; everything else is the default record.
        for (const Declaration& d : declarations) {
            CmdLineParam expected{};
            for (const Result& r : c.results) {
                // Declarations may differ in case alone. With -x and -X declared, "-x abc" yields
                // a result named -X, and a lookup of either name has to find that record.
                if (EqualsIgnoringAsciiCase(r.name, d.name)) {
                    const Declaration& rd = DeclarationOf(declarations, r.name);
                    // A switch without a value is counted among the results and can be read by
                    // index, yet FindResult gives the default record for it. That is why the loop
                    // stops at the match even when nothing was assigned.
                    if (rd.takesValue) {
                        expected = CmdLineParam{rd.name, r.value, true, rd.type};
                    }
                    break;
                }
            }
            std::string upper = d.name;
            for (char& ch : upper) {
                // Plain range tests change only ASCII letters, whatever the locale, and leave
                // bytes above 127 as they are.
                ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
            }
            EXPECT_EQ(parser->FindResult(d.name), expected) << "FindResult " << d.name;
            EXPECT_EQ(parser->FindResult(upper), expected) << "FindResult " << upper;
        }
    }
}

TEST(CmdLineParserTest, MinMaxDeclarations) {
    // A token that is no exact name may still begin with one, and the rest is then its value:
    // "-min_minutes" gives "utes". Quotes count only at the start of a value, so a"b keeps its
    // quote, while an unclosed opening quote takes everything up to the end. An empty value is an
    // error when it stands apart from the name, but allowed when glued to it as two quotes.
    RunCases({
        {"empty text", {}, "", Outcome::Ok, {}},
        {"only spaces: one empty token", {}, "    ", Outcome::Unknown, {}},
        {"two pairs in order", {}, "-min_min 10 -max_min 20", Outcome::Ok, {{"-min_min", "10"}, {"-max_min", "20"}}},
        {"name as declared, spaces around", {}, "   -MIN_MIN    10   ", Outcome::Ok, {{"-min_min", "10"}}},
        {"glued value", {}, "-min_min10", Outcome::Ok, {{"-min_min", "10"}}},
        {"glued value keeps =", {}, "-min_min=10", Outcome::Ok, {{"-min_min", "=10"}}},
        {"prefix match", {}, "-min_minutes", Outcome::Ok, {{"-min_min", "utes"}}},
        {"quoted value with a space", {}, "-min_min \"1 0\"", Outcome::Ok, {{"-min_min", "1 0"}}},
        {"quoted value then next item", {}, "-min_min \"1 0\" -max_min \" 2 \"", Outcome::Ok,
         {{"-min_min", "1 0"}, {"-max_min", " 2 "}}},
        {"unclosed quote runs to the end", {}, "-min_min \"abc", Outcome::Ok, {{"-min_min", "abc"}}},
        {"unclosed quote swallows the rest", {}, "-min_min \"a -max_min 2", Outcome::Ok,
         {{"-min_min", "a -max_min 2"}}},
        {"two double quotes as value", {}, "-min_min \"\"", Outcome::ValueExpected, {}},
        {"one double quote as value", {}, "-min_min \"", Outcome::ValueExpected, {}},
        {"two double quotes glued", {}, "-min_min\"\"", Outcome::Ok, {{"-min_min", ""}}},
        {"glued quoted value", {}, "-min_min\"7\"", Outcome::Ok, {{"-min_min", "7"}}},
        {"name alone", {}, "-min_min", Outcome::ValueExpected, {}},
        {"name and trailing spaces", {}, "-min_min    ", Outcome::ValueExpected, {}},
        {"declared name taken as value", {}, "-min_min -max_min 20", Outcome::Unknown, {{"-min_min", "-max_min"}}},
        {"repeated parameter", {}, "-min_min 5 -min_min 6", Outcome::Double, {{"-min_min", "5"}}},
        {"repeated in another case", {}, "-min_min 5 -MIN_MIN 6", Outcome::Double, {{"-min_min", "5"}}},
        {"repeated with an empty value: value test first", {}, "-min_min 5 -min_min \"\"",
         Outcome::ValueExpected, {{"-min_min", "5"}}},
        {"slash is not a dash", {}, "/min_min 5", Outcome::Unknown, {}},
        {"no dash", {}, "min_min 5", Outcome::Unknown, {}},
        {"error after a good pair", {}, "-min_min 5 -bogus -max_min 7", Outcome::Unknown, {{"-min_min", "5"}}},
        {"tab is an ordinary character", {}, "-min_min\t5", Outcome::Ok, {{"-min_min", "\t5"}}},
        {"line break is an ordinary character", {}, "-min_min 5\n-max_min", Outcome::Ok, {{"-min_min", "5\n-max_min"}}},
        {"quote inside a plain value stays", {}, "-min_min a\"b", Outcome::Ok, {{"-min_min", "a\"b"}}},
        {"bytes above 127 are compared exactly", {}, "-min_min \xC4\xE4 -max_min\xE4", Outcome::Ok,
         {{"-min_min", "\xC4\xE4"}, {"-max_min", "\xE4"}}},
    });
}

TEST(CmdLineParserTest, OtherDeclarations) {
    // The integer rows accept text whose leading number is not zero, plus a single 0 with or
    // without spaces around it. So 7x passes as 7 and 5.9 as 5, while abc, 00 and 0x1F all read as
    // zero without being a plain 0 and are refused.
    const std::vector<Declaration> n = {{"-n", true, PT_INTEGER}};
    // The accepted words match in any letter case and with spaces around them; 1 passes, but 01
    // does not, so the text is compared and not converted to a number.
    const std::vector<Declaration> b = {{"-b", true, PT_BOOLEAN}};
    // A switch has to match the whole token. Glued text makes "-vx" unknown, where a parameter
    // with a value would take the x. In "-v -v" the second token is an item of its own and
    // therefore a repeat.
    const std::vector<Declaration> v = {{"-v", false, PT_ANY}};
    // The type is a plain integer, so such codes can be declared. A value given for them fails the
    // type test, but a missing value is reported before that test.
    const std::vector<Declaration> seven = {{"-x", true, 7}};
    const std::vector<Declaration> negative = {{"-x", true, -1}};
    // The rows near the end fix which declaration wins. An exact match goes before a prefix match,
    // and within each kind the last declaration wins: with -a and then -ab, the token "-abc" gives
    // -ab the value "c", and with the order turned round it gives -a the value "bc".
    RunCases({
        {"integer 0", n, "-n 0", Outcome::Ok, {{"-n", "0"}}},
        {"integer 42", n, "-n 42", Outcome::Ok, {{"-n", "42"}}},
        {"integer -3", n, "-n -3", Outcome::Ok, {{"-n", "-3"}}},
        {"integer 7x", n, "-n 7x", Outcome::Ok, {{"-n", "7x"}}},
        {"integer +7", n, "-n +7", Outcome::Ok, {{"-n", "+7"}}},
        {"integer 12abc", n, "-n 12abc", Outcome::Ok, {{"-n", "12abc"}}},
        {"integer 5.9", n, "-n 5.9", Outcome::Ok, {{"-n", "5.9"}}},
        {"integer 0 with spaces, quoted", n, "-n \" 0 \"", Outcome::Ok, {{"-n", " 0 "}}},
        {"integer with white space before", n, "-n \"\t 8\"", Outcome::Ok, {{"-n", "\t 8"}}},
        {"integer abc", n, "-n abc", Outcome::WrongType, {}},
        {"integer 00", n, "-n 00", Outcome::WrongType, {}},
        {"integer -0", n, "-n -0", Outcome::WrongType, {}},
        {"integer +0", n, "-n +0", Outcome::WrongType, {}},
        {"integer 0x1F", n, "-n 0x1F", Outcome::WrongType, {}},
        {"integer =5", n, "-n =5", Outcome::WrongType, {}},
        {"integer glued in quotes: the quotes are tested", n, "-n\"5\"", Outcome::WrongType, {}},
        {"integer spaced in quotes", n, "-n \"5\"", Outcome::Ok, {{"-n", "5"}}},
        // Beyond the 64-bit range the conversion saturates, so a non-zero digit
        // string never reads as zero.
        {"integer 2^32", n, "-n 4294967296", Outcome::Ok, {{"-n", "4294967296"}}},
        {"integer 2^64", n, "-n 18446744073709551616", Outcome::Ok, {{"-n", "18446744073709551616"}}},
        {"integer -2^64", n, "-n -18446744073709551616", Outcome::Ok, {{"-n", "-18446744073709551616"}}},
        {"integer 2^128", n, "-n 340282366920938463463374607431768211456", Outcome::Ok,
         {{"-n", "340282366920938463463374607431768211456"}}},
        {"integer 64-bit minimum", n, "-n -9223372036854775808", Outcome::Ok, {{"-n", "-9223372036854775808"}}},
        {"integer long run of zeros", n, "-n 000000000000000000000000", Outcome::WrongType, {}},
        {"boolean TRUE", b, "-b TRUE", Outcome::Ok, {{"-b", "TRUE"}}},
        {"boolean no", b, "-b no", Outcome::Ok, {{"-b", "no"}}},
        {"boolean 1", b, "-b 1", Outcome::Ok, {{"-b", "1"}}},
        {"boolean YES", b, "-b YES", Outcome::Ok, {{"-b", "YES"}}},
        {"boolean False", b, "-b False", Outcome::Ok, {{"-b", "False"}}},
        {"boolean quoted with spaces", b, "-b \" true \"", Outcome::Ok, {{"-b", " true "}}},
        {"boolean on", b, "-b on", Outcome::WrongType, {}},
        {"boolean off", b, "-b off", Outcome::WrongType, {}},
        {"boolean y", b, "-b y", Outcome::WrongType, {}},
        {"boolean 01", b, "-b 01", Outcome::WrongType, {}},
        {"no value: alone", v, "-v", Outcome::Ok, {{"-v", ""}}},
        {"no value: next token is a new item", v, "-v -v", Outcome::Double, {{"-v", ""}}},
        {"no value: glued text", v, "-vx", Outcome::Unknown, {}},
        {"no value: glued quotes", v, "-v\"\"", Outcome::Unknown, {}},
        {"type code 7 refuses a number", seven, "-x 5", Outcome::WrongType, {}},
        {"type code 7 refuses text", seven, "-x abc", Outcome::WrongType, {}},
        {"type code -1", negative, "-x 5", Outcome::WrongType, {}},
        {"missing value is reported before the type", seven, "-x", Outcome::ValueExpected, {}},
        {"type is tested before repetition", {{"-n", true, PT_INTEGER}}, "-n 1 -n abc", Outcome::WrongType,
         {{"-n", "1"}}},
        {"last exact declaration wins", {{"-x", true, PT_INTEGER}, {"-X", true, PT_TEXT}}, "-x abc", Outcome::Ok,
         {{"-X", "abc"}}},
        {"last prefix declaration wins", {{"-a", true, PT_TEXT}, {"-ab", true, PT_TEXT}}, "-abc", Outcome::Ok,
         {{"-ab", "c"}}},
        {"last prefix declaration wins, other order", {{"-ab", true, PT_TEXT}, {"-a", true, PT_TEXT}}, "-abc",
         Outcome::Ok, {{"-a", "bc"}}},
        {"exact match beats a later prefix", {{"-ab", true, PT_TEXT}, {"-a", true, PT_TEXT}}, "-ab 1", Outcome::Ok,
         {{"-ab", "1"}}},
        {"empty name matches every token", {{"", true, PT_TEXT}}, "foo", Outcome::Ok, {{"", "foo"}}},
        {"empty name matches the empty token", {{"", false, PT_ANY}}, "   ", Outcome::Ok, {{"", ""}}},
        {"unknown token after a pair", {{"-unused", true, PT_TEXT}}, "-unused 1 x", Outcome::Unknown,
         {{"-unused", "1"}}},
    });
}

// Empty text holds no token and passes even with nothing declared. One space already makes an
// empty token, which matches no name and so is unknown.
TEST(CmdLineParserTest, NothingDeclared) {
    CmdLineParser parser;
    EXPECT_EQ(ParseOutcome(parser, ""), Outcome::Ok);
    EXPECT_EQ(ParseOutcome(parser, "x"), Outcome::Unknown);
    EXPECT_EQ(ParseOutcome(parser, " "), Outcome::Unknown);
    EXPECT_EQ(parser.GetResultCount(), 0);
}

// The texts are compared in full because they are shown to the user as part of the message. Each
// row stops at its first error, so one row covers one text.
TEST(CmdLineParserTest, ErrorsAreStdExceptionsWithFixedTexts) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"-bogus", "Unknown parameters are used"},
        {"-min_min", "Value was expected, but none was given"},
        {"-n abc", "Wrong parameter type is used"},
        {"-min_min 1 -min_min 2", "Parameters are used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CmdLineParser parser;
        parser.DeclareParameter("-min_min", true, PT_TEXT);
        parser.DeclareParameter("-n", true, PT_INTEGER);
        try {
            parser.Parse(c.text);
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CmdLineParserTest, GetResultOutsideTheResultsGivesTheDefaultRecord) {
    CmdLineParser parser;
    parser.DeclareParameter("-min_min", true, PT_TEXT);
    parser.DeclareParameter("-max_min", true, PT_TEXT);
    parser.Parse("-max_min 3");
    // The parse leaves one result, so index 0 alone is valid. The values lie just outside it on
    // both sides, around the 256 slots of the table, and at the limits of the type.
    for (const std::int32_t index : {-1, 1, 2, 255, 256, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(parser.GetResult(index), CmdLineParam{});
    }
    // A declared name that did not occur and a name that was never declared both give the default
    // record.
    EXPECT_EQ(parser.FindResult("-min_min"), CmdLineParam{});
    EXPECT_EQ(parser.FindResult(""), CmdLineParam{});
}

// Results belong to the latest parse, while declarations last as long as the parser.
TEST(CmdLineParserTest, SecondParseForgetsTheFirst) {
    CmdLineParser parser;
    parser.DeclareParameter("-min_min", true, PT_TEXT);
    parser.DeclareParameter("-max_min", true, PT_TEXT);
    ASSERT_EQ(ParseOutcome(parser, "-min_min 5 -max_min 9"), Outcome::Ok);
    ASSERT_EQ(parser.GetResultCount(), 2);

    // The second text fails at its first token. The count of 0 therefore shows that the old
    // results are dropped even when the new parse stores nothing, and that the good pair after the
    // error is not read.
    EXPECT_EQ(ParseOutcome(parser, "-bogus -min_min 6"), Outcome::Unknown);
    EXPECT_EQ(parser.GetResultCount(), 0);
    EXPECT_EQ(parser.GetResult(0), CmdLineParam{});
    EXPECT_EQ(parser.FindResult("-min_min"), CmdLineParam{});

    // The declarations survive, and a repeat across parses is no repetition.
    EXPECT_EQ(ParseOutcome(parser, "-max_min 4"), Outcome::Ok);
    EXPECT_EQ(parser.FindResult("-max_min").m_strValue, "4");
    EXPECT_EQ(ParseOutcome(parser, "-max_min 5"), Outcome::Ok);
    EXPECT_EQ(parser.FindResult("-max_min").m_strValue, "5");
}

// The declaration table is full after 256 records: a further one is refused
// without touching the table, and a parse that accepts all 256 fills the
// result table to its last slot (AddressSanitizer watches both ends).
TEST(CmdLineParserTest, FullDeclarationTable) {
    auto parser = std::make_unique<CmdLineParser>();
    std::string text;
    for (int i = 0; i < CMDLINE_MAX_PARAMS; ++i) {
        const std::string name = "-p" + std::to_string(i);
        ASSERT_TRUE(parser->DeclareParameter(name, true, PT_INTEGER));
        // The values run from 1 to 256, one above the number in the name, so a result stored in
        // the wrong slot shows up. Many names are prefixes of others, such as -p1 and -p10, so the
        // text parses correctly only because an exact match goes first. The closing space
        // separates the pairs and lets a further item be appended below.
        text += name + " " + std::to_string(i + 1) + " ";
    }
    EXPECT_FALSE(parser->DeclareParameter("-extra", true, PT_TEXT));
    // A name that is already in the table is refused as well, and the lookup of -P0 below shows
    // that its first declaration still holds.
    EXPECT_FALSE(parser->DeclareParameter("-p0", false, PT_ANY));

    // The refused name must not have become known.
    EXPECT_EQ(ParseOutcome(*parser, "-extra 1"), Outcome::Unknown);
    ASSERT_EQ(ParseOutcome(*parser, text), Outcome::Ok);
    ASSERT_EQ(parser->GetResultCount(), CMDLINE_MAX_PARAMS);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(parser->GetResult(255), (CmdLineParam{"-p255", "256", true, PT_INTEGER}));
    EXPECT_EQ(parser->FindResult("-P0"), (CmdLineParam{"-p0", "1", true, PT_INTEGER}));
    // With all 256 slots in use, a further item has to be caught as a repeat before anything is
    // stored; the count stays at 256.
    EXPECT_EQ(ParseOutcome(*parser, text + "-p7 1"), Outcome::Double);
    EXPECT_EQ(parser->GetResultCount(), CMDLINE_MAX_PARAMS);
}

}  // namespace
}  // namespace velmora
