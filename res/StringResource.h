#pragma once
#include <string_view>

namespace velmora::res {

// The text resource with this number; empty when there is none.
std::string_view LoadStringResource(unsigned id);

}  // namespace velmora::res
