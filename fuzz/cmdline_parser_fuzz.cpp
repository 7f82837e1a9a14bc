// Feeds arbitrary argument texts to CmdLineParser::Parse under a few
// declarations taken from the front of the input, and checks that a parse only
// ever ends normally or with one of the parser's four exceptions, and that the
// results it keeps are always consistent.
//
// Input layout: byte 0 gives the number of declarations (0 to 4); each
// declaration is a flags byte (bit 0: takes a value; the rest picks a type code
// from -1 to 4) followed by a length byte (0 to 8) and that many name bytes.
// Whatever follows is the argument text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/AsciiText.h"
#include "cmdline/CmdLineParser.h"

namespace {

using velmora::CmdLineParam;
using velmora::CmdLineParser;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::string Bytes(std::size_t count) {
        std::string text;
        while (count-- > 0 && m_pos < m_size) {
            text += static_cast<char>(m_data[m_pos++]);
        }
        return text;
    }
    std::string Rest() { return Bytes(m_size); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

enum class Ending { Ok, Error };

Ending ParseOnce(CmdLineParser& parser, const std::string& text) {
    try {
        parser.Parse(text);
        return Ending::Ok;
    } catch (const velmora::UnknownParameterException&) {
    } catch (const velmora::ValueExpectedException&) {
    } catch (const velmora::WrongTypeException&) {
    } catch (const velmora::DoubleParametersException&) {
    }
    // Anything else escapes and ends the run as a finding.
    return Ending::Error;
}

bool IsDeclared(const std::vector<CmdLineParam>& declarations, const CmdLineParam& result) {
    for (const CmdLineParam& d : declarations) {
        if (d.m_strName == result.m_strName && d.m_bTakesValue == result.m_bTakesValue &&
            d.m_nType == result.m_nType) {
            return true;
        }
    }
    return false;
}

void CheckResults(const CmdLineParser& parser, const std::vector<CmdLineParam>& declarations,
                  const std::string& text) {
    const std::int32_t count = parser.GetResultCount();
    Require(count >= 0 && static_cast<std::size_t>(count) <= declarations.size());
    Require(parser.GetResult(-1) == CmdLineParam{});
    Require(parser.GetResult(count) == CmdLineParam{});

    for (std::int32_t i = 0; i < count; ++i) {
        const CmdLineParam result = parser.GetResult(i);
        Require(IsDeclared(declarations, result));
        for (std::int32_t j = 0; j < i; ++j) {
            Require(!velmora::EqualsIgnoringAsciiCase(parser.GetResult(j).m_strName, result.m_strName));
        }
        const std::string& value = result.m_strValue;
        if (!result.m_bTakesValue) {
            Require(value.empty());
            Require(parser.FindResult(result.m_strName) == CmdLineParam{});
            continue;
        }
        Require(result.m_nType >= velmora::PT_ANY && result.m_nType <= velmora::PT_TEXT);
        Require(value.empty() || (value.front() != '"' && value.back() != '"'));
        // Only a value glued to its name and made of double quotes alone ends
        // up empty, and only the types that accept any text let that through.
        if (value.empty()) {
            Require(result.m_nType == velmora::PT_ANY || result.m_nType == velmora::PT_TEXT);
            Require(text.find('"') != std::string::npos);
        }
        Require(parser.FindResult(result.m_strName) == result);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    auto parser = std::make_unique<CmdLineParser>();
    std::vector<CmdLineParam> declarations;
    const int declarationCount = input.Byte() % 5;
    for (int i = 0; i < declarationCount; ++i) {
        const std::uint8_t flags = input.Byte();
        const bool takesValue = (flags & 1U) != 0;
        const std::int32_t type = static_cast<std::int32_t>((flags >> 1U) % 6U) - 1;
        const std::string name = input.Bytes(input.Byte() % 9U);
        Require(parser->DeclareParameter(name, takesValue, type));
        declarations.push_back(CmdLineParam{name, std::string(), takesValue, type});
    }
    const std::string text = input.Rest();

    const Ending first = ParseOnce(*parser, text);
    CheckResults(*parser, declarations, text);
    std::vector<CmdLineParam> firstResults;
    for (std::int32_t i = 0; i < parser->GetResultCount(); ++i) {
        firstResults.push_back(parser->GetResult(i));
    }

    // A second parse of the same text starts afresh and ends the same way.
    Require(ParseOnce(*parser, text) == first);
    Require(static_cast<std::size_t>(parser->GetResultCount()) == firstResults.size());
    for (std::size_t i = 0; i < firstResults.size(); ++i) {
        Require(parser->GetResult(static_cast<std::int32_t>(i)) == firstResults[i]);
    }
    return 0;
}
