/*
 * Builds the lists of sounds a user can pick for the chime and turns the outcome of importing a
 * picked file into a message. Both lists pair a sound's own name with a label translated at the
 * moment of the call, so a change of theme or language shows only in a list built afterwards. The
 * import works on the current directory, which must already be the settings folder.
 */
#include "app/SoundChoices.h"

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <string_view>

#include "platform/sound/OwnBells.h"
#include "platform/sound/SoundThemeCatalog.h"
#include "settings/ChimeSoundImport.h"

namespace velmora {

namespace {

// Labels for the theme's sounds; a sound without one shows its own name.
struct SoundLabel {
    std::string_view name;
    const char* label;
};
// The macro only marks a text for the translation tools. Its context must stay the one
// ThemeSoundLabel passes to translate, or the label shows in English.
constexpr std::array kThemeSoundLabels{
    SoundLabel{"bell", QT_TRANSLATE_NOOP("SoundChoices", "Bell")},
    SoundLabel{"complete", QT_TRANSLATE_NOOP("SoundChoices", "Complete")},
    SoundLabel{"message", QT_TRANSLATE_NOOP("SoundChoices", "Message")},
    SoundLabel{"message-new-instant", QT_TRANSLATE_NOOP("SoundChoices", "New instant message")},
    SoundLabel{"message-new-email", QT_TRANSLATE_NOOP("SoundChoices", "New email")},
    SoundLabel{"alarm-clock-elapsed", QT_TRANSLATE_NOOP("SoundChoices", "Alarm clock")},
    SoundLabel{"dialog-information", QT_TRANSLATE_NOOP("SoundChoices", "Information")},
    SoundLabel{"dialog-warning", QT_TRANSLATE_NOOP("SoundChoices", "Warning")},
    SoundLabel{"service-login", QT_TRANSLATE_NOOP("SoundChoices", "Login")},
    SoundLabel{"service-logout", QT_TRANSLATE_NOOP("SoundChoices", "Logout")},
    SoundLabel{"phone-incoming-call", QT_TRANSLATE_NOOP("SoundChoices", "Incoming call")},
    SoundLabel{"audio-volume-change", QT_TRANSLATE_NOOP("SoundChoices", "Volume change")},
};

QString ThemeSoundLabel(const std::string& name) {
    for (const SoundLabel& known : kThemeSoundLabels) {
        if (known.name == name) {
            return QCoreApplication::translate("SoundChoices", known.label);
        }
    }
    return QString::fromStdString(name);
}

}  // namespace

SoundChoiceList AvailableSoundChoices() {
    SoundChoiceList choices;
    for (const ThemeSound& sound : ChimeSoundsOfTheme(SoundDataFolders(), DesktopSoundThemeName())) {
        choices.themeSounds.emplace_back(sound.name, ThemeSoundLabel(sound.name));
    }
    for (const OwnBell& bell : OwnBells()) {
        // The bells' labels are looked up in a context of their own, not in "SoundChoices".
        choices.ownBells.emplace_back(bell.name, QCoreApplication::translate(kOwnBellsContext, bell.label));
    }
    return choices;
}

QString ImportSoundFile(const QString& path) {
    // There is no default case, so the compiler can warn about an unhandled result; one that got
    // past the switch would return empty text, which callers read as success.
    switch (ImportChimeSound(QFile::encodeName(path).toStdString(), ".")) {
        case ChimeSoundImport::Imported:
            return {};
        case ChimeSoundImport::Unreadable:
            return QCoreApplication::translate("SoundChoices", "%1 could not be read.").arg(path);
        case ChimeSoundImport::NotRegularFile:
            return QCoreApplication::translate("SoundChoices", "%1 is not a file.").arg(path);
        case ChimeSoundImport::Empty:
            return QCoreApplication::translate("SoundChoices", "%1 is empty.").arg(path);
        case ChimeSoundImport::TooLarge:
            return QCoreApplication::translate("SoundChoices", "%1 is larger than 16 MiB, too large for a chime.")
                .arg(path);
        case ChimeSoundImport::NotWritten:
            // Here %1 is the name of the chime's file in the settings folder, not the path the
            // user picked.
            return QCoreApplication::translate("SoundChoices",
                                               "The sound could not be copied into the settings folder as %1; the "
                                               "chime sounds as before.")
                .arg(QString::fromLatin1(kChimeSoundFileName));
    }
    return {};
}

}  // namespace velmora
