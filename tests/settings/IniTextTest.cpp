/*
 * Runs tables of small INI texts through a lookup, an edit and a check of what may be stored, all
 * on strings in memory. FindIniValue gives the value or nothing, and WithIniValue returns the
 * complete new text, which is compared byte for byte. The last test joins the three: each entry
 * that IsStorableIniEntry accepts is written into several texts and must be found again unchanged.
 * Cases share no state, so a row can be added or moved freely.
 */
#include "settings/IniText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

using namespace std::string_literals;

// A missing key (nullopt) and a key with an empty value ("") are different results. The text is a
// std::string because some cases hold NUL bytes, which a C string would end at.
struct FindCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

TEST(IniTextFind, ReadsTheFirstMatchingKeyOfTheFirstMatchingSection) {
    // The value starts right after the first = and ends at the first CR, LF or NUL, with blanks
    // and quotes kept. So "k=v\rj=w" gives v for k and nothing for j. Names match without regard
    // to case. The search stops with the first matching section: with "[s] a=1 [s] k=2" on
    // separate lines, k is not found. Texts with embedded NULs need the s suffix, or they would be
    // cut short.
    const FindCase cases[] = {
        {"plain", "[s]\r\nk=v\r\n", "s", "k", "v"},
        {"LF only", "[s]\nk=v\n", "s", "k", "v"},
        {"no final line end", "[s]\r\nk=v", "s", "k", "v"},
        {"final lone CR", "[s]\r\nk=v\r", "s", "k", "v"},
        {"byte-order mark", "\xEF\xBB\xBF[s]\r\nk=v\r\n", "s", "k", "v"},
        {"empty value", "[s]\r\nk=\r\n", "s", "k", ""},
        {"blanks kept in value", "[s]\r\nk=  v w \r\n", "s", "k", "  v w "},
        {"quotes kept in value", "[s]\r\nk=\"v\"\r\n", "s", "k", "\"v\""},
        {"second = is in the value", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
        {"blanks around key ignored", "[s]\r\n \tk \t=v\r\n", "s", "k", "v"},
        {"blanks around section ignored", "  [ s\t]  ; note\r\nk=v\r\n", "s", "k", "v"},
        {"key case", "[s]\r\nMin_Min=v\r\n", "s", "min_MIN", "v"},
        {"section case", "[SeTTings]\r\nk=v\r\n", "settings", "k", "v"},
        {"duplicate key: first", "[s]\r\nk=1\r\nk=2\r\n", "s", "k", "1"},
        {"duplicate section: first", "[s]\r\nk=1\r\n[s]\r\nk=2\r\n", "s", "k", "1"},
        {"duplicate section: key only in second", "[s]\r\na=1\r\n[s]\r\nk=2\r\n", "s", "k", std::nullopt},
        {"key of another section", "[t]\r\nk=v\r\n[s]\r\nj=w\r\n", "s", "k", std::nullopt},
        {"key before any section", "k=v\r\n[s]\r\n", "s", "k", std::nullopt},
        {"missing section", "[t]\r\nk=v\r\n", "s", "k", std::nullopt},
        {"empty text", "", "s", "k", std::nullopt},
        {"line without = is no key", "[s]\r\nk\r\nk=v\r\n", "s", "k", "v"},
        {"comment line kept apart", "[s]\r\n;k=x\r\nk=v\r\n", "s", "k", "v"},
        {"[ without ] is no section", "[s\r\nk=v\r\n", "s", "k", std::nullopt},
        {"NUL bytes in other lines", "[s]\r\na\0b=c\r\nk=v\r\n"s, "s", "k", "v"},
        {"a NUL ends the value", "[s]\r\nk=v\0w\r\n"s, "s", "k", "v"},
        {"a NUL first: empty value", "[s]\r\nk=\0w\r\n"s, "s", "k", ""},
        {"a lone CR inside a line ends the value", "[s]\r\nk=v\rw\r\n", "s", "k", "v"},
        {"a lone CR cannot forge a key", "[s]\r\nk=v\rj=w\r\n", "s", "j", std::nullopt},
        {"two CRs before LF: value ends at the first", "[s]\r\nk=v\r\r\n", "s", "k", "v"},
        {"CRs only", "[s]\nk=\r\r\r\n", "s", "k", ""},
        {"NUL after a CR", "[s]\nk=v\r\0\n"s, "s", "k", "v"},
        {"binary junk around", "\xff\xfe[\x01]\n[s]\nk=v\n\x80\x81=\x82\n", "s", "k", "v"},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = FindIniValue(c.text, c.section, c.key);
        // Stops the test on a mismatch, so the comparison below reads c.value only when it holds
        // something.
        ASSERT_EQ(found.has_value(), c.value.has_value());
        if (found) {
            EXPECT_EQ(std::string(*found), *c.value);
        }
    }
}

// Holds the whole text before and after, so a change to any byte outside the addressed value fails
// the case.
struct WriteCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

// An existing key has only its value exchanged: "  K =old" becomes "  K =x", with its spelling,
// blanks and line end kept. What follows a CR or NUL inside the old value goes with it, so
// "k=5\rj=2" becomes "k=6". If the tail stayed, it would remain as hidden text behind the new
// value.
TEST(IniTextWrite, ChangesOnlyTheAddressedValue) {
    // A new key goes into the first matching section, after its last line that is not blank:
    // comments stay above it, closing blank lines below. A missing section is added at the end of
    // the text. New lines take LF in an LF file and CRLF in an empty one. A last line without a
    // line end gets one first, so "[s]\r\na=1" becomes "[s]\r\na=1\r\nk=v\r\n" and the new key is
    // not glued to a=1.
    const WriteCase cases[] = {
        {"new file", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
        {"replace keeps the line's place", "[s]\r\na=1\r\nk=old\r\nb=2\r\n", "s", "k", "new",
         "[s]\r\na=1\r\nk=new\r\nb=2\r\n"},
        {"replace keeps the key's spelling and blanks", "[S]\r\n  K =old\r\n", "s", "k", "x", "[S]\r\n  K =x\r\n"},
        {"replace with empty", "[s]\r\nk=old\r\n", "s", "k", "", "[s]\r\nk=\r\n"},
        {"replace in LF file keeps LF", "[s]\nk=old\n", "s", "k", "x", "[s]\nk=x\n"},
        {"replace in last line without line end", "[s]\r\nk=old", "s", "k", "x", "[s]\r\nk=x"},
        {"new key at the end of its section", "[s]\r\na=1\r\n[t]\r\nb=2\r\n", "s", "k", "v",
         "[s]\r\na=1\r\nk=v\r\n[t]\r\nb=2\r\n"},
        {"new key before the blank lines that end a section", "[s]\r\na=1\r\n\r\n[t]\r\n", "s", "k", "v",
         "[s]\r\na=1\r\nk=v\r\n\r\n[t]\r\n"},
        {"new key after a comment at the section's end", "[s]\r\na=1\r\n; end\r\n", "s", "k", "v",
         "[s]\r\na=1\r\n; end\r\nk=v\r\n"},
        {"new key in an empty section", "[s]\r\n[t]\r\n", "s", "k", "v", "[s]\r\nk=v\r\n[t]\r\n"},
        {"new key into the first of duplicate sections", "[s]\r\na=1\r\n[s]\r\nb=2\r\n", "s", "k", "v",
         "[s]\r\na=1\r\nk=v\r\n[s]\r\nb=2\r\n"},
        {"new key in LF file gets LF", "[s]\na=1\n", "s", "k", "v", "[s]\na=1\nk=v\n"},
        {"new key after a last line without line end", "[s]\r\na=1", "s", "k", "v", "[s]\r\na=1\r\nk=v\r\n"},
        {"new key after a last line ending in lone CR", "[s]\r\na=1\r", "s", "k", "v", "[s]\r\na=1\r\nk=v\r\n"},
        {"new section at the end", "[t]\r\nb=2\r\n", "s", "k", "v", "[t]\r\nb=2\r\n[s]\r\nk=v\r\n"},
        {"new section after text without line end", "; x", "s", "k", "v", "; x\r\n[s]\r\nk=v\r\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF", "s", "k", "v", "\xEF\xBB\xBF[s]\r\nk=v\r\n"},
        {"byte-order mark and section", "\xEF\xBB\xBF[s]\r\n", "s", "k", "v", "\xEF\xBB\xBF[s]\r\nk=v\r\n"},
        {"first duplicate key replaced", "[s]\r\nk=1\r\nk=2\r\n", "s", "k", "3", "[s]\r\nk=3\r\nk=2\r\n"},
        {"key before any section is not it", "k=1\r\n", "s", "k", "2", "k=1\r\n[s]\r\nk=2\r\n"},
        {"a value cut by CR: the rest of its line goes", "[s]\r\nk=5\r\r\nj=1\r\n", "s", "k", "6",
         "[s]\r\nk=6\r\nj=1\r\n"},
        {"a value cut by a lone CR: the rest of its line goes", "[s]\nk=5\rj=2\nj=1\n", "s", "k", "6",
         "[s]\nk=6\nj=1\n"},
        {"a value cut by NUL: other NUL lines kept", "[s]\nk=5\0w\nb=\0\n\0\n"s, "s", "k", "x",
         "[s]\nk=x\nb=\0\n\0\n"s},
        {"binary bytes elsewhere kept", "\x01\x02\r\n[s]\r\n\xff=\xfe\r\n"s, "s", "k", "v",
         "\x01\x02\r\n[s]\r\n\xff=\xfe\r\nk=v\r\n"s},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WithIniValue(c.before, c.section, c.key, c.value), c.after);
    }
}

// These are std::string, not C strings, so that a NUL reaches the check: "1\0"s has two bytes,
// while as a C string it would be just 1, which is storable.
struct StorableCase {
    const char* what;
    std::string section;
    std::string key;
    std::string value;
    bool storable;
};

TEST(IniTextStorable, RefusesWhatCouldNotReadBackOrCouldForgeAKey) {
    // Each refused entry would change its meaning once written. The value "1\nmax_min=1" would add
    // a line that sets max_min, the key a=b would read as key a with the value "b=v", and the key
    // [t] would look like a section header. Blanks around a name are ignored when reading, so " k"
    // could not be told from k. A value may hold blanks, quotes, = and ], because it runs on to
    // the end of its line.
    const StorableCase cases[] = {
        {"ordinary", "settings", "min_min", "23", true},
        {"empty value", "settings", "min_min", "", true},
        {"blanks, quotes, = and ] in a value", "s", "k", " a = \"b\" ] ", true},
        {"empty section", "", "k", "v", true},
        {"LF in value", "s", "k", "1\nmax_min=1", false},
        {"CR in value", "s", "k", "1\r", false},
        {"NUL in value", "s", "k", "1\0"s, false},
        {"LF in key", "s", "a\nb", "v", false},
        {"NUL in key", "s", "a\0"s, "v", false},
        {"= in key", "s", "a=b", "v", false},
        {"empty key", "s", "", "v", false},
        {"key like a section header", "s", "[t]", "v", false},
        {"blank before key", "s", " k", "v", false},
        {"tab after key", "s", "k\t", "v", false},
        {"] in section", "a]b", "k", "v", false},
        {"LF in section", "a\nb", "k", "v", false},
        {"blank around section", " s", "k", "v", false},
    };
    for (const StorableCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsStorableIniEntry(c.section, c.key, c.value), c.storable);
        if (c.storable) {
            // Whatever is storable reads back as written, in a new and in an existing file.
            for (const std::string& before : {""s, "[x]\r\na=1\r\n"s, "["s + c.section + "]\r\n" + c.key + "=old\r\n"}) {
                // The three starting texts take different paths: the empty one and the one with
                // only [x] get a new section, while the third already holds the key and has its
                // value replaced. For the ordinary case that turns "min_min=old" into
                // "min_min=23".
                const std::string after = WithIniValue(before, c.section, c.key, c.value);
                const auto back = FindIniValue(after, c.section, c.key);
                // Must be an ASSERT, since the next line reads the value, which is not allowed
                // when nothing was found.
                ASSERT_TRUE(back.has_value());
                EXPECT_EQ(std::string(*back), c.value);
            }
        }
    }
}

}  // namespace
}  // namespace velmora
