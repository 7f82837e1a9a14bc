#pragma once
#include <string>

namespace velmora {

// Forms the one argument text the command-line parser reads from the separate
// arguments argv[1] .. argv[argc - 1]: joined with single spaces, and any
// argument that contains a space or is empty enclosed in double quotes.
//
// The parser has no way to write a double quote inside a value (quotes only
// delimit, and are stripped from both ends of every value), and a quote kept
// in the text could end a quoted argument early or make a value run on into
// the next argument. So every double quote character is dropped from each
// argument before it is joined: each argument becomes exactly one token, and
// an argument made only of double quotes counts as empty.
std::string ArgumentText(int argc, const char* const* argv);

}  // namespace velmora
