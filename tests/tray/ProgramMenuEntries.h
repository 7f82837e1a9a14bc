#pragma once
#include <string>
#include <vector>

#include "res/ResourceIds.h"
#include "tray/TrayMenu.h"

namespace velmora::test {

// The program's own tray menu entries as it appends them after the six: a
// line of information, the Pause submenu (or Resume while paused) and Options.
inline std::vector<TrayMenuItem> ProgramEntries(const std::string& info, bool paused) {
    std::vector<TrayMenuItem> items{
        {},
        {res::ID_NEXT_CHIME_INFO, info, false},
    };
    if (paused) {
        items.emplace_back(res::ID_RESUME, "Resume");
    } else {
        items.push_back(TrayMenuItem::Submenu("Pause", {{res::ID_PAUSE_15, "15 minutes"},
                                                        {res::ID_PAUSE_30, "30 minutes"},
                                                        {res::ID_PAUSE_60, "1 hour"},
                                                        {res::ID_PAUSE_120, "2 hours"},
                                                        {res::ID_PAUSE_UNTIL_NEXT_PERIOD, "Until the next period"}}));
    }
    items.emplace_back(res::ID_OPTIONS, "Options...");
    return items;
}

}  // namespace velmora::test
