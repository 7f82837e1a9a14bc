#pragma once
#include <string>
#include <vector>

#include "core/ChimeOptions.h"
#include "settings/CIniStore.h"

namespace velmora {

// The options' keys in the settings section, after the ten settings: how the
// chime sounds, its days, the quiet rules, the record, a pause and the label
// beside the tray icon. The
// program as it was before options ignores them; a file without them loads
// the defaults.
//
//   sound_source=settings_folder|theme|own_bell   sound_name=bell   volume=0..100
//   chime_days=sun,mon,tue,wed,thu,fri,sat         (an empty value: no day)
//   quiet_when_locked=1  quiet_in_do_not_disturb=1  quiet_in_full_screen=0
//   keep_record=1        paused_until=<seconds since 1970 UTC, 0 when not paused>
//   next_chime_beside_icon=1

// Reads the options, each missing or unreadable key with its default. True when
// the file holds at least one option key.
bool LoadOptions(const CIniStore& store, ChimeOptions& options);

// The option keys and their texts, in the order they stand in a file.
struct OptionText {
    const char* key;
    std::string value;
};
std::vector<OptionText> OptionTexts(const ChimeOptions& options);

// The days as chime_days holds them and back; unknown names are ignored, case
// and blanks do not matter.
std::string DaysText(WeekDays days);
WeekDays ParseDays(std::string_view text);

}  // namespace velmora
