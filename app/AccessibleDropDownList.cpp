/*
 * Gives screen readers their view of non-editable combo boxes and moves their focus to the current
 * item. The factory wraps a combo box in an accessibility object whose text methods read the
 * current text afresh on each call, so nothing in it can go stale. Independently of that object,
 * AnnounceCurrentItem hooks two moments: an index change on the closed list and the popup's view
 * gaining the keyboard. Both end in FocusCurrentItem, which sends a focus event for the row in the
 * popup's view.
 */
#include "app/AccessibleDropDownList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include "app/AccessibleTextGeometry.h"

namespace velmora {

namespace {

class NamedDropDownList : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedDropDownList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // The text interface is a second base with an address of its own inside the object, so the
    // cast must come before the pointer turns into void*.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Current() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }
    // The opened list with its items.
    int childCount() const override { return 1; }
    // The view is handed out while the popup is closed too; only the expanded state tells the two
    // cases apart.
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    // Compares the widgets behind the interfaces, so a different interface object for the same
    // view still counts as child 0.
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
    // One run of attributes covers all of it (a screen reader speaks a text run by run).
    QString text(int startOffset, int endOffset) const override {
        // endOffset is exclusive: for "Daily", offsets 1 and 3 become mid(1, 2), which is "ai".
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
    // The current item is drawn in the list's field, from its left edge.
    QRect characterRect(int offset) const override {
        return CharacterRectInField(*List(), Field(), Current(), offset);
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The point and the rectangles are both in screen coordinates. The first rectangle that
        // holds the point wins; an empty text or a point beside the characters gives -1.
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
    QString Current() const { return List()->currentText(); }
    QRect Field() const {
        QStyleOptionComboBox option;
        option.initFrom(List());
        option.currentText = Current();
        return List()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, List());
    }
};

// The current item takes the screen reader's focus, as the popup's own list
// gives it to an item the user moves to.
void FocusCurrentItem(QComboBox& list) {
    // The index is -1 when nothing is selected, and then there is no item to focus.
    const int row = list.currentIndex();
    if (!QAccessible::isActive() || row < 0) {
        return;
    }
    QAccessibleEvent event(list.view(), QAccessible::Focus);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

// Watches the list's popup: once it is shown and has the keyboard, the current
// item is said after the list itself.
class PopupWatch : public QObject {
public:
    explicit PopupWatch(QComboBox& list) : QObject(&list), m_list(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // The zero timer lets the view finish its own focus handling first, so the item's
            // event comes after the list's. With the list as context, the call is dropped if the
            // list is destroyed in between.
            QTimer::singleShot(0, &m_list, [list = &m_list] { FocusCurrentItem(*list); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox& m_list;
};

}  // namespace

QAccessibleInterface* NamedDropDownListFactory(const QString& className, QObject* object) {
    auto* list = qobject_cast<QComboBox*>(object);
    // Qt asks factories for a widget's own class name first and then for its base classes, so a
    // subclass can still arrive here as "QComboBox". Returning nullptr leaves the widget to Qt's
    // other factories.
    if (className == QLatin1String("QComboBox") && list != nullptr && !list->isEditable()) {
        return new NamedDropDownList(list);
    }
    return nullptr;
}

// Call it once per list, after a custom view has been set: a second call would announce twice, and
// a view set later would not be watched.
void AnnounceCurrentItem(QComboBox& list) {
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&list] {
        // Changes made while the focus is elsewhere stay silent, and an open popup reports its own
        // moves.
        if (list.hasFocus() && !list.view()->isVisible()) {
            FocusCurrentItem(list);
        }
    });
    list.view()->installEventFilter(new PopupWatch(list));
}

}  // namespace velmora
