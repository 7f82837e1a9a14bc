// Builds the main dialog and the About box in each style and font size named on
// its command line, at the scale factor of its environment (QT_SCALE_FACTOR is
// read once per process), and reports what a user would see go wrong:
//
//   dialog_layout_probe --styles Fusion,Windows --fonts "DejaVu Sans,Cantarell" --points 8,9
//
// For each case it prints "case <style>|<font>|<points>" once the case ran, and a
// line "fault <style>|<font>|<points>|<what>" for each control whose text is
// clipped, each two controls that overlap where the template keeps them apart,
// and each control that left the template's arrangement.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/CAboutDlg.h"
#include "app/DialogBuilder.h"
#include "app/TimerDlgShownTexts.h"
#include "core/ChimeStatus.h"
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

namespace velmora {
namespace {

using res::ControlKind;
using res::ControlTemplate;

using Report = std::function<void(const QString&)>;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Name(const ControlTemplate& control) {
    static const char* const kinds[] = {"edit box", "check box", "label", "icon", "picture",
                                        "frame", "list", "button", "default button"};
    QString name = QString::fromLatin1(kinds[static_cast<int>(control.kind)]);
    if (control.id != res::kNoControlId) {
        name += QStringLiteral(" %1").arg(control.id);
    }
    if (!control.text.empty()) {
        name += QStringLiteral(" \"%1\"").arg(Text(control.text));
    }
    return name;
}

QString Size(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// The texts a user sees in each control: the template's, the lists' items, the
// countdown's every status, and interval values of up to a day's 1440 minutes.
std::vector<QString> TextsShownIn(const ControlTemplate& control) {
    std::vector<QString> texts;
    if (!control.text.empty()) {
        texts.push_back(Text(control.text));
    }
    for (const std::string_view item : control.items) {
        texts.push_back(Text(item));
    }
    if (control.id == res::IDC_NEXT_CHIME) {
        const std::int64_t now = 1'700'000'000;
        for (const ChimeMoment status : {STATUS_DISABLED, STATUS_INVALID_PERIOD, STATUS_WAITING_FOR_PERIOD,
                                         STATUS_INVALID_INTERVAL}) {
            texts.push_back(QString::fromStdString(StatusText(status, now)));
        }
        texts.push_back(QString::fromStdString(StatusText(now + 9 * 86400 + 86399, now)));
    }
    if (control.id == res::IDC_MIN_MINUTES || control.id == res::IDC_MAX_MINUTES) {
        texts.push_back(QStringLiteral("1440"));
    }
    return texts;
}

// The rectangle the style paints a text into, for a control's current geometry.
QRect TextArea(QWidget& widget, QStyle::SubElement element, QStyleOption& option) {
    option.initFrom(&widget);
    option.rect = widget.rect();
    return widget.style()->subElementRect(element, &option, &widget);
}

// Reports each text of the control that the style cannot show whole in it.
void CheckTexts(const ControlTemplate& control, QWidget& widget, const Report& report) {
    const QFontMetrics metrics(widget.font());
    for (const QString& text : TextsShownIn(control)) {
        QSize needed;
        QSize available = widget.size();
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            const QString original = label->text();
            label->setText(text);
            needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                                       : label->sizeHint();
            label->setText(original);
        } else if (qobject_cast<QCheckBox*>(&widget) != nullptr || qobject_cast<QComboBox*>(&widget) != nullptr) {
            needed = widget.sizeHint();
        } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
            // A button's size hint holds the style's minimum button; the text must fit where it is painted.
            QStyleOptionButton option;
            if (button->autoDefault()) {
                option.features |= QStyleOptionButton::AutoDefaultButton;
            }
            if (button->isDefault()) {
                option.features |= QStyleOptionButton::DefaultButton;
            }
            needed = metrics.size(Qt::TextShowMnemonic, text);
            available = TextArea(widget, QStyle::SE_PushButtonContents, option).size();
        } else if (qobject_cast<QLineEdit*>(&widget) != nullptr) {
            QStyleOptionFrame option;
            option.lineWidth = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &widget);
            option.state |= QStyle::State_Sunken;
            // QLineEdit keeps two pixels beside its text and one above and below.
            needed = QSize(metrics.horizontalAdvance(text) + 4, metrics.height() + 2);
            available = TextArea(widget, QStyle::SE_LineEditContents, option).size();
        }
        if (needed.isValid() && (needed.width() > available.width() || needed.height() > available.height())) {
            report(QStringLiteral("%1 shows \"%2\" in %3 but needs %4")
                       .arg(Name(control), text, Size(available), Size(needed)));
            if (qobject_cast<QComboBox*>(&widget) != nullptr) {
                return;  // one size hint for all its items
            }
        }
    }
}

// A control's place in the template; closed, a list is one line high (its
// template height is its opened list's).
QRect Place(const ControlTemplate& control) {
    return {control.x, control.y, control.w, control.kind == ControlKind::DropDownList ? 8 : control.h};
}

bool Inside(const QRect& outer, const QRect& inner) { return outer != inner && outer.contains(inner); }

int Sign(int value) { return (value > 0) - (value < 0); }

void CheckArrangement(const res::DialogTemplate& dialogTemplate, const std::vector<QWidget*>& widgets,
                      QSize dialogSize, const Report& report) {
    const auto& controls = dialogTemplate.controls;
    const QRect client(QPoint(0, 0), dialogSize);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect a = widgets[i]->geometry();
        if (!client.contains(a)) {
            report(QStringLiteral("%1 at %2,%3 %4 leaves the dialog of %5")
                       .arg(Name(controls[i])).arg(a.x()).arg(a.y()).arg(Size(a.size()), Size(dialogSize)));
        }
        for (std::size_t j = 0; j < controls.size(); ++j) {
            if (i == j) {
                continue;
            }
            const QRect placeA = Place(controls[i]);
            const QRect placeB = Place(controls[j]);
            const QRect b = widgets[j]->geometry();
            if (i < j && !placeA.intersects(placeB) && a.intersects(b)) {
                report(QStringLiteral("%1 and %2 overlap").arg(Name(controls[i]), Name(controls[j])));
            }
            if (Inside(placeB, placeA) && !b.contains(a)) {
                report(QStringLiteral("%1 sticks out of %2").arg(Name(controls[i]), Name(controls[j])));
            }
            if (i < j && (Sign(placeA.x() - placeB.x()) != Sign(a.x() - b.x()) ||
                          Sign(placeA.y() - placeB.y()) != Sign(a.y() - b.y()))) {
                report(QStringLiteral("%1 and %2 are no longer in the template's order")
                           .arg(Name(controls[i]), Name(controls[j])));
            }
        }
    }
}

void CheckDialog(const char* what, QDialog& dialog, const res::DialogTemplate& dialogTemplate,
                 const DialogControls& controls, const Report& report) {
    const Report inDialog = [&](const QString& fault) { report(QStringLiteral("%1: %2").arg(what, fault)); };
    FillInitialListItems(dialogTemplate, controls);
    dialog.show();
    QApplication::processEvents();
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        CheckTexts(dialogTemplate.controls[i], *controls.InOrder()[i], inDialog);
    }
    CheckArrangement(dialogTemplate, controls.InOrder(), dialog.size(), inDialog);
    dialog.hide();
}

void RunCase(const QString& style, const QString& family, int points) {
    const QString name = QStringLiteral("%1|%2|%3").arg(style, family).arg(points);
    const Report report = [&](const QString& fault) {
        std::printf("fault %s|%s\n", qPrintable(name), qPrintable(fault));
    };
    if (QApplication::setStyle(style) == nullptr) {
        report(QStringLiteral("the style is not installed"));
        return;
    }
    QFont font(family);
    font.setPointSize(points);
    QApplication::setFont(font);
    if (QFontInfo(font).family() != family) {
        report(QStringLiteral("the font is not installed (got %1)").arg(QFontInfo(font).family()));
        return;
    }
    {
        QDialog dialog;
        const res::DialogTemplate& main = *res::FindDialogTemplate(res::IDD_TIMER_DIALOG);
        const DialogControls controls = BuildDialog(dialog, main, TimerDlgShownTexts());
        CheckDialog("main dialog", dialog, main, controls, report);
    }
    {
        CAboutDlg about;
        CheckDialog("About box", about, *res::FindDialogTemplate(res::IDD_ABOUTBOX), about.Controls(), report);
    }
    std::printf("case %s\n", qPrintable(name));
}

QStringList Option(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], name) == 0) {
            return QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        }
    }
    return {};
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    for (const QString& style : velmora::Option(argc, argv, "--styles")) {
        for (const QString& family : velmora::Option(argc, argv, "--fonts")) {
            for (const QString& points : velmora::Option(argc, argv, "--points")) {
                velmora::RunCase(style, family, points.toInt());
            }
        }
    }
    std::fflush(stdout);
    return 0;
}
