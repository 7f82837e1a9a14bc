// Builds the main dialog, the About box and the Options dialog in each style and
// font size named on its command line, at the scale factor of its environment
// (QT_SCALE_FACTOR is read once per process), and reports what a user would
// see go wrong:
//
//   dialog_layout_probe --styles Fusion,Windows --fonts "DejaVu Sans,Cantarell" --points 8,9
//
// For each case it prints "case <style>|<font>|<points>" once the case ran, and a
// line "fault <style>|<font>|<points>|<what>" for each control whose text is
// clipped, each two controls that overlap where the template keeps them apart,
// and each control that left the template's arrangement. The Options dialog,
// laid out by Qt's layouts, is checked for clipped texts, overlapping controls
// and controls outside their group or the dialog, with every day ticked and
// with none (its hint shown), in a week of English and of German day names.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLocale>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CAboutDlg.h"
#include "app/DialogBuilder.h"
#include "app/OptionsDialog.h"
#include "app/TimerDlgShownTexts.h"
#include "core/ChimeStatus.h"
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"
#include "tests/app/LayoutChecks.h"

namespace velmora {
namespace {

using res::ControlKind;
using res::ControlTemplate;

using testing::Report;
using testing::SizeText;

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

// Reports each text of the control that the style cannot show whole in it.
void CheckTexts(const ControlTemplate& control, QWidget& widget, const Report& report) {
    for (const QString& text : TextsShownIn(control)) {
        if (const std::optional<QString> clipped = testing::ClippedText(widget, text)) {
            report(QStringLiteral("%1 %2").arg(Name(control), *clipped));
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
                       .arg(Name(controls[i])).arg(a.x()).arg(a.y()).arg(SizeText(a.size()), SizeText(dialogSize)));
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

// The sounds of the freedesktop sound theme a user is offered, and bells.
SoundChoiceList SoundsOnOffer() {
    return {{{"bell", QStringLiteral("Bell")},
             {"complete", QStringLiteral("Complete")},
             {"message-new-instant", QStringLiteral("New instant message")},
             {"alarm-clock-elapsed", QStringLiteral("Alarm clock elapsed")}},
            {{"soft", QStringLiteral("Soft bell")}, {"ship", QStringLiteral("Ship's bell")}}};
}

void CheckOptionsDialog(const Report& report) {
    const QLocale before;
    for (const char* locale : {"en_US", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const WeekDays days : {kEveryDay, WeekDays{0}}) {
            ChimeOptions options;
            options.days = days;
            OptionsDialog dialog(options, SoundsOnOffer(), {});
            testing::CheckLaidOutDialog(
                QStringLiteral("Options dialog (%1, %2)").arg(locale, days == 0 ? "no day" : "every day"), dialog,
                report);
        }
    }
    QLocale::setDefault(before);
}

void RunCase(const QString& style, const QString& family, int points) {
    const QString name = QStringLiteral("%1|%2|%3").arg(style, family).arg(points);
    const Report report = [&](const QString& fault) {
        std::printf("fault %s|%s\n", qPrintable(name), qPrintable(fault));
    };
    if (!testing::UseStyleAndFont(style, family, points, report)) {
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
    CheckOptionsDialog(report);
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
