#pragma once
#include <span>
#include <string_view>

namespace velmora::res {

// What a control of a dialog template is.
enum class ControlKind {
    Edit,           // single-line edit box
    CheckBox,       // automatic check box
    Label,          // static text, left-aligned
    Icon,           // static picture showing an icon resource
    Bitmap,         // static picture showing a bitmap resource at its own size
    Frame,          // rectangle outline
    DropDownList,   // drop-down list without an edit part
    PushButton,
    DefaultPushButton,
};

// Style bits of a control; combine with |.
enum ControlStyle : unsigned {
    kNoStyle = 0,
    kTabStop = 1U << 0,      // takes the focus with the Tab key
    kBorder = 1U << 1,
    kAutoHScroll = 1U << 2,  // the text scrolls sideways instead of stopping at the edge
    kWordWrap = 1U << 3,     // the text wraps onto further lines
    kVScroll = 1U << 4,      // the opened list has a vertical scroll bar
};

// Style bits of a dialog window; combine with |.
enum DialogStyle : unsigned {
    kPopup = 1U << 0,
    kVisible = 1U << 1,
    kCaption = 1U << 2,
    kSysMenu = 1U << 3,       // window menu and close box
    kMinimizeBox = 1U << 4,
    kMaximizeBox = 1U << 5,
    kModalFrame = 1U << 6,
    kAppWindow = 1U << 7,     // has a button on the taskbar
};

// Controls without a number of their own carry this id.
inline constexpr unsigned kNoControlId = 0;

// One control; position and size are in dialog units. For a list, h is the height
// with the list opened. imageId names the icon or bitmap of a picture control;
// items are a list's initial items in the order they are added.
struct ControlTemplate {
    unsigned id = kNoControlId;
    ControlKind kind = ControlKind::Label;
    std::string_view text;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    unsigned style = kNoStyle;
    unsigned imageId = 0;
    std::span<const std::string_view> items;
};

// A dialog template: caption, size in dialog units, font, and its controls in
// template order, which is also the tab order. The caption and the controls'
// texts are English, marked for the translators' catalogs under textContext;
// a list's items are shown as they are.
struct DialogTemplate {
    unsigned id = 0;
    std::string_view caption;
    int w = 0;
    int h = 0;
    unsigned style = 0;
    std::string_view fontName;
    int fontPoints = 0;
    std::span<const ControlTemplate> controls;
    const char* textContext = "";

    // The control with this id, or nullptr.
    const ControlTemplate* FindControl(unsigned controlId) const;
};

// The dialog template with this number, or nullptr when there is none.
const DialogTemplate* FindDialogTemplate(unsigned id);

}  // namespace velmora::res
