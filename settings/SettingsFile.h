#pragma once
#include "core/ChimeOptions.h"
#include "core/ChimeSettings.h"
#include "settings/CIniStore.h"

namespace velmora {

// Where the settings live: "settings.ini" in the working directory.
inline constexpr const char* kSettingsFileName = "settings.ini";
inline constexpr const char* kSettingsPath = "./settings.ini";

// The one section that holds every setting.
inline constexpr const char* kSettingsSection = "settings";

// Reads all ten settings, each key with its own default when it is missing.
// Texts are taken as they stand; a flag is 1 when its text is exactly "1".
void LoadSettings(const CIniStore& store, ChimeSettings& settings);

// Writes all ten settings at once (one lock, one replacement of the file, so
// the file holds either all ten or the old values, also when two programs save
// at the same time); new keys go in their fixed order. Texts as held, flags as
// "1" (field equals 1) or "0". A text the file cannot hold (a line break) is
// left out and the other nine are written. The outcome says what became of it.
// `stillWanted` as for CIniStore::WriteValues. With `options`, the option keys
// are written after the ten in the same replacement of the file.
SaveOutcome SaveSettings(const CIniStore& store, const ChimeSettings& settings, LockWait wait = LockWait::Briefly,
                         const std::function<bool()>& stillWanted = nullptr, const ChimeOptions* options = nullptr);

}  // namespace velmora
