/*
 * Moves the settings between ChimeSettings and the store by walking one table of keys, defaults
 * and member pointers, so loading and saving use the same keys in the same order. A save gathers
 * all entries first, with the options after the settings if given, and hands them to the store in
 * a single WriteValues call.
 */
#include "settings/SettingsFile.h"

#include <array>
#include <string>
#include <vector>

#include "settings/OptionsFile.h"

namespace velmora {
namespace {

// One setting of the file: its key, its default and the field it fills.
struct SettingKey {
    const char* key;
    const char* defaultValue;
    // Each row sets exactly one of the two member pointers; both loops take a null text as proof
    // that flag can be used.
    std::string ChimeSettings::*text;  // set for a text setting
    int ChimeSettings::*flag;          // set for a flag setting
};

// In the order the keys are read and written, and stand in a new file.
constexpr std::array<SettingKey, 10> kSettingKeys{{
    {"min_min", "23", &ChimeSettings::m_strMinMinutes, nullptr},
    {"max_min", "43", &ChimeSettings::m_strMaxMinutes, nullptr},
    {"enabled_chime", "1", nullptr, &ChimeSettings::m_bChimeSound},
    {"show_tray_pops", "1", nullptr, &ChimeSettings::m_bChimePopup},
    {"start_hour", "8", &ChimeSettings::m_strStartHour, nullptr},
    {"start_min", "00", &ChimeSettings::m_strStartMinute, nullptr},
    {"end_hour", "6", &ChimeSettings::m_strEndHour, nullptr},
    {"end_min", "00", &ChimeSettings::m_strEndMinute, nullptr},
    {"start_pm_check", "0", nullptr, &ChimeSettings::m_bStartPM},
    {"end_pm_check", "1", nullptr, &ChimeSettings::m_bEndPM},
}};

}  // namespace

void LoadSettings(const CIniStore& store, ChimeSettings& settings) {
    for (const SettingKey& entry : kSettingKeys) {
        std::string value = store.ReadValue(entry.key, kSettingsSection, entry.defaultValue);
        if (entry.text != nullptr) {
            settings.*entry.text = std::move(value);
        } else {
            // A default passes through the same test as a stored text: a missing enabled_chime
            // gives "1" and so 1, while "true" or " 1" gives 0.
            settings.*entry.flag = value == "1" ? 1 : 0;
        }
    }
}

SaveOutcome SaveSettings(const CIniStore& store, const ChimeSettings& settings, LockWait wait,
                         const std::function<bool()>& stillWanted, const ChimeOptions* options) {
    std::vector<IniEntry> entries;
    for (const SettingKey& entry : kSettingKeys) {
        // A flag holding anything but 1, such as 2, is written as "0".
        const std::string_view value = entry.text != nullptr ? std::string_view(settings.*entry.text)
                                       : settings.*entry.flag == 1 ? std::string_view("1")
                                                                   : std::string_view("0");
        entries.push_back(IniEntry{entry.key, value});
    }
    // The texts stay in a local until WriteValues has returned, so entries can refer to them
    // without a copy. A null options adds no option entries.
    const std::vector<OptionText> optionTexts = options != nullptr ? OptionTexts(*options) : std::vector<OptionText>{};
    for (const OptionText& option : optionTexts) {
        entries.push_back(IniEntry{option.key, option.value});
    }
    return store.WriteValues(entries, kSettingsSection, wait, stillWanted);
}

}  // namespace velmora
