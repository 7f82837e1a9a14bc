/*
 * Holds the program's two dialogs as constant tables and looks them up by number. Each template
 * points at an array of controls, and each drop-down list in turn at an array of items. These are
 * views, not copies, so the arrays live at namespace scope and stay valid for the whole run. A
 * caller first gets a template from FindDialogTemplate, then builds the dialog from its controls
 * or asks FindControl for a single one.
 */
#include <array>
#include <string_view>

#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"
#include "res/TranslatableText.h"

namespace velmora::res {

namespace {

using K = ControlKind;

constexpr std::string_view kShellFont = "MS Shell Dlg";

// Both minute lists share these texts. They step by five and keep two digits, so a value selected
// by its text has to be spelled the same way, "05" and not "5".
constexpr std::array<std::string_view, 12> kMinuteItems{
    "00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"};
// Hours of a 12-hour clock without a leading zero; the PM check box beside each list tells the two
// halves of the day apart.
constexpr std::array<std::string_view, 12> kHourItems{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

constexpr unsigned kEditStyle = kBorder | kAutoHScroll | kTabStop;
constexpr unsigned kListStyle = kVScroll | kTabStop;

// The captions and the controls' words are marked for translation, one context
// per dialog (the template's textContext). The name with the version, the
// countdown's placeholder "<>" and the lists' numbers are shown as they are.
constexpr std::array kAboutControls{
    ControlTemplate{kNoControlId, K::Icon, "", 11, 17, 21, 20, kNoStyle, IDR_MAINFRAME, {}},
    ControlTemplate{kNoControlId, K::Label, "Velmora Timer 1.0", 38, 15, 119, 8, kNoStyle, 0, {}},
    ControlTemplate{IDOK, K::DefaultPushButton, VELMORA_TR_NOOP("AboutBox", "OK"), 339, 14, 50, 16, kTabStop, 0, {}},
    ControlTemplate{kNoControlId, K::Bitmap, "", 15, 42, 367, 340, kNoStyle, IDB_HELP, {}},
};

// The order here is the tab order, so moving an entry changes how the Tab key travels, even though
// the positions stay the same. The lists and their PM boxes sit inside the lower frame, whose
// right edge is 7 + 109 = 116; the PM boxes end at 89 + 25 = 114, which leaves 2 units to spare.
constexpr std::array kTimerControls{
    ControlTemplate{IDC_MIN_MINUTES, K::Edit, "", 86, 38, 26, 14, kEditStyle, 0, {}},
    ControlTemplate{IDC_MAX_MINUTES, K::Edit, "", 86, 54, 26, 14, kEditStyle, 0, {}},
    ControlTemplate{IDC_CHIME_SOUND, K::CheckBox, VELMORA_TR_NOOP("TimerDialog", "Enable Chime Sounds"),
                    7, 131, 84, 10, kTabStop, 0, {}},
    ControlTemplate{kNoControlId, K::Label, VELMORA_TR_NOOP("TimerDialog", "Minimum Time(Min):"),
                    22, 40, 63, 8, kNoStyle, 0, {}},
    ControlTemplate{kNoControlId, K::Label, VELMORA_TR_NOOP("TimerDialog", "Maximum Time(Min):"),
                    20, 55, 66, 8, kNoStyle, 0, {}},
    ControlTemplate{IDC_NEXT_CHIME, K::Label, "<>", 48, 153, 76, 8, kNoStyle, 0, {}},
    ControlTemplate{IDC_NEXT_CHIME_LABEL, K::Label, VELMORA_TR_NOOP("TimerDialog", "Next Chime"),
                    9, 153, 38, 8, kNoStyle, 0, {}},
    ControlTemplate{kNoControlId, K::Label, VELMORA_TR_NOOP("TimerDialog", "Start:"), 11, 99, 20, 8, kNoStyle, 0, {}},
    ControlTemplate{kNoControlId, K::Label, VELMORA_TR_NOOP("TimerDialog", "Chime Only During This Period"),
                    15, 78, 98, 11, kNoStyle, 0, {}},
    ControlTemplate{kNoControlId, K::Label, VELMORA_TR_NOOP("TimerDialog", "Hour"), 34, 88, 15, 8, kNoStyle, 0, {}},
    ControlTemplate{kNoControlId, K::Label, VELMORA_TR_NOOP("TimerDialog", "Min"), 64, 88, 16, 8, kNoStyle, 0, {}},
    ControlTemplate{kNoControlId, K::Label, VELMORA_TR_NOOP("TimerDialog", "End:"), 15, 112, 16, 8, kNoStyle, 0, {}},
    ControlTemplate{kNoControlId, K::Frame, "", 7, 76, 109, 52, kNoStyle, 0, {}},
    ControlTemplate{kNoControlId, K::Frame, "", 7, 7, 110, 64, kNoStyle, 0, {}},
    ControlTemplate{kNoControlId, K::Label,
                    VELMORA_TR_NOOP("TimerDialog",
                                    "Chime at a random interval between the Minimum and Maximum minutes below"),
                    23, 8, 87, 26, kWordWrap, 0, {}},
    ControlTemplate{IDC_START_PM, K::CheckBox, VELMORA_TR_NOOP("TimerDialog", "PM"), 89, 101, 25, 10, kTabStop, 0, {}},
    ControlTemplate{IDC_START_MINUTE, K::DropDownList, "", 60, 98, 26, 119, kListStyle, 0, kMinuteItems},
    ControlTemplate{IDC_END_MINUTE, K::DropDownList, "", 60, 112, 26, 119, kListStyle, 0, kMinuteItems},
    ControlTemplate{IDC_END_HOUR, K::DropDownList, "", 32, 112, 26, 119, kListStyle, 0, kHourItems},
    ControlTemplate{IDC_START_HOUR, K::DropDownList, "", 32, 98, 26, 119, kListStyle, 0, kHourItems},
    ControlTemplate{IDC_END_PM, K::CheckBox, VELMORA_TR_NOOP("TimerDialog", "PM"), 89, 114, 25, 10, kTabStop, 0, {}},
    ControlTemplate{IDC_CHIME_POPUP, K::CheckBox, VELMORA_TR_NOOP("TimerDialog", "Show Chime Popup"),
                    7, 141, 77, 10, kTabStop, 0, {}},
    ControlTemplate{IDC_HELP_BUTTON, K::PushButton, VELMORA_TR_NOOP("TimerDialog", "Help"),
                    100, 142, 21, 10, kTabStop, 0, {}},
};

// VELMORA_TR_NOOP drops its context and keeps only the text, so the last field must repeat the
// context used in the caption and the controls, or lookups under it would miss their catalog
// entries.
constexpr DialogTemplate kAboutBox{
    IDD_ABOUTBOX, VELMORA_TR_NOOP("AboutBox", "About Velmora Timer"), 407, 398,
    kPopup | kCaption | kSysMenu | kModalFrame,
    kShellFont, 8, kAboutControls, "AboutBox"};

constexpr DialogTemplate kTimerDialog{
    IDD_TIMER_DIALOG, VELMORA_TR_NOOP("TimerDialog", "Velmora Timer"), 128, 169,
    kPopup | kVisible | kCaption | kSysMenu | kMinimizeBox | kMaximizeBox | kModalFrame | kAppWindow,
    kShellFont, 8, kTimerControls, "TimerDialog"};

}  // namespace

const ControlTemplate* DialogTemplate::FindControl(unsigned controlId) const {
    // Several labels, frames and pictures share kNoControlId, so a search for it would return
    // whichever comes first, such as the icon in the About box.
    if (controlId == kNoControlId) {
        return nullptr;
    }
    for (const ControlTemplate& control : controls) {
        if (control.id == controlId) {
            return &control;
        }
    }
    return nullptr;
}

// The result points at a constant in this file: callers share it and must not delete it. A new
// template needs its own case here, or its number yields nullptr.
const DialogTemplate* FindDialogTemplate(unsigned id) {
    switch (id) {
        case IDD_ABOUTBOX: return &kAboutBox;
        case IDD_TIMER_DIALOG: return &kTimerDialog;
        default: return nullptr;
    }
}

}  // namespace velmora::res
