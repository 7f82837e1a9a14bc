#pragma once
#include "core/ShownWords.h"

namespace velmora {

// The words of the parts without Qt (the countdown's status words, the tray
// tooltip, the chime balloon, a failed save, a bad command line) in the
// language of the translators installed in the application at the moment each
// text is said, through QCoreApplication::translate with the context and
// English text they are marked with; English where no translation fits.
// Lives as long as the program.
const IShownWords& TranslatedWords();

}  // namespace velmora
