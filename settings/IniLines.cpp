/*
 * Cuts an INI text into lines and sorts them into blank, section, key or other, handing out
 * offsets and views into the text, which must outlive them. Next moves m_pos to the following line
 * before it looks at the content, so each return leaves the scanner ready for the next call.
 * Letter case is folded for A to Z alone, whatever the locale.
 */
#include "settings/IniLines.h"

#include <cstring>

namespace velmora {
namespace {

std::string_view TrimBlanks(std::string_view text) noexcept {
    std::size_t first = 0;
    while (first < text.size() && IsIniBlank(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && IsIniBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

char LowerAscii(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool IsIniBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

IniLineScanner::IniLineScanner(std::string_view text) noexcept : m_text(text) {
    if (m_text.starts_with(kUtf8Bom)) {
        m_pos = kUtf8Bom.size();
    }
}

bool IniLineScanner::Next(IniLine& line) noexcept {
    if (m_pos >= m_text.size()) {
        return false;
    }
    line = IniLine{};
    line.begin = m_pos;
    const char* start = m_text.data() + m_pos;
    const std::size_t rest = m_text.size() - m_pos;
    const void* lf = std::memchr(start, '\n', rest);
    std::size_t contentEnd = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - m_text.data())
                                : m_text.size();
    line.end = lf ? contentEnd + 1 : m_text.size();
    // The test against line.begin keeps an empty line from looking at a byte of the line before.
    // Only one CR is dropped: "a=1\r\r\n" keeps its first CR as content.
    if (contentEnd > line.begin && m_text[contentEnd - 1] == '\r') {
        --contentEnd;
    }
    line.contentEnd = contentEnd;
    m_pos = line.end;

    const std::string_view content = m_text.substr(line.begin, contentEnd - line.begin);
    std::size_t first = 0;
    while (first < content.size() && IsIniBlank(content[first])) {
        ++first;
    }
    if (first == content.size()) {
        line.kind = IniLineKind::Blank;
        return true;
    }
    // Without a ']' the line is still tried as a key, so "[a=1" becomes the key "[a".
    if (content[first] == '[') {
        const std::size_t close = content.find(']', first + 1);
        if (close != std::string_view::npos) {
            line.kind = IniLineKind::Section;
            line.name = TrimBlanks(content.substr(first + 1, close - first - 1));
            return true;
        }
    }
    const std::size_t equals = content.find('=', first);
    if (equals == std::string_view::npos) {
        line.kind = IniLineKind::Other;
        return true;
    }
    line.kind = IniLineKind::Key;
    line.name = TrimBlanks(content.substr(first, equals - first));
    // equals counts from the line's start, valueBegin from the text's: " k=v" at offset 10 has
    // equals 2 and its value at 13.
    line.valueBegin = line.begin + equals + 1;
    return true;
}

}  // namespace velmora
