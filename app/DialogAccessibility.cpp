/*
 * Gives the widgets of a built dialog their accessible names, descriptions and label buddies,
 * taken from two constant tables keyed by dialog and control id. BuildDialog installs the
 * interface factories before it makes a widget and has the dialog described once the widgets are
 * placed. The template supplies kinds, English texts and positions, and DialogControls supplies
 * the matching widgets. The window's own name is different: it is composed again on each call from
 * the labels' current texts.
 */
#include "app/DialogAccessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <string_view>

#include "app/AccessibleDropDownList.h"
#include "app/AccessibleEditField.h"
#include "app/AccessiblePictureOfText.h"
#include "app/HelpPageText.h"
#include "res/ResourceIds.h"

namespace velmora {

namespace {

// A control of a dialog as a screen reader presents it. `label` is the template
// text of the label that is its buddy; name and description are set when given
// (texts for the translation context "DialogAccessibility").
struct Described {
    unsigned dialogId;
    unsigned controlId;
    // Compared with the template's text character for character, colon included; empty when no
    // label is to become the buddy.
    std::string_view label;
    // nullptr leaves the widget's accessible name as it is; the same goes for a null description.
    const char* name;
    const char* description;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it in English here. A
// new row needs the mark, or its text will not be collected for translation.
constexpr Described kDescribed[] = {
    {res::IDD_TIMER_DIALOG, res::IDC_MIN_MINUTES, "Minimum Time(Min):",
     QT_TRANSLATE_NOOP("DialogAccessibility", "Minimum Time(Min)"), nullptr},
    {res::IDD_TIMER_DIALOG, res::IDC_MAX_MINUTES, "Maximum Time(Min):",
     QT_TRANSLATE_NOOP("DialogAccessibility", "Maximum Time(Min)"), nullptr},
    {res::IDD_TIMER_DIALOG, res::IDC_START_HOUR, "", QT_TRANSLATE_NOOP("DialogAccessibility", "Start hour"), nullptr},
    {res::IDD_TIMER_DIALOG, res::IDC_START_MINUTE, "", QT_TRANSLATE_NOOP("DialogAccessibility", "Start minute"),
     nullptr},
    {res::IDD_TIMER_DIALOG, res::IDC_END_HOUR, "", QT_TRANSLATE_NOOP("DialogAccessibility", "End hour"), nullptr},
    {res::IDD_TIMER_DIALOG, res::IDC_END_MINUTE, "", QT_TRANSLATE_NOOP("DialogAccessibility", "End minute"), nullptr},
    {res::IDD_TIMER_DIALOG, res::IDC_START_PM, "", QT_TRANSLATE_NOOP("DialogAccessibility", "Start PM"),
     QT_TRANSLATE_NOOP("DialogAccessibility", "The start hour is in the afternoon")},
    {res::IDD_TIMER_DIALOG, res::IDC_END_PM, "", QT_TRANSLATE_NOOP("DialogAccessibility", "End PM"),
     QT_TRANSLATE_NOOP("DialogAccessibility", "The end hour is in the afternoon")},
    {res::IDD_TIMER_DIALOG, res::IDC_NEXT_CHIME, "Next Chime", nullptr,
     QT_TRANSLATE_NOOP("DialogAccessibility", "Time to the next chime")},
    {res::IDD_TIMER_DIALOG, res::IDC_HELP_BUTTON, "", nullptr,
     QT_TRANSLATE_NOOP("DialogAccessibility", "How Velmora Timer works")},
    {res::IDD_ABOUTBOX, res::IDOK, "", nullptr, QT_TRANSLATE_NOOP("DialogAccessibility", "Closes this window")},
};

// A frame is named by what it holds: the frame around this control has this name.
struct FrameName {
    unsigned dialogId;
    unsigned heldControlId;
    const char* name;
};

constexpr FrameName kFrameNames[] = {
    {res::IDD_TIMER_DIALOG, res::IDC_MIN_MINUTES, QT_TRANSLATE_NOOP("DialogAccessibility", "Chime interval")},
    {res::IDD_TIMER_DIALOG, res::IDC_START_HOUR, QT_TRANSLATE_NOOP("DialogAccessibility", "Chime period")},
};

// The lookup happens when a dialog is described, so a translator installed later does not change
// names already set.
QString Translated(const char* text) { return QCoreApplication::translate("DialogAccessibility", text); }

// Each control of this kind in the template, with its widget.
template <class Visit>
void ForEachOfKind(const res::DialogTemplate& dialogTemplate, const DialogControls& controls,
                   res::ControlKind kind, Visit visit) {
    // Template controls and widgets are paired by index, which holds because BuildDialog adds one
    // widget for each template control in the same order. This also reaches controls without an
    // id, which cannot be looked up by one. The second bound stops the walk if there are fewer
    // widgets.
    for (std::size_t i = 0; i < dialogTemplate.controls.size() && i < controls.InOrder().size(); ++i) {
        if (dialogTemplate.controls[i].kind == kind) {
            visit(dialogTemplate.controls[i], *controls.InOrder()[i]);
        }
    }
}

// The label control of the template with this text, or nullptr.
QLabel* LabelWithText(const res::DialogTemplate& dialogTemplate, const DialogControls& controls,
                      std::string_view text) {
    QLabel* found = nullptr;
    ForEachOfKind(dialogTemplate, controls, res::ControlKind::Label,
                  [&](const res::ControlTemplate& control, QWidget& widget) {
                      // The match is on the template's English text, not on the widget's
                      // translated text, so it works in any language. The first match wins.
                      if (found == nullptr && control.text == text) {
                          found = qobject_cast<QLabel*>(&widget);
                      }
                  });
    return found;
}

// Whether the control starts inside the frame (a list's height is its opened height).
bool Holds(const res::ControlTemplate& frame, const res::ControlTemplate& control) {
    // Only the control's top left corner counts, and the far edges are outside: a frame at x 10
    // with width 100 holds x from 10 to 109, but not 110.
    return control.x >= frame.x && control.x < frame.x + frame.w && control.y >= frame.y &&
           control.y < frame.y + frame.h;
}

}  // namespace

void InstallAccessibleInterfaces() {
    // The static's initialiser runs on the first call only, so building further dialogs does not
    // install the factories again.
    static const bool installed = [] {
        QAccessible::installFactory(&NamedDropDownListFactory);
        QAccessible::installFactory(&EditFieldFactory);
        QAccessible::installFactory(&PictureOfTextFactory);
        return true;
    }();
    (void)installed;
}

void DescribeForScreenReaders(const res::DialogTemplate& dialogTemplate, const DialogControls& controls) {
    for (const Described& described : kDescribed) {
        QWidget* control = controls.Get<QWidget>(described.controlId);
        // Both tests are needed: the tables cover more than one dialog, and an id found in this
        // dialog may belong to a row meant for another.
        if (described.dialogId != dialogTemplate.id || control == nullptr) {
            continue;
        }
        if (!described.label.empty()) {
            if (QLabel* label = LabelWithText(dialogTemplate, controls, described.label)) {
                label->setBuddy(control);
            }
        }
        if (described.name != nullptr) {
            control->setAccessibleName(Translated(described.name));
        }
        if (described.description != nullptr) {
            control->setAccessibleDescription(Translated(described.description));
        }
        // A list gets this only through its row in kDescribed; one without a row is passed over.
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            AnnounceCurrentItem(*list);
        }
    }
    for (const FrameName& frameName : kFrameNames) {
        // The held control is looked up in the template rather than among the widgets, because its
        // position is compared with the frame's in dialog units.
        const res::ControlTemplate* held = dialogTemplate.FindControl(frameName.heldControlId);
        if (frameName.dialogId != dialogTemplate.id || held == nullptr) {
            continue;
        }
        ForEachOfKind(dialogTemplate, controls, res::ControlKind::Frame,
                      [&](const res::ControlTemplate& frame, QWidget& widget) {
                          // If frames overlap, each one around the control takes the name, and a
                          // later row in kFrameNames replaces an earlier one's.
                          if (Holds(frame, *held)) {
                              widget.setAccessibleName(Translated(frameName.name));
                          }
                      });
    }
    ForEachOfKind(dialogTemplate, controls, res::ControlKind::Bitmap,
                  [](const res::ControlTemplate& picture, QWidget& widget) {
                      // Other pictures keep the accessible name they have.
                      if (picture.imageId == res::IDB_HELP) {
                          widget.setAccessibleName(HelpPageAsText());
                      }
                  });
}

void NameWindowWithCountdown(QWidget& window, const DialogControls& controls) {
    const auto* caption = controls.Get<QLabel>(res::IDC_NEXT_CHIME_LABEL);
    const auto* countdown = controls.Get<QLabel>(res::IDC_NEXT_CHIME);
    // Without both labels the window's name stays unchanged.
    if (caption == nullptr || countdown == nullptr) {
        return;
    }
    // One arg call with three texts fills the places in a single pass, so a "%2" inside the title
    // would stay as text. Chained calls would replace it.
    window.setAccessibleName(QCoreApplication::translate("DialogAccessibility", "%1, %2 %3")
                                 .arg(window.windowTitle(), caption->text(), countdown->text()));
}

}  // namespace velmora
