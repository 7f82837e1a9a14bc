#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "settings/SaveOutcome.h"

namespace velmora {

// One key and the value to give it.
struct IniEntry {
    std::string_view key;
    std::string_view value;
};

// How a write waits for the file's lock while another process holds it.
enum class LockWait {
    Briefly,    // about two seconds, then the write is given up
    UntilFree,  // as long as it takes (for a writer on a thread of its own)
};

// Reads and writes single values of one INI file. It keeps nothing but the
// path: every call is a complete access to the file, so changes made by hand or
// by another process between two calls are seen by the next one. A relative
// path is resolved against the working directory at the time of each call.
//
// A write is atomic (a temporary file in the same folder renamed over the old
// one; permission bits kept; a symbolic link keeps pointing where it pointed
// and its target is written) and happens under an advisory lock on
// "<file>.lock" beside the file, so two processes saving at once lose nothing.
// A write that cannot take that lock within about two seconds (another
// process holds it, stopped or hung) gives up and returns zero.
class CIniStore {
public:
    // Values longer than this many bytes are cut on read.
    static constexpr std::size_t kMaxValueLength = 254;

    void SetFileName(std::string path);

    // The value of the key in the section (the first of each when the file
    // holds duplicates), ending at its line's first CR or NUL byte (so that
    // whatever is read can be written back) and cut to kMaxValueLength bytes;
    // the default value when the file, the section or the key is missing or
    // the file cannot be read. Never creates anything, never waits for a
    // writer (a FIFO at the path gives the default), never throws: a file
    // larger than 16 MiB (kMaxWholeFileSize) gives the default too.
    std::string ReadValue(std::string_view key, std::string_view section,
                          std::string_view defaultValue) const noexcept;

    // Sets the key in the section to the value; nonzero when the value is in
    // the file afterwards. Zero, with the file untouched and nothing left
    // behind, when the file or its folder cannot be written, when something
    // other than a file stands at the path, or when the format cannot hold the
    // entry (see IsStorableIniEntry: a CR, LF or NUL anywhere, a key with '=',
    // a section with ']'), so that a value can never forge another key. Zero
    // too, the file untouched, when it is larger than 16 MiB or
    // when memory runs short. Never throws.
    int WriteValue(std::string_view value, std::string_view key, std::string_view section) noexcept;

    // Sets several keys of the section at once: one lock, one read and at most
    // one replacement of the file (none when it holds every value already), so
    // a reader sees all of them changed or none. An entry the format cannot
    // hold is left out and the others are written (ValueNotStorable). Any
    // other outcome but Saved leaves the file as it was. When given,
    // `stillWanted` is asked once the lock is held; false calls the write off
    // (CalledOff). Never throws.
    SaveOutcome WriteValues(std::span<const IniEntry> entries, std::string_view section, LockWait wait,
                            const std::function<bool()>& stillWanted = nullptr) const noexcept;

    std::string m_strFileName;

private:
    SaveOutcome Write(std::span<const IniEntry> entries, std::string_view section, LockWait wait,
                      const std::function<bool()>& stillWanted) const;
};

}  // namespace velmora
