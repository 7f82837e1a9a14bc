/*
 * Builds the help page's words in one place and hands them out as separate pieces or as a single
 * text of lines. A flag passed down through Page and PageAsText selects the user's language or the
 * English source, which lets HelpPageTranslated compare the two. Nothing is cached, so each call
 * reflects the translators installed at that moment.
 */
#include "app/HelpPageText.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora {

namespace {

// The page's texts are in the translation context "HelpPage".
constexpr const char* kContext = "HelpPage";

// A text of the page in the user's language, or in English as written here.
QString Text(const char* english, bool translated) {
    // The lookup key is the context plus the exact English text, and a text without a translation
    // comes back in English. QT_TRANSLATE_NOOP only marks a literal for extraction, so its context
    // has to stay equal to kContext.
    return translated ? QCoreApplication::translate(kContext, english) : QString::fromUtf8(english);
}

HelpPageText Page(bool translated) {
    // The values fill HelpPageText by position. Apart from the paragraphs they are all QStrings,
    // so swapping two still compiles but puts a note beside the wrong part of the dialog. The
    // title is the same in both languages.
    return HelpPageText{
        QStringLiteral("Velmora Timer"),
        {Text(QT_TRANSLATE_NOOP("HelpPage",
                                "Velmora Timer plays a sound and pops up a notification at its tray icon at a "
                                "random time between the minimum and the maximum interval you set, then "
                                "picks the next time."),
              translated),
         //: %1 is the sound file's name, %2 the folder of the menu's start; "\n" starts a line.
         Text(QT_TRANSLATE_NOOP("HelpPage",
                                "For your own chime, place a sound file named %1 (WAV or Ogg, no "
                                "extension) in the folder the program runs in; it is played at every chime. "
                                "Started from the menu, the program runs in\n%2"),
              translated)
             .arg(QStringLiteral("Chime_Sound"), QStringLiteral("~/.config/velmora-timer"))},
        Text(QT_TRANSLATE_NOOP("HelpPage",
                               "Interval: a chime sounds at a random moment between these two numbers of "
                               "minutes. A new time is drawn after each chime."),
             translated),
        Text(QT_TRANSLATE_NOOP("HelpPage", "Period: chimes are active only during these hours."), translated),
        Text(QT_TRANSLATE_NOOP("HelpPage", "Plays the chime sound."), translated),
        Text(QT_TRANSLATE_NOOP("HelpPage", "Shows a notification at the tray icon."), translated),
        Text(QT_TRANSLATE_NOOP("HelpPage", "Next chime in minutes and seconds."), translated),
        Text(QT_TRANSLATE_NOOP("HelpPage", "If Velmora Timer is useful to you, please consider a small donation."),
             translated),
    };
}

// Yields nine parts: the title, two paragraphs, five notes and the closing line. A label wraps the
// last three notes, giving for instance "Next Chime: Next chime in minutes and seconds."
QString PageAsText(bool translated) {
    const HelpPageText page = Page(translated);
    QStringList parts{page.title};
    for (const QString& paragraph : page.paragraphs) {
        // Works on a copy, as replace edits in place and page is const. The break before the
        // folder becomes a space, so "runs in\n~/.config/velmora-timer" stays on one line and line
        // breaks separate only the parts.
        parts << QString(paragraph).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // The notes point at parts of the pictured dialog; in words, each says which.
    parts << page.interval << page.period
          << Text(QT_TRANSLATE_NOOP("HelpPage", "Enable Chime Sounds: %1"), translated).arg(page.sound)
          << Text(QT_TRANSLATE_NOOP("HelpPage", "Show Chime Popup: %1"), translated).arg(page.popup)
          << Text(QT_TRANSLATE_NOOP("HelpPage", "Next Chime: %1"), translated).arg(page.countdown) << page.closing;
    return parts.join(QLatin1Char('\n'));
}

}  // namespace

HelpPageText HelpPage() { return Page(true); }

QString HelpPageAsText() { return PageAsText(true); }

// One differing text is enough, so a partial translation counts as translated, whereas a
// translation that repeats the English word for word does not. The labels added in PageAsText take
// part in the comparison as well.
bool HelpPageTranslated() { return PageAsText(true) != PageAsText(false); }

}  // namespace velmora
