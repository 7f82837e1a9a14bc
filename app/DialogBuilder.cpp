#include "app/DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <algorithm>

#include "app/ResourceImages.h"

namespace velmora {

namespace {

using res::ControlKind;
using res::ControlTemplate;
using res::DialogTemplate;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

QWidget* MakeControl(QDialog& dialog, const ControlTemplate& control, const DialogUnits& units) {
    const QRect place = units.ToPixels(control.x, control.y, control.w, control.h);
    const QString text = ToQString(control.text);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(&dialog);
            edit->setFrame((control.style & res::kBorder) != 0);
            edit->setText(text);
            widget = edit;
            break;
        }
        case ControlKind::CheckBox:
            widget = new QCheckBox(text, &dialog);
            break;
        case ControlKind::Label: {
            auto* label = new QLabel(&dialog);
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap((control.style & res::kWordWrap) != 0);
            widget = label;
            break;
        }
        case ControlKind::Icon: {
            // An icon control takes the size of the icon it shows.
            auto* label = new QLabel(&dialog);
            label->setPixmap(LoadIconResource(control.imageId).pixmap(kLargeIconSize, kLargeIconSize));
            label->setGeometry(place.x(), place.y(), kLargeIconSize, kLargeIconSize);
            return label;
        }
        case ControlKind::Bitmap: {
            // A picture is shown at its own size in pixels.
            auto* label = new QLabel(&dialog);
            const QPixmap picture = LoadBitmapResource(control.imageId);
            label->setPixmap(picture);
            const QSize size = picture.isNull() ? place.size() : picture.deviceIndependentSize().toSize();
            label->setGeometry(QRect(place.topLeft(), size));
            return label;
        }
        case ControlKind::Frame: {
            auto* frame = new QFrame(&dialog);
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            // An outline only: whatever lies inside it gets the mouse.
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            frame->setGeometry(place);
            frame->lower();
            return frame;
        }
        case ControlKind::DropDownList: {
            auto* list = new QComboBox(&dialog);
            list->setEditable(false);
            list->setInsertPolicy(QComboBox::NoInsert);
            // The template's height is the opened list's; closed, the list is one line high.
            const int closedHeight = list->sizeHint().height();
            const int lineHeight = std::max(1, list->fontMetrics().height());
            list->setMaxVisibleItems(std::max(1, (place.height() - closedHeight) / lineHeight));
            list->setGeometry(place.x(), place.y(), place.width(), closedHeight);
            return list;
        }
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(text, &dialog);
            // Only the template's default button answers Enter from anywhere in the dialog.
            const bool isDefault = control.kind == ControlKind::DefaultPushButton;
            button->setAutoDefault(isDefault);
            button->setDefault(isDefault);
            widget = button;
            break;
        }
    }
    widget->setGeometry(place);
    return widget;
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

DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate) {
    const QFont font = DialogFont(dialogTemplate.fontPoints);
    dialog.setFont(font);
    dialog.setWindowFlags(WindowFlagsFor(dialogTemplate.style));
    dialog.setWindowTitle(ToQString(dialogTemplate.caption));
    const DialogUnits units(font);

    DialogControls controls;
    QSize size = units.ToPixels(dialogTemplate.w, dialogTemplate.h);
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = MakeControl(dialog, control, units);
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
        // A control that came out larger than its place (a picture at its own size)
        // keeps the template's margin to the dialog's edge.
        const QRect place = units.ToPixels(control.x, control.y, control.w, control.h);
        const QRect actual = widget->geometry();
        if (control.kind == ControlKind::Bitmap) {
            size = size.expandedTo(QSize(size.width() + actual.right() - place.right(),
                                         size.height() + actual.bottom() - place.bottom()));
        }
        controls.Add(control.id, widget);
    }
    dialog.setFixedSize(size);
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
