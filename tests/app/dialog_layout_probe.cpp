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
//
// With --languages the dialogs speak each language named, as the program does
// with that language's catalogs installed:
//
//   dialog_layout_probe --styles Fusion --fonts "DejaVu Sans" --points 9 --languages "de,fr,ja=IPAGothic"
//
// A language with "=<font>" is checked in that font only, the others in each of
// --fonts; a font must write the language (no glyphs borrowed from another
// font). Its cases and faults start with the language: "case de|Fusion|DejaVu
// Sans|9", and the Options dialog's day names are English and the language's.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CAboutDlg.h"
#include "app/DialogBuilder.h"
#include "app/OptionsDialog.h"
#include "app/ShownWords.h"
#include "app/TimerDlgShownTexts.h"
#include "core/ChimeStatus.h"
#include "i18n/Translations.h"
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

// The texts a user sees in each control: what the control shows (the template's
// text in the user's language), the lists' items, what the builder was told the
// dialog's owner shows in it at run time, and, whatever the builder was told,
// the countdown's every status as the program says it and interval values of up
// to a day's 1440 minutes.
std::vector<QString> TextsShownIn(const ControlTemplate& control, QWidget& widget, const ShownTexts& shownTexts) {
    std::vector<QString> texts;
    if (!control.text.empty()) {
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            texts.push_back(label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            texts.push_back(button->text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
            texts.push_back(edit->text());
        } else {
            texts.push_back(Text(control.text));
        }
    }
    if (auto* list = qobject_cast<QComboBox*>(&widget)) {
        for (int i = 0; i < list->count(); ++i) {
            texts.push_back(list->itemText(i));
        }
    }
    if (const auto found = shownTexts.find(control.id); found != shownTexts.end() && control.id != res::kNoControlId) {
        texts.insert(texts.end(), found->second.begin(), found->second.end());
    }
    if (control.id == res::IDC_NEXT_CHIME) {
        const std::int64_t now = 1'700'000'000;
        for (const ChimeMoment status : {STATUS_DISABLED, STATUS_INVALID_PERIOD, STATUS_WAITING_FOR_PERIOD,
                                         STATUS_INVALID_INTERVAL}) {
            texts.push_back(QString::fromStdString(StatusText(status, now, TranslatedWords())));
        }
        texts.push_back(QString::fromStdString(StatusText(now + 9 * 86400 + 86399, now, TranslatedWords())));
    }
    if (control.id == res::IDC_MIN_MINUTES || control.id == res::IDC_MAX_MINUTES) {
        texts.push_back(QStringLiteral("1440"));
    }
    return texts;
}

// Reports each text of the control that the style cannot show whole in it.
void CheckTexts(const ControlTemplate& control, QWidget& widget, const ShownTexts& shownTexts,
                const Report& report) {
    for (const QString& text : TextsShownIn(control, widget, shownTexts)) {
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

// Reports each control that the dialog adds beside its template's (a text it
// shows in one language only, say) whose text is clipped, that leaves the
// dialog or that overlaps a control of the template.
void CheckAddedControls(QDialog& dialog, const res::DialogTemplate& dialogTemplate,
                        const std::vector<QWidget*>& templateControls, const Report& report) {
    const QRect client(QPoint(0, 0), dialog.size());
    for (QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisibleTo(&dialog) ||
            std::find(templateControls.begin(), templateControls.end(), widget) != templateControls.end()) {
            continue;
        }
        QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                      : widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            name += QStringLiteral(" \"%1\"").arg(label->text().section(QLatin1Char(' '), 0, 3));
            if (const std::optional<QString> clipped = testing::ClippedText(*label, label->text())) {
                report(QStringLiteral("added %1 %2").arg(name, *clipped));
            }
        }
        const QRect place = widget->geometry();
        if (!client.contains(place)) {
            report(QStringLiteral("added %1 at %2,%3 %4 leaves the dialog of %5")
                       .arg(name).arg(place.x()).arg(place.y()).arg(SizeText(place.size()), SizeText(dialog.size())));
        }
        for (std::size_t i = 0; i < templateControls.size(); ++i) {
            if (templateControls[i]->isVisibleTo(&dialog) && place.intersects(templateControls[i]->geometry())) {
                report(QStringLiteral("added %1 and %2 overlap").arg(name, Name(dialogTemplate.controls[i])));
            }
        }
    }
}

void CheckDialog(const char* what, QDialog& dialog, const res::DialogTemplate& dialogTemplate,
                 const DialogControls& controls, const ShownTexts& shownTexts, const Report& report) {
    const Report inDialog = [&](const QString& fault) { report(QStringLiteral("%1: %2").arg(what, fault)); };
    FillInitialListItems(dialogTemplate, controls);
    dialog.show();
    QApplication::processEvents();
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        CheckTexts(dialogTemplate.controls[i], *controls.InOrder()[i], shownTexts, inDialog);
    }
    CheckArrangement(dialogTemplate, controls.InOrder(), dialog.size(), inDialog);
    CheckAddedControls(dialog, dialogTemplate, controls.InOrder(), inDialog);
    dialog.hide();
}

// The sounds of the freedesktop sound theme a user may be offered and the
// program's own bells, with their labels in the user's language.
SoundChoiceList SoundsOnOffer() {
    const auto sound = [](const char* name, const char* label) {
        return std::pair<std::string, QString>(name, QCoreApplication::translate("SoundChoices", label));
    };
    const auto bell = [](const char* name, const char* label) {
        return std::pair<std::string, QString>(name, QCoreApplication::translate("OwnBells", label));
    };
    return {{sound("bell", "Bell"), sound("complete", "Complete"), sound("message", "Message"),
             sound("message-new-instant", "New instant message"), sound("message-new-email", "New email"),
             sound("alarm-clock-elapsed", "Alarm clock"), sound("dialog-information", "Information"),
             sound("dialog-warning", "Warning"), sound("service-login", "Login"), sound("service-logout", "Logout"),
             sound("phone-incoming-call", "Incoming call"), sound("audio-volume-change", "Volume change")},
            {bell("bright-bell", "Bright bell"), bell("soft-bell", "Soft bell"), bell("low-gong", "Low gong"),
             bell("wood-block", "Wood block")}};
}

// The Options dialog with the day names of each locale.
void CheckOptionsDialog(const QStringList& locales, const Report& report) {
    const QLocale before;
    for (const QString& locale : locales) {
        QLocale::setDefault(QLocale(locale));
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

// One case: the dialogs in a style and font size, in English (`language`
// empty) or in the language whose catalogs are installed.
void RunCase(const QString& language, const QString& style, const QString& family, int points) {
    QString name = QStringLiteral("%1|%2|%3").arg(style, family).arg(points);
    if (!language.isEmpty()) {
        name = language + QLatin1Char('|') + name;
    }
    const Report report = [&](const QString& fault) {
        std::printf("fault %s|%s\n", qPrintable(name), qPrintable(fault));
    };
    if (!testing::UseStyleAndFont(style, family, points, report)) {
        return;
    }
    if (!language.isEmpty() && !testing::FontWritesLanguage(family, language, report)) {
        return;
    }
    {
        QDialog dialog;
        const res::DialogTemplate& main = *res::FindDialogTemplate(res::IDD_TIMER_DIALOG);
        const ShownTexts shownTexts = TimerDlgShownTexts();
        const DialogControls controls = BuildDialog(dialog, main, shownTexts);
        CheckDialog("main dialog", dialog, main, controls, shownTexts, report);
    }
    {
        CAboutDlg about;
        CheckDialog("About box", about, *res::FindDialogTemplate(res::IDD_ABOUTBOX), about.Controls(), {}, report);
    }
    CheckOptionsDialog(language.isEmpty() ? QStringList{"en_US", "de_DE"} : QStringList{"en_US", language}, report);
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
    const QStringList styles = velmora::Option(argc, argv, "--styles");
    const QStringList fonts = velmora::Option(argc, argv, "--fonts");
    const QStringList points = velmora::Option(argc, argv, "--points");
    const auto runCases = [&](const QString& language, const QStringList& families) {
        for (const QString& style : styles) {
            for (const QString& family : families) {
                for (const QString& size : points) {
                    velmora::RunCase(language, style, family, size.toInt());
                }
            }
        }
    };
    const QStringList languages = velmora::Option(argc, argv, "--languages");
    if (languages.isEmpty()) {
        runCases({}, fonts);
    }
    for (const QString& item : languages) {
        const QString language = item.section(QLatin1Char('='), 0, 0);
        const QString font = item.section(QLatin1Char('='), 1);
        velmora::Translations translations({language}, VELMORA_BUILD_CATALOGS_DIR,
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (translations.Language() != language) {
            std::printf("fault %s|there is no catalog for this language\n", qPrintable(language));
            continue;
        }
        translations.Install();
        runCases(language, font.isEmpty() ? fonts : QStringList{font});
    }
    std::fflush(stdout);
    return 0;
}
