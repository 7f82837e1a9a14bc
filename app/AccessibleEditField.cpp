/*
 * Presents a QLineEdit to screen readers and lets them change it. The object made by the factory
 * stores no text: it works on the live widget through Field(). Reading goes through Shown(), so a
 * field that hides its text also yields no length, runs or character rectangles, whereas the
 * editing methods take the widget's real text, alter a copy and set it back whole. Offsets count
 * characters from 0, and end offsets are exclusive.
 */
#include "app/AccessibleEditField.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "app/AccessibleTextGeometry.h"

namespace velmora {

namespace {

class EditField : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit EditField(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {
        // An object connected to one of these signals is reported as controlled by this field in
        // its accessibility relations.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // An empty value, which a hidden text gives as well, falls through to the base class like
        // the other kinds of text.
        QString text = t == QAccessible::Value ? Shown() : QString();
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // A copy is needed because validate() may rewrite the string it is given. Text that is
        // merely on the way to being valid is refused too: with a range of 1 to 99, "0" leaves the
        // field unchanged.
        QString accepted = text;
        int position = 0;
        if (const QValidator* validator = Field()->validator();
            validator != nullptr && validator->validate(accepted, position) != QValidator::Acceptable) {
            return;
        }
        Field()->setText(accepted);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = Field()->isReadOnly();
        // Each echo mode but Normal counts as a password, including the one that shows nothing at
        // all.
        state.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        // mid() takes a negative length as "up to the end", so reversed offsets must be caught
        // first.
        return startOffset > endOffset ? QString() : Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        (void)offset;
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    // This method and the next two only translate the offset. The base class then finds the
    // boundaries using text() and characterCount(), so hidden text stays hidden here as well.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(Offset(offset), boundary, startOffset, endOffset);
    }

    // The caret and the selection.
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    // The zeros go in first, so an index other than 0, or a field without a selection, reports an
    // empty range. With "23" selected in "12345" the result is 1 and 3.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && Field()->hasSelectedText()) {
            *startOffset = Field()->selectionStart();
            *endOffset = Field()->selectionEnd();
        }
    }
    // A line edit has a single selection, so adding one replaces what was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        if (index == 0) {
            Field()->deselect();
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            // QLineEdit wants a start and a length: offsets 1 and 3 become start 1, length 2.
            Field()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    // Moving the caret scrolls it into view. The end is visited first and the start last, so the
    // start wins when both do not fit; the caret stays there and a selection is lost.
    void scrollToSubstring(int startIndex, int endIndex) override {
        Field()->setCursorPosition(endIndex);
        Field()->setCursorPosition(startIndex);
    }

    // Where the characters are: the fields hold a few digits and never scroll.
    QRect characterRect(int offset) const override {
        return CharacterRectInField(*Field(), Contents(), Shown(), offset);
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }

    // Editing.
    void deleteText(int startOffset, int endOffset) override {
        // For "12345", offsets 1 and 3 remove two characters and leave "145". As in the next two
        // methods, setText() also drops the selection and the undo history and puts the caret at
        // the end.
        Field()->setText(Field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        Field()->setText(Field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
    // What the field shows: a field that hides its text reads as nothing.
    QString Shown() const { return Field()->echoMode() == QLineEdit::Normal ? Field()->text() : QString(); }
    // An offset of -2 stands for the caret's position; other values pass through unchanged.
    int Offset(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    // The area where the text is drawn, in the field's own coordinates: the style's contents
    // rectangle less the text margins. The style reads the frame's width from the option, so it
    // must be 0 for a frameless field or the characters would be placed too far in.
    QRect Contents() const {
        QStyleOptionFrame option;
        option.initFrom(Field());
        option.lineWidth =
            Field()->hasFrame() ? Field()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Field()) : 0;
        const QMargins margins = Field()->textMargins();
        return Field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Field()).marginsRemoved(margins);
    }
};

}  // namespace

QAccessibleInterface* EditFieldFactory(const QString& className, QObject* object) {
    auto* field = qobject_cast<QLineEdit*>(object);
    // Read-only and password fields are taken as well; their differences are reported by state()
    // and Shown().
    if (className == QLatin1String("QLineEdit") && field != nullptr) {
        return new EditField(field);
    }
    return nullptr;
}

}  // namespace velmora
