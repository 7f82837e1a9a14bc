#include "app/HelpPageText.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora {

HelpPageText HelpPage() {
    const auto tr = [](const char* text) { return QCoreApplication::translate("HelpPage", text); };
    return HelpPageText{
        QStringLiteral("Velmora Timer"),
        {tr("Velmora Timer plays a sound and pops up a notification at its tray icon at a "
            "random time between the minimum and the maximum interval you set, then "
            "picks the next time."),
         tr("For your own chime, place a sound file named Chime_Sound (WAV or Ogg, no "
            "extension) in the folder the program runs in; it is played at every chime. "
            "Started from the menu, the program runs in\n~/.config/velmora-timer")},
        tr("Interval: a chime sounds at a random moment between these two numbers of "
           "minutes. A new time is drawn after each chime."),
        tr("Period: chimes are active only during these hours."),
        tr("Plays the chime sound."),
        tr("Shows a notification at the tray icon."),
        tr("Next chime in minutes and seconds."),
        tr("If Velmora Timer is useful to you, please consider a small donation."),
    };
}

QString HelpPageAsText() {
    const HelpPageText page = HelpPage();
    const auto tr = [](const char* text) { return QCoreApplication::translate("HelpPage", text); };
    QStringList parts{page.title};
    for (const QString& paragraph : page.paragraphs) {
        parts << QString(paragraph).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // The notes point at parts of the pictured dialog; in words, each says which.
    parts << page.interval << page.period << tr("Enable Chime Sounds: %1").arg(page.sound)
          << tr("Show Chime Popup: %1").arg(page.popup) << tr("Next Chime: %1").arg(page.countdown)
          << page.closing;
    return parts.join(QLatin1Char('\n'));
}

}  // namespace velmora
