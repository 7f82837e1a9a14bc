#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The INI text model: the bytes of a settings file in memory, read and changed
// without touching anything but the one value addressed.
//
// Layout as read:
// - lines end with LF; one CR right before the LF (or at the very end of the
//   text) belongs to the line end, so CR LF and LF-only files read alike;
// - a UTF-8 byte-order mark at the start of the text is skipped;
// - a line whose first non-blank byte is '[' and that holds a ']' starts a
//   section; its name lies between the '[' and the first ']', blanks (space,
//   tab) around it ignored;
// - any other line with an '=' inside a section is a key line: the key is what
//   precedes the first '=', blanks around it ignored; the value is every byte
//   after that '=', blanks and quotes included, so a written value reads back
//   exactly, up to the first CR or NUL byte of the line: a value read can
//   always be written back; what follows such a byte is never read, and a
//   write of the key replaces it along with the value;
// - every other line (comments, blank lines, lines without '=', lines before
//   the first section) is kept as it stands and never matches a key;
// - section and key names compare without regard to ASCII letter case; when a
//   section or a key appears twice, the first one is read and written.

// Where a key sits in a text, or where it would go.
struct IniLocation {
    bool sectionFound = false;
    bool keyFound = false;
    // keyFound: the value's bytes are [valueBegin, valueEnd); the key's line
    // goes on to lineContentEnd (before its line end), past bytes that cut the
    // value short. A write replaces [valueBegin, lineContentEnd).
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    std::size_t lineContentEnd = 0;
    // !keyFound: where a new line goes (the end of the section's last non-blank
    // line, or the end of the text when the section is missing).
    std::size_t insertAt = 0;
};

IniLocation LocateIniKey(std::string_view text, std::string_view section, std::string_view key) noexcept;

// The value of the key, or nothing when the section or the key is missing.
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key) noexcept;

// Whether the format can hold the entry so that it reads back as written: no
// CR, LF or NUL anywhere; a key that is not empty, has no '=', no blank at
// either end and does not start with '['; a section with no ']' and no blank at
// either end.
bool IsStorableIniEntry(std::string_view section, std::string_view key, std::string_view value) noexcept;

// The text with the key set to the value: a present key's value is replaced in
// its line, a new key goes at the end of its section, a new section at the end
// of the text. New lines end like the text's first line (CR LF when it has
// none). Every other byte stays as it was (in the key's line, the bytes after
// a CR or NUL that cut the old value go with it). The entry must be storable.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

// The same, with the key's location found beforehand by LocateIniKey.
std::string WithIniValueAt(std::string_view text, const IniLocation& location, std::string_view section,
                           std::string_view key, std::string_view value);

}  // namespace velmora
