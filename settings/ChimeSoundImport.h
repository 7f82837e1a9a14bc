#pragma once
#include <cstddef>
#include <string>

namespace velmora {

// The settings folder's chime sound: the file a user picks is copied there under this name.
inline constexpr const char* kChimeSoundFileName = "Chime_Sound";

// A larger file is no chime; copying it would only fill the settings folder.
inline constexpr std::size_t kMaxChimeSoundSize = std::size_t{16} << 20;

enum class ChimeSoundImport {
    Imported,         // the folder's Chime_Sound is now a copy of the file
    Unreadable,       // the file is missing, or cannot be opened or read
    NotRegularFile,   // a folder, a device, a FIFO or a socket (reached through links, too)
    Empty,            // the file has no bytes
    TooLarge,         // more than kMaxChimeSoundSize bytes
    NotWritten,       // the settings folder could not take the copy (no permission,
                      // disk full, a folder named Chime_Sound in the way)
};

// Copies sourceFile (symbolic links followed) into settingsFolder as Chime_Sound,
// atomically: the bytes go to a new temporary file of that folder, are flushed to
// the disk, and the temporary is renamed over Chime_Sound. The copy has the
// permission bits 0644. When anything fails, the old Chime_Sound stays as it was
// and no temporary is left behind.
ChimeSoundImport ImportChimeSound(const std::string& sourceFile, const std::string& settingsFolder);

}  // namespace velmora
