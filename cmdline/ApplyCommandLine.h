#pragma once
#include <cstdio>
#include <string>

#include "cmdline/IMessageBox.h"
#include "core/ShownWords.h"

namespace velmora {

// The start-up step that lets -min_min and -max_min override the interval
// loaded from the settings file. Leading white space (every byte of code 32 or
// below) is removed from argumentText before it is parsed. Every accepted
// parameter is listed on out as "name => value", each line flushed at once.
// A malformed command line is reported in box instead (nothing is listed), and
// the parameters accepted before the bad item still apply; the box's text and
// caption are said through words (context "CommandLine"), the option names as
// they are typed. A field is only replaced by a non-empty value. out may be
// null: the listing is then skipped.
void ApplyCommandLine(const std::string& argumentText, std::string& minMinutes, std::string& maxMinutes,
                      std::FILE* out, IMessageBox& box, const IShownWords& words = EnglishWords());

}  // namespace velmora
