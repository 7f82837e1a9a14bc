#pragma once
#include <string>

#include "core/ChimeEvent.h"
#include "core/ChimePorts.h"

namespace velmora {

// The first line of a new chimes.csv, with its line end.
inline constexpr const char* kChimeRecordHeader = "time,what happened,why\n";

// One line of chimes.csv for `event`, which happened at the local time `local`,
// with its line end: the time in ISO 8601 with its UTC offset, what happened,
// and why it passed silently (empty otherwise), for example
//   2026-12-17T14:47:03+01:00,passed silently,screen locked
// The words are the file's own and not translated, so that a spreadsheet or a
// script reads every record alike.
std::string ChimeRecordLine(const ChimeEvent& event, const LocalClockTime& local);

}  // namespace velmora
