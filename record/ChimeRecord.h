#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/ChimeEvent.h"
#include "core/ChimePorts.h"

namespace velmora {

// The record of chimes: each chime and each silent pass appended as one line
// to a CSV file (chimes.csv in the settings folder), on a thread of its own so
// that the caller never waits for the disk.
//
// - A new (or empty) file begins with the header line; an existing one is
//   continued.
// - The file never grows past `limitBytes`: before a line would make it
//   larger, it is renamed to "<path>.1" (replacing the one before) and a new
//   file is begun.
// - A line that cannot be written (no such folder, no permission, a full
//   disk) is dropped and counted; a line is written whole or not at all.
//   Nothing is ever reported to the caller: a record must not disturb the
//   timer. Failures() and LastError() tell what went wrong, when asked.
class ChimeRecord {
public:
    static constexpr std::uintmax_t kLimitBytes = std::uintmax_t{1} << 20;

    // `localTime` must outlive the record; it is used on the caller's thread only.
    ChimeRecord(std::string path, const ILocalTime& localTime, std::uintmax_t limitBytes = kLimitBytes);
    // Stops taking lines. Lines still pending are written by the thread on its
    // own, without waiting for them here; WaitUntilWritten first to be sure.
    ~ChimeRecord();
    ChimeRecord(const ChimeRecord&) = delete;
    ChimeRecord& operator=(const ChimeRecord&) = delete;

    // Queues the event's line; never blocks on the file.
    void Append(const ChimeEvent& event);

    // Waits up to `patience` until every line appended so far is written (or
    // dropped); true when it is.
    bool WaitUntilWritten(std::chrono::milliseconds patience);

    // Lines dropped because they could not be written, so far.
    std::size_t Failures() const;
    // The errno of the last failure; 0 when none failed yet.
    int LastError() const;

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);

    const ILocalTime& m_localTime;
    std::shared_ptr<Shared> m_shared;
};

}  // namespace velmora
