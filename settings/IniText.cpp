#include "settings/IniText.h"

#include "settings/IniLines.h"

namespace velmora {
namespace {

bool HasLineBreakOrNul(std::string_view text) noexcept {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool HasBlankAtAnEnd(std::string_view text) noexcept {
    return !text.empty() && (IsIniBlank(text.front()) || IsIniBlank(text.back()));
}

// The line end of new lines: that of the text's first line, CR LF when it has none.
std::string_view LineEndOf(std::string_view text) noexcept {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos || (lf > 0 && text[lf - 1] == '\r')) {
        return "\r\n";
    }
    return "\n";
}

// What `head` (a text that ends where a new line is to start) still needs so
// that the new line starts a line of its own.
std::string_view CompletionOf(std::string_view head, std::string_view lineEnd) noexcept {
    if (head.starts_with(kUtf8Bom)) {
        head.remove_prefix(kUtf8Bom.size());
    }
    if (head.empty() || head.back() == '\n') {
        return {};
    }
    if (head.back() == '\r') {
        return "\n";
    }
    return lineEnd;
}

// The start of the first line at or after `from` whose first non-blank byte is
// '['. `from` is a line start, or lies just past a '[' that starts no line.
std::size_t NextBracketLine(std::string_view text, std::size_t from, std::size_t textStart) noexcept {
    for (;;) {
        const std::size_t bracket = text.find('[', from);
        if (bracket == std::string_view::npos) {
            return bracket;
        }
        std::size_t start = bracket;
        while (start > textStart && IsIniBlank(text[start - 1])) {
            --start;
        }
        if (start == textStart || text[start - 1] == '\n') {
            return start;
        }
        from = bracket + 1;
    }
}

// Where a value starting at `begin` in a line whose bytes end at `lineEnd`
// stops: at the first CR or NUL (no LF is inside a line), or the line's end.
std::size_t ValueEndOf(std::string_view text, std::size_t begin, std::size_t lineEnd) noexcept {
    const std::size_t cut =
        text.substr(begin, lineEnd - begin).find_first_of(std::string_view("\r\0", 2));
    return cut == std::string_view::npos ? lineEnd : begin + cut;
}

}  // namespace

IniLocation LocateIniKey(std::string_view text, std::string_view section, std::string_view key) noexcept {
    IniLocation location;
    location.insertAt = text.size();
    const std::size_t textStart = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;

    // Only lines that start with '[' can open the section: jump from one to the next.
    std::size_t headerStart = NextBracketLine(text, textStart, textStart);
    IniLine line;
    while (headerStart != std::string_view::npos) {
        IniLineScanner header(text, headerStart);
        header.Next(line);
        if (line.kind == IniLineKind::Section && EqualsIgnoringCase(line.name, section)) {
            location.sectionFound = true;
            location.insertAt = line.end;
            break;
        }
        headerStart = NextBracketLine(text, line.end, textStart);
    }
    if (!location.sectionFound) {
        return location;
    }

    // The section's own lines, up to the next section.
    IniLineScanner scanner(text, location.insertAt);
    while (scanner.Next(line)) {
        switch (line.kind) {
        case IniLineKind::Section:
            return location;
        case IniLineKind::Key:
            if (EqualsIgnoringCase(line.name, key)) {
                location.keyFound = true;
                location.valueBegin = line.valueBegin;
                location.valueEnd = ValueEndOf(text, line.valueBegin, line.contentEnd);
                location.lineContentEnd = line.contentEnd;
                return location;
            }
            location.insertAt = line.end;
            break;
        case IniLineKind::Other:
            location.insertAt = line.end;
            break;
        case IniLineKind::Blank:
            break;
        }
    }
    return location;
}

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key) noexcept {
    const IniLocation location = LocateIniKey(text, section, key);
    if (!location.keyFound) {
        return std::nullopt;
    }
    return text.substr(location.valueBegin, location.valueEnd - location.valueBegin);
}

bool IsStorableIniEntry(std::string_view section, std::string_view key, std::string_view value) noexcept {
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value)) {
        return false;
    }
    if (key.empty() || key.front() == '[' || key.find('=') != std::string_view::npos || HasBlankAtAnEnd(key)) {
        return false;
    }
    return section.find(']') == std::string_view::npos && !HasBlankAtAnEnd(section);
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
    return WithIniValueAt(text, LocateIniKey(text, section, key), section, key, value);
}

std::string WithIniValueAt(std::string_view text, const IniLocation& location, std::string_view section,
                           std::string_view key, std::string_view value) {
    std::string result;
    if (location.keyFound) {
        result.reserve(text.size() - (location.lineContentEnd - location.valueBegin) + value.size());
        result.append(text.substr(0, location.valueBegin));
        result.append(value);
        result.append(text.substr(location.lineContentEnd));
        return result;
    }
    const std::string_view lineEnd = LineEndOf(text);
    const std::string_view head = text.substr(0, location.insertAt);
    const std::string_view completion = CompletionOf(head, lineEnd);
    result.reserve(text.size() + completion.size() + section.size() + key.size() + value.size() +
                   3 * lineEnd.size() + 3);
    result.append(head);
    result.append(completion);
    if (!location.sectionFound) {
        result.append("[").append(section).append("]").append(lineEnd);
    }
    result.append(key).append("=").append(value).append(lineEnd);
    result.append(text.substr(location.insertAt));
    return result;
}

}  // namespace velmora
