/*
 * Translates the chime options to and from the texts kept under their keys in the settings
 * section. LoadOptions starts from the defaults and overwrites a field only when its key is
 * present and its text usable, while OptionTexts produces the pairs that a save writes. Both
 * directions share the source and day tables, but the key names are spelled out in each, so a
 * renamed or added key must be changed in both.
 */
#include "settings/OptionsFile.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include "settings/SettingsFile.h"

namespace velmora {

namespace {

// The index is the day's number and its bit in WeekDays, with sun as 0, so the order must not
// change.
constexpr std::array<const char*, 7> kDayNames{"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

struct SourceName {
    SoundSource source;
    const char* text;
};
constexpr std::array<SourceName, 3> kSourceNames{{
    {SoundSource::SettingsFolder, "settings_folder"},
    {SoundSource::ThemeSound, "theme"},
    {SoundSource::OwnBell, "own_bell"},
}};

// Drops white space inside the text as well as around it, so " Own_ Bell" matches "own_bell".
std::string Lower(std::string_view text) {
    std::string lower;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return lower;
}

// Succeeds only when the whole text is one number that fits the type: "80%" fails because parsing
// stops before the end. The number may have been changed by then, so callers use it only after
// true.
template <typename Number>
bool ReadNumber(std::string_view text, Number& number) {
    const std::string trimmed = Lower(text);
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, number);
    return error == std::errc() && stop == end && !trimmed.empty();
}

}  // namespace

std::string DaysText(WeekDays days) {
    std::string text;
    for (int day = 0; day < 7; ++day) {
        if (ChimesOn(days, day)) {
            text += text.empty() ? "" : ",";
            text += kDayNames[static_cast<std::size_t>(day)];
        }
    }
    return text;
}

WeekDays ParseDays(std::string_view text) {
    WeekDays days = 0;
    std::size_t begin = 0;
    // A begin equal to the size is valid for substr and yields an empty name, which matches no
    // day; this covers an empty text and a trailing comma. The loop ends at the break, once no
    // comma is left.
    while (begin <= text.size()) {
        const std::size_t comma = text.find(',', begin);
        const std::string name = Lower(text.substr(begin, comma == std::string_view::npos ? text.npos : comma - begin));
        for (std::size_t day = 0; day < kDayNames.size(); ++day) {
            if (name == kDayNames[day]) {
                // The shift binds tighter than the or, so "mon,wed" gives 2 | 8 = 10. A repeated
                // day sets the same bit again.
                days = static_cast<WeekDays>(days | 1U << day);
            }
        }
        if (comma == std::string_view::npos) {
            break;
        }
        begin = comma + 1;
    }
    return days;
}

bool LoadOptions(const CIniStore& store, ChimeOptions& options) {
    options = ChimeOptions{};
    bool present = false;
    // A key that is missing reads as this, which no value can be.
    constexpr const char* kMissing = "\n";
    // Marks the file as holding options as soon as a key is there, even if its text then proves
    // unusable and the default stays.
    const auto read = [&](const char* key) -> std::optional<std::string> {
        std::string text = store.ReadValue(key, kSettingsSection, kMissing);
        if (text == kMissing) {
            return std::nullopt;
        }
        present = true;
        return text;
    };
    // A name outside the table leaves the default source in place.
    if (const auto source = read("sound_source")) {
        for (const SourceName& name : kSourceNames) {
            if (Lower(*source) == name.text) {
                options.soundSource = name.source;
            }
        }
    }
    if (auto name = read("sound_name")) {
        options.soundName = std::move(*name);
    }
    if (const auto volume = read("volume")) {
        int percent = 0;
        if (ReadNumber(*volume, percent)) {
            // Out of range is clamped, so 150 becomes 100 and -5 becomes 0, whereas a text that is
            // no number, or too large for an int, keeps the default.
            options.volumePercent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
        }
    }
    // Unlike the other parsed options, a present key always replaces the default: if no name in it
    // is known, no day is left.
    if (const auto days = read("chime_days")) {
        options.days = ParseDays(*days);
    }
    // A flag is on at "1" and off at "0"; anything else keeps its default.
    const auto readFlag = [&](const char* key, bool& flag) {
        if (const auto text = read(key)) {
            const std::string value = Lower(*text);
            flag = value == "1" ? true : value == "0" ? false : flag;
        }
    };
    readFlag("quiet_when_locked", options.quietWhenLocked);
    readFlag("quiet_in_do_not_disturb", options.quietInDoNotDisturb);
    readFlag("quiet_in_full_screen", options.quietInFullScreen);
    readFlag("keep_record", options.keepRecord);
    readFlag("next_chime_beside_icon", options.nextChimeBesideIcon);
    if (const auto until = read("paused_until")) {
        std::int64_t seconds = 0;
        // Zero and negative times count as no usable value and keep the default.
        if (ReadNumber(*until, seconds) && seconds > 0) {
            options.pausedUntil = seconds;
        }
    }
    return present;
}

// Starts from the first table entry so that a source without a name still gets a text that
// LoadOptions can read.
std::vector<OptionText> OptionTexts(const ChimeOptions& options) {
    const char* source = kSourceNames[0].text;
    for (const SourceName& name : kSourceNames) {
        if (name.source == options.soundSource) {
            source = name.text;
        }
    }
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    return {
        {"sound_source", source},
        {"sound_name", options.soundName},
        {"volume", std::to_string(options.volumePercent)},
        {"chime_days", DaysText(options.days)},
        {"quiet_when_locked", flag(options.quietWhenLocked)},
        {"quiet_in_do_not_disturb", flag(options.quietInDoNotDisturb)},
        {"quiet_in_full_screen", flag(options.quietInFullScreen)},
        {"keep_record", flag(options.keepRecord)},
        {"paused_until", std::to_string(options.pausedUntil)},
        {"next_chime_beside_icon", flag(options.nextChimeBesideIcon)},
    };
}

}  // namespace velmora
