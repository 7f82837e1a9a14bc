#pragma once
#include <string_view>

namespace velmora::res {

// The translation context of the text resources (English, marked for the
// translators' catalogs): the window menu's entries.
inline constexpr char kStringTextContext[] = "WindowMenu";

// The text resource with this number; empty when there is none.
std::string_view LoadStringResource(unsigned id);

}  // namespace velmora::res
