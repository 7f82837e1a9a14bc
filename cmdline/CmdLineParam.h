#pragma once
#include <cstdint>
#include <string>

#include "cmdline/ParamType.h"

namespace velmora {

// One parameter record: a declaration, or an accepted result (a copy of its
// declaration with the value filled in). The record with all four defaults is
// what lookups return for "no such result".
struct CmdLineParam {
    std::string m_strName;      // as declared, leading dash included
    std::string m_strValue;     // empty in declarations and for parameters without a value
    bool m_bTakesValue = true;  // a value belongs to the parameter
    std::int32_t m_nType = PT_ANY;

    friend bool operator==(const CmdLineParam&, const CmdLineParam&) = default;
};

}  // namespace velmora
