#pragma once
#include <filesystem>
#include <span>
#include <string_view>

namespace velmora {

// The program's own bells: short sounds that res/generators/bell_sounds.cpp
// synthesises at build time and installation puts in share/velmora-timer/sounds.
struct OwnBell {
    const char* name;   // the file's name without ".wav", and the name the options keep
    const char* label;  // English; translate with QCoreApplication::translate(kOwnBellsContext, label)
};

inline constexpr const char* kOwnBellsContext = "OwnBells";

// The bells, in the order they are offered.
std::span<const OwnBell> OwnBells();

// The bell of that name, or null.
const OwnBell* FindOwnBell(std::string_view name);

// The folder of the bells that belong to a program in programFolder: the same
// place relative to it as where installation puts the two. The build tree puts
// its bells there too, for its own program.
std::filesystem::path OwnBellsFolder(const std::filesystem::path& programFolder);

// The bell's file in bellsFolder; empty for a name that is no bell of ours.
std::filesystem::path OwnBellFile(const std::filesystem::path& bellsFolder, std::string_view name);

}  // namespace velmora
