#include "res/StringResource.h"

#include "res/ResourceIds.h"

namespace velmora::res {

std::string_view LoadStringResource(unsigned id) {
    switch (id) {
        case IDS_ABOUTBOX: return "&About Velmora Timer...";
        default: return {};
    }
}

}  // namespace velmora::res
