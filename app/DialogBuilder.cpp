#include "app/DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QString>
#include <algorithm>

#include "app/DialogAccessibility.h"
#include "app/ResourceImages.h"

namespace velmora {

namespace {

using res::ControlKind;
using res::ControlTemplate;
using res::DialogTemplate;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The caption or a control's text as the user reads it: the template's English
// translated in the template's context (a text without a translation, such as
// a name or a placeholder, stays as it is). Everything the builder shows or
// measures of a template's texts comes from here.
QString Shown(const DialogTemplate& dialogTemplate, std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(dialogTemplate.textContext, source.constData());
}

Qt::WindowFlags WindowFlagsFor(unsigned style) {
    // A window with a taskbar button is a normal top-level window to the window
    // manager; the others are dialogs.
    Qt::WindowFlags flags = (style & res::kAppWindow) != 0 ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if ((style & res::kCaption) != 0) {
        flags |= Qt::WindowTitleHint;
    }
    if ((style & res::kSysMenu) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if ((style & res::kMinimizeBox) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if ((style & res::kMaximizeBox) != 0) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// Closed, a drop-down list is one line of text and its frame high; the
// template's height is the opened list's. This is the closed list's place in
// the arrangement.
constexpr int kClosedListHeight = 12;

// The widget of a control, without its place yet.
QWidget* MakeControl(QDialog& dialog, const DialogTemplate& dialogTemplate, const ControlTemplate& control) {
    const QString text = Shown(dialogTemplate, control.text);
    switch (control.kind) {
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(&dialog);
            edit->setFrame((control.style & res::kBorder) != 0);
            edit->setText(text);
            return edit;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(text, &dialog);
        case ControlKind::Label: {
            auto* label = new QLabel(&dialog);
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap((control.style & res::kWordWrap) != 0);
            return label;
        }
        case ControlKind::Icon: {
            auto* label = new QLabel(&dialog);
            label->setPixmap(LoadIconResource(control.imageId).pixmap(kLargeIconSize, kLargeIconSize));
            return label;
        }
        case ControlKind::Bitmap: {
            auto* label = new QLabel(&dialog);
            label->setPixmap(LoadBitmapResource(control.imageId));
            return label;
        }
        case ControlKind::Frame: {
            auto* frame = new QFrame(&dialog);
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            // An outline only: whatever lies inside it gets the mouse.
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            frame->lower();
            return frame;
        }
        case ControlKind::DropDownList: {
            auto* list = new QComboBox(&dialog);
            list->setEditable(false);
            list->setInsertPolicy(QComboBox::NoInsert);
            return list;
        }
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(text, &dialog);
            // Only the template's default button answers Enter from anywhere in the dialog.
            const bool isDefault = control.kind == ControlKind::DefaultPushButton;
            button->setAutoDefault(isDefault);
            button->setDefault(isDefault);
            return button;
        }
    }
    return nullptr;
}

// A control's place in the arrangement, in dialog units.
QRect TemplatePlace(const ControlTemplate& control) {
    const int h = control.kind == ControlKind::DropDownList ? std::min(control.h, kClosedListHeight) : control.h;
    return {control.x, control.y, control.w, h};
}

// Every text a control shows: its template's and those it shows at run time.
std::vector<QString> TextsOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control,
                             const ShownTexts& shownTexts) {
    std::vector<QString> texts;
    if (!control.text.empty() || control.kind == ControlKind::Edit) {
        texts.push_back(Shown(dialogTemplate, control.text));
    }
    for (const std::string_view item : control.items) {
        texts.push_back(ToQString(item));
    }
    if (const auto found = shownTexts.find(control.id); found != shownTexts.end() && control.id != res::kNoControlId) {
        texts.insert(texts.end(), found->second.begin(), found->second.end());
    }
    return texts;
}

// What the style keeps around a text inside a control of this size: the
// control's size less the rectangle the style draws the text in.
QSize AroundText(const QWidget& widget, QStyle::SubElement element, QStyleOption& option, QSize size) {
    option.initFrom(&widget);
    option.rect = QRect(QPoint(0, 0), size);
    const QRect inside = widget.style()->subElementRect(element, &option, &widget);
    return size - inside.size();
}

// The pixels a control needs for what it shows, by the style's own measure: the
// size hint of a label, check box or list for its texts; for a push button or
// an edit box, whose size hints hold a style's minimum rather than the text, the
// text's extent with what the style keeps around it. `sample` is a size to ask
// the style about (the control's place at the font's units).
QSize Need(QWidget& widget, const ControlTemplate& control, const std::vector<QString>& texts, QSize sample) {
    const QFontMetrics metrics(widget.font());
    QSize need(0, 0);
    switch (control.kind) {
        case ControlKind::Label: {
            auto& label = static_cast<QLabel&>(widget);
            const QString original = label.text();
            for (const QString& text : texts) {
                label.setText(text);
                // A wrapping label needs its longest word across; its height follows its width.
                const QSize hint = label.wordWrap() ? label.minimumSizeHint() : label.sizeHint();
                need = need.expandedTo(label.wordWrap() ? QSize(hint.width(), 0) : hint);
            }
            label.setText(original);
            return need;
        }
        case ControlKind::CheckBox:
            return widget.sizeHint();
        case ControlKind::DropDownList: {
            QComboBox probe;
            probe.setFont(widget.font());
            for (const QString& text : texts) {
                probe.addItem(text);
            }
            return probe.sizeHint();
        }
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            // A default button keeps room for its default frame.
            const auto& button = static_cast<const QPushButton&>(widget);
            QStyleOptionButton option;
            option.features = button.autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
            if (button.isDefault()) {
                option.features |= QStyleOptionButton::DefaultButton;
            }
            const QSize around = AroundText(widget, QStyle::SE_PushButtonContents, option, sample);
            for (const QString& text : texts) {
                need = need.expandedTo(metrics.size(Qt::TextShowMnemonic, text) + around);
            }
            return need;
        }
        case ControlKind::Edit: {
            QStyleOptionFrame option;
            option.lineWidth = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &widget);
            option.state |= QStyle::State_Sunken;
            const QSize around = AroundText(widget, QStyle::SE_LineEditContents, option, sample);
            // QLineEdit keeps two pixels at each side of its text and one above and below.
            const QSize margins(4, 2);
            for (const QString& text : texts) {
                need = need.expandedTo(QSize(metrics.horizontalAdvance(text), metrics.height()) + margins + around);
            }
            return need;
        }
        case ControlKind::Icon:
        case ControlKind::Bitmap:
        case ControlKind::Frame:
            return need;
    }
    return need;
}

Qt::FocusPolicy FocusPolicyFor(const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::Label:
        case ControlKind::Icon:
        case ControlKind::Bitmap:
        case ControlKind::Frame:
            return Qt::NoFocus;
        default:
            return (control.style & res::kTabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

}  // namespace

void DialogControls::Add(unsigned id, QWidget* control) {
    if (id != res::kNoControlId) {
        m_byId[id] = control;
    }
    m_inOrder.push_back(control);
}

QString ControlObjectName(unsigned id) { return QStringLiteral("control%1").arg(id); }

DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate, const ShownTexts& shownTexts) {
    InstallAccessibleInterfaces();
    const QFont font = DialogFont();
    dialog.setFont(font);
    dialog.setWindowFlags(WindowFlagsFor(dialogTemplate.style));
    dialog.setWindowTitle(Shown(dialogTemplate, dialogTemplate.caption));
    const DialogUnits fontUnits(font);

    DialogControls controls;
    std::vector<QRect> places;
    std::vector<QSize> needs;
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = MakeControl(dialog, dialogTemplate, control);
        widget->setFont(font);
        widget->setFocusPolicy(FocusPolicyFor(control));
        if (control.id != res::kNoControlId) {
            widget->setObjectName(ControlObjectName(control.id));
        }
        if ((control.style & res::kTabStop) != 0) {
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
        const QRect place = TemplatePlace(control);
        places.push_back(place);
        needs.push_back(Need(*widget, control, TextsOf(dialogTemplate, control, shownTexts),
                             fontUnits.ToPixels(place.x(), place.y(), place.width(), place.height()).size()));
        controls.Add(control.id, widget);
    }

    // Widths first: a wrapping label's height depends on the width it gets.
    const QSize dialogUnits(dialogTemplate.w, dialogTemplate.h);
    std::vector<int> widths;
    for (const QSize& need : needs) {
        widths.push_back(need.width());
    }
    const double baseWidth = BaseThatHolds(Axis::Horizontal, fontUnits.BaseWidth(), dialogUnits, places, widths);
    const DialogUnits widened(baseWidth, fontUnits.BaseHeight());
    std::vector<int> heights;
    for (std::size_t i = 0; i < needs.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(controls.InOrder()[i]);
        if (label != nullptr && label->wordWrap()) {
            const int width = std::max(widened.ToPixels(places[i].x(), 0, places[i].width(), 0).width(), widths[i]);
            needs[i].setHeight(label->heightForWidth(width));
        }
        heights.push_back(needs[i].height());
    }
    const DialogUnits units(baseWidth,
                            BaseThatHolds(Axis::Vertical, fontUnits.BaseHeight(), dialogUnits, places, heights));
    controls.SetUnits(units);

    QSize size = units.ToPixels(dialogTemplate.w, dialogTemplate.h);
    for (std::size_t i = 0; i < needs.size(); ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        QWidget* widget = controls.InOrder()[i];
        const QRect place = units.ToPixels(control.x, control.y, control.w, control.h);
        QRect actual(place.topLeft(), place.size().expandedTo(needs[i]));
        switch (control.kind) {
            case ControlKind::DropDownList: {
                // Closed, a list is as high as the style draws it; the template's
                // height is the opened list's.
                auto* list = static_cast<QComboBox*>(widget);
                actual.setHeight(needs[i].height());
                const int lineHeight = std::max(1, list->fontMetrics().height());
                list->setMaxVisibleItems(std::max(1, (place.height() - needs[i].height()) / lineHeight));
                break;
            }
            case ControlKind::Icon:
                // An icon control takes the size of the icon it shows.
                actual.setSize(QSize(kLargeIconSize, kLargeIconSize));
                break;
            case ControlKind::Bitmap: {
                // A picture is shown at its own size in pixels; one larger than its
                // place keeps the template's margin to the dialog's edge.
                const QPixmap picture = static_cast<QLabel*>(widget)->pixmap();
                if (!picture.isNull()) {
                    actual.setSize(picture.deviceIndependentSize().toSize());
                }
                size = size.expandedTo(QSize(size.width() + actual.right() - place.right(),
                                             size.height() + actual.bottom() - place.bottom()));
                break;
            }
            default:
                break;
        }
        widget->setGeometry(actual);
    }
    dialog.setFixedSize(size);
    DescribeForScreenReaders(dialogTemplate, controls);
    return controls;
}

void FillInitialListItems(const DialogTemplate& dialogTemplate, const DialogControls& controls) {
    for (const ControlTemplate& control : dialogTemplate.controls) {
        auto* list = controls.Get<QComboBox>(control.id);
        if (list == nullptr || control.items.empty()) {
            continue;
        }
        for (const std::string_view item : control.items) {
            list->addItem(ToQString(item));
        }
        // Adding to an empty list selects its first item; a new list has no selection.
        list->setCurrentIndex(-1);
    }
}

}  // namespace velmora
