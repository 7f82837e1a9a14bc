/*
 * Finds a text by its number; the returned view points at a string literal and never dangles.
 */
#include "res/StringResource.h"

#include "res/ResourceIds.h"
#include "res/TranslatableText.h"

namespace velmora::res {

std::string_view LoadStringResource(unsigned id) {
    switch (id) {
        case IDS_ABOUTBOX: return VELMORA_TR_NOOP("WindowMenu", "&About Velmora Timer...");
        default: return {};
    }
}

}  // namespace velmora::res
