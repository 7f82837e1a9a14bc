#pragma once
// A stand-in for a translator: every text comes back as "<context|text>", so a
// test sees which texts were said through the words, under which context, and
// that each was said whole (placeholders and all) rather than in pieces.
#include <string>

#include "core/ShownWords.h"

namespace velmora::testing {

class MarkedWords final : public IShownWords {
public:
    std::string Say(const char* context, const char* english) const override {
        return std::string("<") + context + "|" + english + ">";
    }
};

inline std::string Marked(const std::string& context, const std::string& text) {
    return "<" + context + "|" + text + ">";
}

}  // namespace velmora::testing
