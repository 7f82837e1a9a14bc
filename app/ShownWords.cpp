/*
 * Looks each text up in the installed translators at every call, through one stateless object
 * created on first use.
 */
#include "app/ShownWords.h"

#include <QCoreApplication>
#include <QString>

namespace velmora {

namespace {

class Translated final : public IShownWords {
public:
    std::string Say(const char* context, const char* english) const override {
        return QCoreApplication::translate(context, english).toStdString();
    }
};

}  // namespace

const IShownWords& TranslatedWords() {
    static const Translated words;
    return words;
}

}  // namespace velmora
