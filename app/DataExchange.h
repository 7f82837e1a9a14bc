#pragma once
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velmora {

// The three ways a setting meets its control. save == true copies the control
// into the setting, save == false the setting into the control.

// Edit box: the whole text back; the text is replaced only when it differs.
void DDX_Text(bool save, QLineEdit& edit, std::string& value);

// Check box: 1 when ticked, else 0 back. Shown: 1 (and 2, which a two-state box
// shows as ticked) ticks, 0 clears; any other value is first reset to 0.
void DDX_Check(bool save, QCheckBox& box, int& value);

// Drop-down list: the selected item's text back, or "" without a selection.
// Shown: the first item that begins with the text, ignoring letter case,
// becomes the selection; when none does, the selection stays as it was.
void DDX_CBString(bool save, QComboBox& list, std::string& value);

}  // namespace velmora
