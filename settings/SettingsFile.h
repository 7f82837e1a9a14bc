#pragma once
#include "core/ChimeSettings.h"
#include "settings/CIniStore.h"

namespace velmora {

// Where the settings live: "settings.ini" in the working directory.
inline constexpr const char* kSettingsPath = "./settings.ini";

// The one section that holds every setting.
inline constexpr const char* kSettingsSection = "settings";

// Reads all ten settings, each key with its own default when it is missing.
// Texts are taken as they stand; a flag is 1 when its text is exactly "1".
void LoadSettings(const CIniStore& store, ChimeSettings& settings);

// Writes all ten settings, in their fixed order; texts as held, flags as "1"
// (field equals 1) or "0". A write that fails is not reported and does not
// stop the others.
void SaveSettings(CIniStore& store, const ChimeSettings& settings);

}  // namespace velmora
