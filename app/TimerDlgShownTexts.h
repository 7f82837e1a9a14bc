#pragma once
#include "app/DialogBuilder.h"

namespace velmora {

// What the main dialog's controls show at run time beyond their template's
// texts, for its layout to make room for: every countdown and status text of
// the next chime, in the user's language, and four-digit minute values (a day
// has 1440 minutes).
ShownTexts TimerDlgShownTexts();

}  // namespace velmora
