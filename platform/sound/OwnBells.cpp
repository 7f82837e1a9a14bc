/*
 * Holds the table of built-in bells and turns a bell's name into the path of its WAV file,
 * building a path only for a name found in that table.
 */
#include "platform/sound/OwnBells.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <string>

namespace velmora {
namespace {

// The names must match the files bell_sounds writes.
constexpr std::array kBells{
    OwnBell{"bright-bell", QT_TRANSLATE_NOOP("OwnBells", "Bright bell")},
    OwnBell{"soft-bell", QT_TRANSLATE_NOOP("OwnBells", "Soft bell")},
    OwnBell{"low-gong", QT_TRANSLATE_NOOP("OwnBells", "Low gong")},
    OwnBell{"wood-block", QT_TRANSLATE_NOOP("OwnBells", "Wood block")},
};

}  // namespace

std::span<const OwnBell> OwnBells() { return kBells; }

const OwnBell* FindOwnBell(std::string_view name) {
    const auto* bell =
        std::find_if(kBells.begin(), kBells.end(), [name](const OwnBell& each) { return each.name == name; });
    // Points into the static table, so it stays valid for the whole run and nobody frees it.
    return bell == kBells.end() ? nullptr : bell;
}

std::filesystem::path OwnBellsFolder(const std::filesystem::path& programFolder) {
    // Folds ".." purely as text: the folder need not exist, and symbolic links are not followed.
    return (programFolder / VELMORA_SOUNDS_FROM_PROGRAM).lexically_normal();
}

std::filesystem::path OwnBellFile(const std::filesystem::path& bellsFolder, std::string_view name) {
    const OwnBell* bell = FindOwnBell(name);
    if (bell == nullptr) {
        return {};
    }
    return bellsFolder / (std::string(bell->name) + ".wav");
}

}  // namespace velmora
