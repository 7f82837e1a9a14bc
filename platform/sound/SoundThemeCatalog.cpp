/*
 * Finds the sound files that a desktop sound theme offers for a fixed list of names.
 * ChimeSoundsOfTheme first expands the theme name into a chain of themes by reading their
 * index.theme files, then searches that chain for each name and keeps the first file found. The
 * data folders come from the caller, and their order decides which copy of an index or a sound
 * wins. Results are not cached, so each call looks at the disk again.
 */
#include "platform/sound/SoundThemeCatalog.h"

#include <gio/gio.h>
#include <glib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIndexGroup = "Sound Theme";
constexpr const char* kFallbackTheme = "freedesktop";
constexpr const char* kOutputProfile = "stereo";
// Tried in this order within one folder, so bell.oga wins over a bell.wav beside it.
constexpr std::string_view kExtensions[] = {".oga", ".ogg", ".wav"};

struct FreeKeyFile {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
struct FreeStrv {
    void operator()(gchar** list) const { g_strfreev(list); }
};
struct FreeString {
    void operator()(gchar* text) const { g_free(text); }
};
using StringList = std::unique_ptr<gchar*, FreeStrv>;
using String = std::unique_ptr<gchar, FreeString>;

// What a theme's index.theme says: the folders of the stereo profile, and the
// themes it inherits.
struct ThemeIndex {
    std::vector<std::string> folders;
    std::vector<std::string> inherits;
};

// A null list, as GLib returns for a missing key, gives an empty vector, and blank items are
// dropped: "a, ,b" becomes "a" and "b".
std::vector<std::string> Strings(const StringList& list) {
    std::vector<std::string> strings;
    for (gchar** item = list.get(); item != nullptr && *item != nullptr; ++item) {
        g_strstrip(*item);  // "a, b"
        if (**item != '\0') {
            strings.emplace_back(*item);
        }
    }
    return strings;
}

bool IsFile(const fs::path& path) {
    // With the error_code overload, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The index of the first data folder that has one; a theme without any plays
// from its "stereo" folder and inherits nothing.
ThemeIndex ReadThemeIndex(const std::vector<fs::path>& dataFolders, const std::string& theme) {
    ThemeIndex index;
    for (const fs::path& folder : dataFolders) {
        const fs::path indexFile = folder / "sounds" / theme / "index.theme";
        if (!IsFile(indexFile)) {
            continue;
        }
        const std::unique_ptr<GKeyFile, FreeKeyFile> keys(g_key_file_new());
        g_key_file_set_list_separator(keys.get(), ',');  // the theme files' lists are comma-separated
        // An index that does not parse is passed over, so a later data folder can still supply
        // one.
        if (!g_key_file_load_from_file(keys.get(), indexFile.c_str(), G_KEY_FILE_NONE, nullptr)) {
            continue;
        }
        const StringList folders(g_key_file_get_string_list(keys.get(), kIndexGroup, "Directories", nullptr, nullptr));
        for (const std::string& name : Strings(folders)) {
            // Each entry of Directories is also the name of a group in the same file, and that
            // group holds the folder's profile.
            const String profile(g_key_file_get_string(keys.get(), name.c_str(), "OutputProfile", nullptr));
            if (profile && std::string_view(profile.get()) == kOutputProfile) {
                index.folders.push_back(name);
            }
        }
        const StringList inherits(g_key_file_get_string_list(keys.get(), kIndexGroup, "Inherits", nullptr, nullptr));
        index.inherits = Strings(inherits);
        break;
    }
    // Also reached when an index was read but names no stereo folder; the themes it inherits are
    // kept then.
    if (index.folders.empty()) {
        index.folders.emplace_back(kOutputProfile);
    }
    return index;
}

// A theme name is one folder's name: nothing that climbs out of sounds/.
bool UsableThemeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

struct Theme {
    std::string name;
    std::vector<std::string> folders;
};

// The theme, the themes it inherits (depth first, each once) and the fallback theme.
std::vector<Theme> ThemeChain(const std::vector<fs::path>& dataFolders, const std::string& themeName) {
    std::vector<Theme> chain;
    const auto visit = [&](const auto& self, const std::string& name) -> void {
        // Names from Inherits come through here too. Skipping those already in the chain ends a
        // cycle, such as A inheriting B and B inheriting A.
        if (!UsableThemeName(name) ||
            std::any_of(chain.begin(), chain.end(), [&](const Theme& theme) { return theme.name == name; })) {
            return;
        }
        ThemeIndex index = ReadThemeIndex(dataFolders, name);
        // The theme must be added before its parents are visited: this puts it ahead of them in
        // the search and lets the duplicate check above see it.
        chain.push_back({name, std::move(index.folders)});
        for (const std::string& parent : index.inherits) {
            self(self, parent);
        }
    };
    visit(visit, themeName);
    // Adds nothing when the theme already inherits the fallback, which then keeps its earlier
    // place in the chain.
    visit(visit, kFallbackTheme);
    return chain;
}

std::optional<fs::path> FindSound(const std::vector<fs::path>& dataFolders, const Theme& theme,
                                  const std::string& soundName) {
    // The data folder outranks the profile folder, and that outranks the extension: a bell.wav in
    // the first data folder beats a bell.oga in the second.
    for (const fs::path& dataFolder : dataFolders) {
        for (const std::string& folder : theme.folders) {
            const fs::path base = dataFolder / "sounds" / theme.name / folder;
            for (const std::string_view extension : kExtensions) {
                fs::path file = base / (soundName + std::string(extension));
                if (IsFile(file)) {
                    return file;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

const std::vector<std::string>& ChimeLikeSoundNames() {
    static const std::vector<std::string> names{
        "bell",
        "complete",
        "message",
        "message-new-instant",
        "alarm-clock-elapsed",
        "dialog-information",
        "service-login",
        "window-attention",
    };
    return names;
}

std::vector<ThemeSound> ChimeSoundsOfTheme(const std::vector<fs::path>& dataFolders,
                                           const std::string& themeName) {
    const std::vector<Theme> chain = ThemeChain(dataFolders, themeName);
    std::vector<ThemeSound> sounds;
    // Names form the outer loop, so the result follows their order and has at most one entry for
    // each; a name that no theme in the chain provides is left out.
    for (const std::string& name : ChimeLikeSoundNames()) {
        for (const Theme& theme : chain) {
            if (std::optional<fs::path> file = FindSound(dataFolders, theme, name)) {
                sounds.push_back({name, theme.name, std::move(*file)});
                break;
            }
        }
    }
    return sounds;
}

std::vector<fs::path> SoundDataFolders() {
    std::vector<fs::path> folders{g_get_user_data_dir()};
    // GLib owns this null-terminated list, so its strings are copied and nothing is freed.
    for (const gchar* const* folder = g_get_system_data_dirs(); *folder != nullptr; ++folder) {
        folders.emplace_back(*folder);
    }
    return folders;
}

std::string DesktopSoundThemeName() {
    std::string name = kFallbackTheme;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();  // not ours to free
    if (source == nullptr) {
        return name;
    }
    const std::unique_ptr<GSettingsSchema, decltype(&g_settings_schema_unref)> schema(
        g_settings_schema_source_lookup(source, "org.gnome.desktop.sound", TRUE), &g_settings_schema_unref);
    // Both checks must come before the settings are read, because GSettings aborts the program on
    // a missing key rather than returning an error.
    if (!schema || !g_settings_schema_has_key(schema.get(), "theme-name")) {
        return name;
    }
    // The two nulls select the default backend and the path given in the schema itself.
    const std::unique_ptr<GSettings, decltype(&g_object_unref)> settings(
        g_settings_new_full(schema.get(), nullptr, nullptr), &g_object_unref);
    const String value(g_settings_get_string(settings.get(), "theme-name"));
    // The setting becomes part of a path, so an empty name or one with a slash leaves the fallback
    // in place.
    if (value && UsableThemeName(value.get())) {
        name = value.get();
    }
    return name;
}

}  // namespace velmora
