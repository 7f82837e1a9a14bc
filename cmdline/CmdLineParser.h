#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cmdline/CmdLineExceptions.h"
#include "cmdline/CmdLineParam.h"
#include "cmdline/ParamType.h"

namespace velmora {

inline constexpr std::int32_t CMDLINE_MAX_PARAMS = 256;

// Parser for named, typed command-line parameters. Declare every accepted
// parameter first, then hand Parse the whole argument text as one string.
// Accepted parameters are kept in command-line order; the first malformed item
// ends the parse with one of the four exceptions of CmdLineExceptions.h, and
// the parameters accepted before it stay readable.
//
// Grammar: items separated by runs of spaces (code 32 only). An item is a name
// token that equals a declared name or begins with one (ASCII case ignored; the
// last matching declaration wins). A value is either glued to the name in the
// same token, or is the next token, which may be enclosed in double quotes to
// hold spaces. Values lose their surrounding double quotes when stored.
class CmdLineParser {
public:
    CmdLineParser() = default;

    // Stores the declaration {name, empty value, takesValue, type} after the
    // previous ones. Nothing is validated: empty or duplicate names and unknown
    // type codes are all kept. The table holds CMDLINE_MAX_PARAMS records; a
    // declaration beyond that is refused, leaving the parser unchanged, and the
    // call returns false (it returns true whenever the record was stored).
    bool DeclareParameter(const std::string& name, bool takesValue, std::int32_t type);

    // Parses one argument text; each call starts a new result list and keeps
    // the declarations. Throws UnknownParameterException, ValueExpectedException,
    // WrongTypeException or DoubleParametersException at the first bad item.
    void Parse(const std::string& text);

    std::int32_t GetResultCount() const noexcept { return m_nResults; }

    // A copy of the result at index (command-line order), or the default record
    // for any index outside 0 .. GetResultCount() - 1.
    CmdLineParam GetResult(std::int32_t index) const;

    // A copy of the first result named name (ASCII case ignored) that takes a
    // value; the default record when there is none or when the parameter takes
    // no value. Presence shows as a non-empty m_strValue.
    CmdLineParam FindResult(const std::string& name) const;

private:
    static std::string TrimSpaces(std::string_view text);
    static std::string TrimQuotes(std::string_view text);
    static std::string NextToken(std::string_view text, bool quoted);
    static std::string ToLower(std::string_view text);
    static bool CheckType(std::string_view value, std::int32_t type);
    void AddResult(std::int32_t declIndex, std::string_view value);

    std::array<CmdLineParam, CMDLINE_MAX_PARAMS> m_params{};
    std::array<CmdLineParam, CMDLINE_MAX_PARAMS> m_results{};
    std::int32_t m_nParams = 0;
    std::int32_t m_nResults = 0;
};

}  // namespace velmora
