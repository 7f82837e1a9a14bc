/*
 * Formats one chime event and its local time as a comma-separated line of three fields. The two
 * helpers turn enum values into fixed words, none of which holds a comma or a quote, so the fields
 * are joined without CSV quoting.
 */
#include "record/ChimeRecordLine.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

const char* OutcomeText(ChimeEvent::Outcome outcome) {
    switch (outcome) {
        case ChimeEvent::Outcome::SoundAndBalloon:
            return "sound and balloon";
        case ChimeEvent::Outcome::SoundOnly:
            return "sound only";
        case ChimeEvent::Outcome::BalloonOnly:
            return "balloon only";
        case ChimeEvent::Outcome::Neither:
            return "neither";
        case ChimeEvent::Outcome::PassedSilently:
            return "passed silently";
    }
    return "";
}

const char* ReasonText(QuietReason reason) {
    switch (reason) {
        case QuietReason::None:
            return "";
        case QuietReason::ScreenLocked:
            return "screen locked";
        case QuietReason::DoNotDisturb:
            return "do not disturb";
        case QuietReason::FullScreen:
            return "full screen";
    }
    return "";
}

}  // namespace

std::string ChimeRecordLine(const ChimeEvent& event, const LocalClockTime& local) {
    // ISO 8601 offsets are whole minutes; a zone's odd seconds (old local mean
    // times) are dropped, and an offset of no whole minute is +00:00.
    const int offsetMinutes = std::abs(local.utcOffsetSeconds) / 60;
    // The sign is worked out apart from the hours because whole hours alone would lose it: -1800
    // seconds gives 30 minutes and prints -00:30, while -30 seconds gives 0 minutes and prints
    // +00:00.
    const char sign = local.utcOffsetSeconds < 0 && offsetMinutes > 0 ? '-' : '+';
    char time[64];
    std::snprintf(time, sizeof time, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.year, local.month, local.day,
                  local.hour, local.minute, local.second, sign, offsetMinutes / 60, offsetMinutes % 60);
    const bool silent = event.outcome == ChimeEvent::Outcome::PassedSilently;
    std::string line = time;
    line += ',';
    line += OutcomeText(event.outcome);
    line += ',';
    // The reason counts only for a silent pass; otherwise the field stays empty, but its comma is
    // already written.
    line += silent ? ReasonText(event.reason) : "";
    line += '\n';
    return line;
}

}  // namespace velmora
