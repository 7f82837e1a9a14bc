/*
 * Turns one argument text into a list of typed results. Parse takes a token off the front of the
 * text, matches it to a declaration, finds and checks its value, and hands both to AddResult,
 * which refuses a repeat. Declarations and results live in two fixed tables whose counters mark
 * the filled part; Parse resets only the result counter, and the lookups read what the latest
 * Parse accepted.
 */
#include "cmdline/CmdLineParser.h"

#include <algorithm>

#include "cmdline/AsciiText.h"

namespace velmora {
namespace {

std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }

// Removes every leading and trailing occurrence of c.
std::string_view TrimChar(std::string_view text, char c) {
    while (!text.empty() && text.front() == c) {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == c) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool CmdLineParser::DeclareParameter(const std::string& name, bool takesValue, std::int32_t type) {
    if (m_nParams >= CMDLINE_MAX_PARAMS) {
        return false;
    }
    m_params[Index(m_nParams)] = CmdLineParam{name, std::string(), takesValue, type};
    ++m_nParams;
    return true;
}

CmdLineParam CmdLineParser::GetResult(std::int32_t index) const {
    if (index < 0 || index >= m_nResults) {
        return CmdLineParam{};
    }
    return m_results[Index(index)];
}

CmdLineParam CmdLineParser::FindResult(const std::string& name) const {
    for (std::int32_t i = 0; i < m_nResults; ++i) {
        const CmdLineParam& result = m_results[Index(i)];
        if (EqualsIgnoringAsciiCase(result.m_strName, name)) {
            // A parameter without a value is answered like a missing one here; GetResult still
            // returns its record.
            return result.m_bTakesValue ? result : CmdLineParam{};
        }
    }
    return CmdLineParam{};
}

std::string CmdLineParser::TrimSpaces(std::string_view text) { return std::string(TrimChar(text, ' ')); }

std::string CmdLineParser::TrimQuotes(std::string_view text) { return std::string(TrimChar(text, '"')); }

// Returns a quoted token with its quotes still on, so that Parse can advance by its exact length.
// An opening quote without a closing one takes the whole rest.
std::string CmdLineParser::NextToken(std::string_view text, bool quoted) {
    const std::string_view s = TrimChar(text, ' ');
    if (quoted && !s.empty() && s.front() == '"') {
        const std::size_t close = s.find('"', 1);
        return std::string(close == std::string_view::npos ? s : s.substr(0, close + 1));
    }
    return std::string(s.substr(0, s.find(' ')));
}

std::string CmdLineParser::ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    return lower;
}

bool CmdLineParser::CheckType(std::string_view value, std::int32_t type) {
    switch (type) {
    case PT_ANY:
    case PT_TEXT:
        return true;
    case PT_INTEGER: {
        const std::string trimmed = TrimSpaces(value);
        // LeadingInteger gives 0 both for zero and for text without digits, so zero passes only as
        // a lone 0: "12ab" is accepted, "00" and "ab" are not.
        return trimmed == "0" || LeadingInteger(value) != 0;
    }
    case PT_BOOLEAN: {
        const std::string trimmed = TrimSpaces(value);
        const std::string lower = ToLower(trimmed);
        return lower == "yes" || lower == "no" || lower == "true" || lower == "false" || trimmed == "1" ||
               trimmed == "0";
    }
    default:
        return false;
    }
}

void CmdLineParser::AddResult(std::int32_t declIndex, std::string_view value) {
    const CmdLineParam& declaration = m_params[Index(declIndex)];
    // Searched before anything is written, so a repeat leaves the earlier results intact.
    // Declarations that differ only in case share one result.
    for (std::int32_t i = 0; i < m_nResults; ++i) {
        if (EqualsIgnoringAsciiCase(m_results[Index(i)].m_strName, declaration.m_strName)) {
            throw DoubleParametersException();
        }
    }
    // Result names are pairwise distinct and each equals a declared name, so
    // m_nResults never exceeds m_nParams and this slot always exists.
    CmdLineParam& result = m_results[Index(m_nResults)];
    result = declaration;
    result.m_strValue = TrimQuotes(value);
    ++m_nResults;
}

void CmdLineParser::Parse(const std::string& text) {
    m_nResults = 0;
    // The unparsed rest of the text; every item is taken off its front.
    std::string_view rest = text;
    while (!rest.empty()) {
        rest = TrimChar(rest, ' ');
        const std::string token = NextToken(rest, false);
        // Also drops the space that ended the token; the minimum covers the last token, which has
        // none.
        rest.remove_prefix(std::min(rest.size(), token.size() + 1));
        rest = TrimChar(rest, ' ');

        // An exact match wins over a prefix match; among either, the last
        // declaration in declaration order.
        std::int32_t match = -1;
        for (std::int32_t i = 0; i < m_nParams; ++i) {
            if (EqualsIgnoringAsciiCase(m_params[Index(i)].m_strName, token)) {
                match = i;
            }
        }
        if (match < 0) {
            if (m_nParams == 0) {
                throw UnknownParameterException();
            }
            const std::string lowerToken = ToLower(token);
            for (std::int32_t i = 0; i < m_nParams; ++i) {
                // The last match wins even over a longer one: with -ab declared before -a, the
                // token -abc matches -a and leaves bc as the value.
                if (lowerToken.starts_with(ToLower(m_params[Index(i)].m_strName))) {
                    match = i;
                }
            }
            if (match < 0) {
                throw UnknownParameterException();
            }
        }
        const CmdLineParam& declaration = m_params[Index(match)];
        // Cut from token, not lowerToken, so that the value keeps its case. Either kind of match
        // guarantees that the token is at least as long as the name.
        const std::string glued = token.substr(declaration.m_strName.size());

        if (!declaration.m_bTakesValue) {
            if (!glued.empty()) {
                throw UnknownParameterException();
            }
            AddResult(match, std::string_view());
            continue;
        }

        std::string value;
        if (!glued.empty()) {
            // A glued value is taken exactly as written, quotes included.
            value = glued;
        } else {
            value = NextToken(rest, true);
            // Must come before the quotes are trimmed: the shorter length would leave part of the
            // value in rest, to be read as the next item.
            rest.remove_prefix(value.size());
            value = TrimQuotes(value);
        }
        // A name at the end of the text and a separate value of "" both end here.
        if (value.empty()) {
            throw ValueExpectedException();
        }
        if (!CheckType(value, declaration.m_nType)) {
            throw WrongTypeException();
        }
        AddResult(match, value);
    }
}

}  // namespace velmora
