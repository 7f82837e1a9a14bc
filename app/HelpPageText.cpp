#include "app/HelpPageText.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora {

namespace {

// The page's texts, in the translation context "HelpPage".
QString Translated(const char* text) { return QCoreApplication::translate("HelpPage", text); }

}  // namespace

HelpPageText HelpPage() {
    return HelpPageText{
        QStringLiteral("Velmora Timer"),
        {Translated("Velmora Timer plays a sound and pops up a notification at its tray icon at a "
                    "random time between the minimum and the maximum interval you set, then "
                    "picks the next time."),
         Translated("For your own chime, place a sound file named Chime_Sound (WAV or Ogg, no "
                    "extension) in the folder the program runs in; it is played at every chime. "
                    "Started from the menu, the program runs in\n~/.config/velmora-timer")},
        Translated("Interval: a chime sounds at a random moment between these two numbers of "
                   "minutes. A new time is drawn after each chime."),
        Translated("Period: chimes are active only during these hours."),
        Translated("Plays the chime sound."),
        Translated("Shows a notification at the tray icon."),
        Translated("Next chime in minutes and seconds."),
        Translated("If Velmora Timer is useful to you, please consider a small donation."),
    };
}

QString HelpPageAsText() {
    const HelpPageText page = HelpPage();
    QStringList parts{page.title};
    for (const QString& paragraph : page.paragraphs) {
        parts << QString(paragraph).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // The notes point at parts of the pictured dialog; in words, each says which.
    parts << page.interval << page.period << Translated("Enable Chime Sounds: %1").arg(page.sound)
          << Translated("Show Chime Popup: %1").arg(page.popup)
          << Translated("Next Chime: %1").arg(page.countdown) << page.closing;
    return parts.join(QLatin1Char('\n'));
}

}  // namespace velmora
