#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora {

// The words of the parts without Qt (the core, the settings, the command line)
// as the user reads them. Those parts write each text in English, marked
// VELMORA_TR_NOOP(context, text) where it is defined, with %1, %2... where a
// value goes in, and pass it through Say before it is shown. The application
// says them in the user's language; EnglishWords() says them as written.
class IShownWords {
public:
    virtual ~IShownWords() = default;
    // english in the user's language, or english itself where no translation
    // fits; its placeholders stay for Filled.
    virtual std::string Say(const char* context, const char* english) const = 0;
};

// Every text as it is written.
const IShownWords& EnglishWords();

// text with each %1 to %9 replaced by the value of that number; a placeholder
// without a value stays. The values themselves are not searched for
// placeholders, so a file named "%1.ini" comes out whole.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace velmora
