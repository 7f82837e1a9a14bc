/*
 * Strips the quotes from each argument first, then decides from what is left whether it needs
 * enclosing ones.
 */
#include "cmdline/ArgumentText.h"

#include <string_view>

namespace velmora {

std::string ArgumentText(int argc, const char* const* argv) {
    std::string text;
    if (argv == nullptr) {
        return text;
    }
    for (int i = 1; i < argc; ++i) {
        // A null entry ends the list early, whatever argc says.
        if (argv[i] == nullptr) {
            break;
        }
        std::string argument;
        for (const char c : std::string_view(argv[i])) {
            if (c != '"') {
                argument += c;
            }
        }
        if (i > 1) {
            text += ' ';
        }
        // For example, a"b c is written as "ab c".
        if (argument.empty() || argument.find(' ') != std::string::npos) {
            text += '"';
            text += argument;
            text += '"';
        } else {
            text += argument;
        }
    }
    return text;
}

}  // namespace velmora
