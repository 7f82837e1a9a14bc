#include "cmdline/ApplyCommandLine.h"

#include <exception>
#include <memory>

#include "cmdline/CmdLineParser.h"
#include "res/TranslatableText.h"

namespace velmora {
namespace {

constexpr const char* kMinMinutes = "-min_min";
constexpr const char* kMaxMinutes = "-max_min";
constexpr const char* kContext = "CommandLine";
// %1 is what is wrong, %2 and %3 the option names. The box's text ends with a line break.
constexpr const char* kProblemAndUsage = VELMORA_TR_NOOP("CommandLine", "%1.  Usage: %2 <minutes> %3 <minutes>");
constexpr const char* kCaption = VELMORA_TR_NOOP("CommandLine", "Command Line Error");

std::string WithoutLeadingWhiteSpace(const std::string& text) {
    std::size_t start = 0;
    // Compare as unsigned bytes: bytes above 127 are text, not white space.
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32) {
        ++start;
    }
    return text.substr(start);
}

}  // namespace

void ApplyCommandLine(const std::string& argumentText, std::string& minMinutes, std::string& maxMinutes,
                      std::FILE* out, IMessageBox& box, const IShownWords& words) {
    const std::string text = WithoutLeadingWhiteSpace(argumentText);

    // The parser's two tables are some tens of kilobytes: keep them off the stack.
    const auto parser = std::make_unique<CmdLineParser>();
    parser->DeclareParameter(kMinMinutes, true, PT_TEXT);
    parser->DeclareParameter(kMaxMinutes, true, PT_TEXT);

    try {
        parser->Parse(text);
        for (std::int32_t i = 0; i < parser->GetResultCount(); ++i) {
            const CmdLineParam result = parser->GetResult(i);
            if (out != nullptr) {
                std::fprintf(out, "%s => %s\n", result.m_strName.c_str(), result.m_strValue.c_str());
                // Flushed line by line so the listing reaches a pipe or file even
                // if the program is killed later.
                std::fflush(out);
            }
        }
    } catch (const std::exception& error) {
        const std::string problem = words.Say(kContext, error.what());
        const std::string said = Filled(words.Say(kContext, kProblemAndUsage), {problem, kMinMinutes, kMaxMinutes});
        box.ShowMessage(said + "\n", words.Say(kContext, kCaption));
    }

    if (const CmdLineParam found = parser->FindResult(kMinMinutes); !found.m_strValue.empty()) {
        minMinutes = found.m_strValue;
    }
    if (const CmdLineParam found = parser->FindResult(kMaxMinutes); !found.m_strValue.empty()) {
        maxMinutes = found.m_strValue;
    }
}

}  // namespace velmora
