#pragma once
#include <QString>
#include <vector>

namespace velmora {

// The words of the help page, which the About box shows as a picture: the
// picture's generator draws them, and screen readers read them as the
// picture's text.
struct HelpPageText {
    QString title;
    std::vector<QString> paragraphs;  // a "\n" starts a line of its own
    QString interval;                 // the notes beside the dialog's parts
    QString period;
    QString sound;
    QString popup;
    QString countdown;
    QString closing;
};

HelpPageText HelpPage();

// The whole page as one text, in reading order: the title, the paragraphs, the
// notes (each with the part of the dialog it explains), the closing line.
QString HelpPageAsText();

// Whether the page reads otherwise in the user's language than in English:
// the picture shows the English page.
bool HelpPageTranslated();

}  // namespace velmora
