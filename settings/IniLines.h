#pragma once
#include <cstddef>
#include <string_view>

namespace velmora {

// One line of an INI text, as offsets into the text.
enum class IniLineKind {
    Blank,    // nothing but spaces and tabs
    Section,  // "[name]", possibly with blanks around and bytes after the ']'
    Key,      // "name=value"
    Other,    // anything else: comments, lines without '=', binary junk
};

struct IniLine {
    std::size_t begin = 0;       // first byte of the line (after a leading byte-order mark)
    std::size_t contentEnd = 0;  // end of the line's bytes, before its CR LF, LF or final CR
    std::size_t end = 0;         // start of the next line
    IniLineKind kind = IniLineKind::Blank;
    std::string_view name;       // Section: the section name; Key: the key; blanks around removed
    std::size_t valueBegin = 0;  // Key: the first byte after the '='
};

// Walks the lines of an INI text from the start, without copying anything.
class IniLineScanner {
public:
    explicit IniLineScanner(std::string_view text) noexcept;
    // Starts at `lineStart`, which must be the start of a line.
    IniLineScanner(std::string_view text, std::size_t lineStart) noexcept : m_text(text), m_pos(lineStart) {}

    // Fills `line` with the next line; false at the end of the text.
    bool Next(IniLine& line) noexcept;

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The bytes of a UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsIniBlank(char c) noexcept;

// ASCII comparison without regard to letter case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept;

}  // namespace velmora
