/*
 * Supplies the untranslated words and puts values into numbered placeholders in one pass over the
 * text.
 */
#include "core/ShownWords.h"

#include <cstddef>

namespace velmora {

namespace {

class English final : public IShownWords {
public:
    std::string Say(const char* /*context*/, const char* english) const override { return english; }
};

}  // namespace

const IShownWords& EnglishWords() {
    static const English words;
    return words;
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit is read, so %12 is the first value followed by a 2. A lone %, a %0 or,
        // with two values, a %3 is copied as it stands.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(text[i + 1] - '1');
            if (number < values.size()) {
                result += values.begin()[number];
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace velmora
