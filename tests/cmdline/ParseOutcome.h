#pragma once
#include <ostream>
#include <string>

#include "cmdline/CmdLineParser.h"

namespace velmora {

// Lets GoogleTest show a record in failure messages.
void PrintTo(const CmdLineParam& param, std::ostream* os);

}  // namespace velmora

namespace velmora::testing {

// How one Parse call ended.
enum class Outcome { Ok, Unknown, ValueExpected, WrongType, Double, Other };

const char* OutcomeName(Outcome outcome);

// Runs parser.Parse(text) and reports which of the parser's errors, if any, it threw.
Outcome ParseOutcome(CmdLineParser& parser, const std::string& text);

}  // namespace velmora::testing
