#pragma once
#include <QString>

#include "app/OptionsDialog.h"

namespace velmora {

// The sounds the Options window offers besides the settings folder's own: the
// chime-like sounds of the desktop's sound theme as installed now, and the
// program's bells, each with its label in the user's language.
SoundChoiceList AvailableSoundChoices();

// Copies a sound file the user picked into the settings folder (the working
// folder) as the chime's sound. Empty on success, else why not, for the user.
QString ImportSoundFile(const QString& path);

}  // namespace velmora
