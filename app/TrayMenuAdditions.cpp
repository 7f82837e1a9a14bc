/*
 * Builds the program's own tray menu entries and maps a chosen pause command back to its minutes.
 * Both directions read the same table, so a new fixed pause length needs just one new row there.
 */
#include "app/TrayMenuAdditions.h"

#include <QCoreApplication>
#include <array>

#include "res/ResourceIds.h"

namespace velmora {

namespace {

struct PauseEntry {
    unsigned command;
    int minutes;
    const char* label;
};
constexpr std::array kPauseEntries{
    PauseEntry{res::ID_PAUSE_15, 15, QT_TRANSLATE_NOOP("TrayMenuAdditions", "15 minutes")},
    PauseEntry{res::ID_PAUSE_30, 30, QT_TRANSLATE_NOOP("TrayMenuAdditions", "30 minutes")},
    PauseEntry{res::ID_PAUSE_60, 60, QT_TRANSLATE_NOOP("TrayMenuAdditions", "1 hour")},
    PauseEntry{res::ID_PAUSE_120, 120, QT_TRANSLATE_NOOP("TrayMenuAdditions", "2 hours")},
};

std::string Text(const char* english) {
    return QCoreApplication::translate("TrayMenuAdditions", english).toStdString();
}

}  // namespace

std::vector<TrayMenuItem> TrayMenuAdditions(const QString& outlookLine, bool paused) {
    std::vector<TrayMenuItem> pause;
    for (const PauseEntry& entry : kPauseEntries) {
        pause.emplace_back(entry.command, Text(entry.label));
    }
    // This entry has no fixed length, so it stays out of the table and PauseMinutesOf answers 0
    // for it; a caller must check for its command separately.
    pause.emplace_back(res::ID_PAUSE_UNTIL_NEXT_PERIOD, Text(QT_TRANSLATE_NOOP("TrayMenuAdditions", "Until the next period")));

    std::vector<TrayMenuItem> items;
    // A default-made item is the separator.
    items.emplace_back();
    // The false makes the line information only, not something to choose.
    items.emplace_back(res::ID_NEXT_CHIME_INFO, outlookLine.toStdString(), false);
    items.push_back(TrayMenuItem::Submenu(Text(QT_TRANSLATE_NOOP("TrayMenuAdditions", "Pause")), std::move(pause)));
    if (paused) {
        items.emplace_back(res::ID_RESUME, Text(QT_TRANSLATE_NOOP("TrayMenuAdditions", "Resume")));
    }
    items.emplace_back(res::ID_OPTIONS, Text(QT_TRANSLATE_NOOP("TrayMenuAdditions", "Options...")));
    return items;
}

int PauseMinutesOf(unsigned command) {
    for (const PauseEntry& entry : kPauseEntries) {
        if (entry.command == command) {
            return entry.minutes;
        }
    }
    // No table row has 0 minutes, so 0 clearly means "not a timed pause".
    return 0;
}

}  // namespace velmora
