/*
 * Measures a shown Qt dialog and passes each layout fault, worded as a sentence, to a callback.
 * CheckLaidOutDialog shows the dialog, collects its visible controls with their texts, lets
 * ClippedText compare the room a text needs with the room it has, and then compares the controls'
 * rectangles in the dialog's coordinates. UseStyleAndFont and FontWritesLanguage belong before
 * that, since the measured sizes depend on the application's style and font. Nothing is kept
 * between calls except the style and font set on the application.
 */
#include "tests/app/LayoutChecks.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <vector>

namespace velmora::testing {

namespace {

// The rectangle the style paints a text into, for a control's current geometry.
QRect TextArea(QWidget& widget, QStyle::SubElement element, QStyleOption& option) {
    // Fills the part common to all style options from the widget. Fields of the derived option,
    // such as a button's features or a frame's line width, are left as the caller set them.
    option.initFrom(&widget);
    option.rect = widget.rect();
    return widget.style()->subElementRect(element, &option, &widget);
}

}  // namespace

// A size of 120 by 30 reads "120x30".
QString SizeText(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

std::optional<QString> ClippedText(QWidget& widget, const QString& text) {
    const QFontMetrics metrics(widget.font());
    // A default QSize is invalid, so a widget that matches no branch below ends as fitting.
    QSize needed;
    QSize available = widget.size();
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        const QString original = label->text();
        // The label itself is asked, with the text swapped in, because its hints allow for margins
        // and wrapping. The original goes back before this function returns, with no event handled
        // in between, so the label keeps the geometry it was laid out with.
        label->setText(text);
        // A wrapped label may grow downwards: its longest unbreakable part must fit the width, and
        // the lines broken at the present width must fit the height.
        needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                                   : label->sizeHint();
        label->setText(original);
    } else if (qobject_cast<QCheckBox*>(&widget) != nullptr || qobject_cast<QComboBox*>(&widget) != nullptr ||
               qobject_cast<QAbstractSpinBox*>(&widget) != nullptr) {
        // These hints come from the control's own contents, not from `text`, which here just names
        // the text in the message.
        needed = widget.sizeHint();
    } else if (qobject_cast<QGroupBox*>(&widget) != nullptr) {
        // Its title's width is part of its smallest size.
        needed = widget.minimumSizeHint();
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        // A button's size hint holds the style's minimum button; the text must fit where it is painted.
        QStyleOptionButton option;
        // A style may take room for a default button's frame out of the contents, so the option
        // must carry the same flags as the button.
        if (button->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        if (button->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        // With the mnemonic flag the ampersand takes no width: "&Play" is measured as "Play".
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
    // One side too small is enough, and an exact fit passes. Needing 64x15 in 60x20 is clipped,
    // since 64 > 60 although the height would do.
    if (needed.isValid() && (needed.width() > available.width() || needed.height() > available.height())) {
        // The three values go in with one arg call, so a "%2" inside the text itself is not taken
        // for a placeholder.
        return QStringLiteral("shows \"%1\" in %2 but needs %3").arg(text, SizeText(available), SizeText(needed));
    }
    return std::nullopt;
}

// The style comes first, and a missing one returns before the font is touched. With a missing
// font, the style and the font request have already been applied when false is returned.
bool UseStyleAndFont(const QString& style, const QString& family, int points, const Report& report) {
    if (QApplication::setStyle(style) == nullptr) {
        report(QStringLiteral("the style is not installed"));
        return false;
    }
    QFont font(family);
    font.setPointSize(points);
    QApplication::setFont(font);
    // QFont::family gives back the name asked for; QFontInfo tells which font was really matched.
    // The names are compared exactly, so an alias that resolves to another family counts as not
    // installed.
    if (QFontInfo(font).family() != family) {
        report(QStringLiteral("the font is not installed (got %1)").arg(QFontInfo(font).family()));
        return false;
    }
    return true;
}

namespace {

// The writing system of a script, for the scripts of the program's languages
// and their neighbours; Any for one not known here.
QFontDatabase::WritingSystem WritingSystemOf(QLocale::Script script) {
    // A language in a further script needs a case here, or FontWritesLanguage refuses it whatever
    // the font.
    switch (script) {
        case QLocale::LatinScript:
            return QFontDatabase::Latin;
        case QLocale::CyrillicScript:
            return QFontDatabase::Cyrillic;
        case QLocale::GreekScript:
            return QFontDatabase::Greek;
        case QLocale::JapaneseScript:
            return QFontDatabase::Japanese;
        case QLocale::SimplifiedHanScript:
            return QFontDatabase::SimplifiedChinese;
        case QLocale::TraditionalHanScript:
            return QFontDatabase::TraditionalChinese;
        case QLocale::KoreanScript:
            return QFontDatabase::Korean;
        default:
            return QFontDatabase::Any;
    }
}

}  // namespace

// The language is reduced to its script: "de" asks for Latin, "zh_CN" for Simplified Chinese.
bool FontWritesLanguage(const QString& family, const QString& language, const Report& report) {
    const QLocale locale(language);
    const QFontDatabase::WritingSystem system = WritingSystemOf(locale.script());
    // Tested before the font, so that a script without a case above is not reported as the font's
    // lack.
    if (system == QFontDatabase::Any) {
        report(QStringLiteral("the script %1 of the language has no writing system here")
                   .arg(QLocale::scriptToString(locale.script())));
        return false;
    }
    if (!QFontDatabase::writingSystems(family).contains(system)) {
        report(QStringLiteral("the font does not write the language's %1 script")
                   .arg(QLocale::scriptToString(locale.script())));
        return false;
    }
    return true;
}

namespace {

// A control of the dialog and the texts it shows.
struct Shown {
    // Owned by the dialog; the pointer is good as long as the dialog keeps the control.
    QWidget* widget;
    QString name;
    // Empty for a slider, which is then checked for its place alone.
    std::vector<QString> texts;
};

// For names in reports; the texts to measure keep their ampersands.
QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

std::vector<Shown> ShownControls(QDialog& dialog) {
    std::vector<Shown> shown;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // The parts of a list or spin box are theirs to lay out.
        QWidget* parent = widget->parentWidget();
        // Visibility is asked relative to the dialog, so a control hidden on purpose is skipped.
        if (!widget->isVisibleTo(&dialog) || qobject_cast<QComboBox*>(parent) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(parent) != nullptr) {
            continue;
        }
        const char* kind = widget->metaObject()->className();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown.push_back({widget, QStringLiteral("%1 \"%2\"").arg(kind, Plain(label->text())), {label->text()}});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            shown.push_back({widget, QStringLiteral("%1 \"%2\"").arg(kind, Plain(button->text())), {button->text()}});
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            Shown control{widget, QStringLiteral("%1 \"%2\"").arg(kind, list->accessibleName()), {}};
            for (int i = 0; i < list->count(); ++i) {
                control.texts.push_back(list->itemText(i));
            }
            shown.push_back(control);
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            // The maximum is taken as the widest value: with a maximum of 100 and the suffix "%"
            // the text is "100%".
            shown.push_back({widget, QStringLiteral("%1 \"%2\"").arg(kind, spin->accessibleName()),
                             {spin->prefix() + QString::number(spin->maximum()) + spin->suffix()}});
        } else if (qobject_cast<QAbstractSlider*>(widget) != nullptr) {
            shown.push_back({widget, QStringLiteral("%1 \"%2\"").arg(kind, widget->accessibleName()), {}});
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            shown.push_back({widget, QStringLiteral("%1 \"%2\"").arg(kind, group->title()), {group->title()}});
        }
    }
    return shown;
}

}  // namespace

void CheckLaidOutDialog(const QString& what, QDialog& dialog, const Report& report) {
    const Report inDialog = [&](const QString& fault) { report(QStringLiteral("%1: %2").arg(what, fault)); };
    dialog.show();
    // Lets pending layout requests and resizes take effect before anything is measured.
    QApplication::processEvents();
    const std::vector<Shown> controls = ShownControls(dialog);
    const QRect client = dialog.rect();
    // A widget's own position is relative to its parent; mapping to the dialog makes controls
    // inside different groups comparable.
    const auto placeOf = [&](QWidget* widget) { return QRect(widget->mapTo(&dialog, QPoint()), widget->size()); };
    for (const Shown& control : controls) {
        for (const QString& text : control.texts) {
            if (const std::optional<QString> clipped = ClippedText(*control.widget, text)) {
                inDialog(QStringLiteral("%1 %2").arg(control.name, *clipped));
                if (qobject_cast<QComboBox*>(control.widget) != nullptr) {
                    break;  // one size hint for all its items
                }
            }
        }
        const QRect place = placeOf(control.widget);
        // Touching the edge is still inside. In a dialog 300 wide, a control at x 250 and 60 wide
        // would end at 310 and is reported.
        if (!client.contains(place)) {
            inDialog(QStringLiteral("%1 at %2,%3 %4 leaves the dialog of %5")
                         .arg(control.name)
                         .arg(place.x())
                         .arg(place.y())
                         .arg(SizeText(place.size()), SizeText(client.size())));
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect a = placeOf(controls[i].widget);
        // Runs over all pairs in both orders, because a group may stand before or after the
        // control it holds; the overlap test below takes i < j, so a pair is reported once.
        for (std::size_t j = 0; j < controls.size(); ++j) {
            const QRect b = placeOf(controls[j].widget);
            auto* group = qobject_cast<QGroupBox*>(controls[j].widget);
            if (i != j && group != nullptr && group->isAncestorOf(controls[i].widget)) {
                // Inside the frame, below the title.
                QStyleOptionGroupBox option;
                option.initFrom(group);
                // The style needs the title and the label part to leave room for the title above
                // the contents.
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                // The style answers in the group's coordinates, hence the shift: contents at 5,20
                // in a group at 10,50 start at 15,70 in the dialog.
                const QRect contents = group->style()
                                           ->subControlRect(QStyle::CC_GroupBox, &option,
                                                            QStyle::SC_GroupBoxContents, group)
                                           .translated(b.topLeft());
                if (!contents.contains(a)) {
                    inDialog(QStringLiteral("%1 sticks out of %2").arg(controls[i].name, controls[j].name));
                }
            } else if (i < j && !controls[i].widget->isAncestorOf(controls[j].widget) && a.intersects(b)) {
                // Neighbours that merely touch do not intersect: one at x 0 and 50 wide ends at
                // pixel 49, the next may start at 50.
                inDialog(QStringLiteral("%1 and %2 overlap").arg(controls[i].name, controls[j].name));
            }
        }
    }
    dialog.hide();
}

}  // namespace velmora::testing
