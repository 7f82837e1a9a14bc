#include "app/DialogAccessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <string_view>

#include "res/ResourceIds.h"

namespace velmora {

namespace {

// A control of a dialog as a screen reader presents it. `label` is the template
// text of the label that is its buddy; name and description are set when given.
struct Described {
    unsigned dialogId;
    unsigned controlId;
    std::string_view label;
    std::string_view name;
    std::string_view description;
};

constexpr Described kDescribed[] = {
    {res::IDD_TIMER_DIALOG, res::IDC_MIN_MINUTES, "Minimum Time(Min):", "Minimum Time(Min)", ""},
    {res::IDD_TIMER_DIALOG, res::IDC_MAX_MINUTES, "Maximum Time(Min):", "Maximum Time(Min)", ""},
    {res::IDD_TIMER_DIALOG, res::IDC_START_HOUR, "Start:", "Start hour", ""},
    {res::IDD_TIMER_DIALOG, res::IDC_START_HOUR, "Hour", "", ""},
    {res::IDD_TIMER_DIALOG, res::IDC_START_MINUTE, "Min", "Start minute", ""},
    {res::IDD_TIMER_DIALOG, res::IDC_END_HOUR, "End:", "End hour", ""},
    {res::IDD_TIMER_DIALOG, res::IDC_END_MINUTE, "", "End minute", ""},
    {res::IDD_TIMER_DIALOG, res::IDC_START_PM, "", "", "The start hour is in the afternoon"},
    {res::IDD_TIMER_DIALOG, res::IDC_END_PM, "", "", "The end hour is in the afternoon"},
    {res::IDD_TIMER_DIALOG, res::IDC_NEXT_CHIME, "Next Chime", "", "Time to the next chime"},
    {res::IDD_TIMER_DIALOG, res::IDC_HELP_BUTTON, "", "", "How Velmora Timer works"},
    {res::IDD_ABOUTBOX, res::IDOK, "", "", "Closes this window"},
};

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The label control of the template with this text, or nullptr.
QLabel* LabelWithText(const res::DialogTemplate& dialogTemplate, const DialogControls& controls,
                      std::string_view text) {
    for (std::size_t i = 0; i < dialogTemplate.controls.size() && i < controls.InOrder().size(); ++i) {
        const res::ControlTemplate& control = dialogTemplate.controls[i];
        if (control.kind == res::ControlKind::Label && control.text == text) {
            return qobject_cast<QLabel*>(controls.InOrder()[i]);
        }
    }
    return nullptr;
}

// Qt names a drop-down list by its current item on Linux, which leaves a list
// without a selection unnamed and makes every list's name change with its value.
// A list that was given a name keeps it; its current item is its value and its
// text, read-only, as a screen reader reads the text of any field.
class NamedDropDownList : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedDropDownList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Current() : QAccessibleWidget::text(t);
    }
    // The opened list with its items.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            List()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // The text: the current item, which the user changes only by choosing another.
    QString text(int startOffset, int endOffset) const override {
        return Current().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Current().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
    QString Current() const { return List()->currentText(); }
};

QAccessibleInterface* NamedDropDownListFactory(const QString& className, QObject* object) {
    auto* list = qobject_cast<QComboBox*>(object);
    if (className == QLatin1String("QComboBox") && list != nullptr && !list->accessibleName().isEmpty()) {
        return new NamedDropDownList(list);
    }
    return nullptr;
}

}  // namespace

void DescribeForScreenReaders(const res::DialogTemplate& dialogTemplate, const DialogControls& controls) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&NamedDropDownListFactory);
        return true;
    }();
    (void)factoryInstalled;
    for (const Described& described : kDescribed) {
        QWidget* control = controls.Get<QWidget>(described.controlId);
        if (described.dialogId != dialogTemplate.id || control == nullptr) {
            continue;
        }
        if (!described.label.empty()) {
            if (QLabel* label = LabelWithText(dialogTemplate, controls, described.label)) {
                label->setBuddy(control);
            }
        }
        if (!described.name.empty()) {
            control->setAccessibleName(ToQString(described.name));
        }
        if (!described.description.empty()) {
            control->setAccessibleDescription(ToQString(described.description));
        }
    }
}

}  // namespace velmora
