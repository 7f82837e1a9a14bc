// The program's own windows in another language: the dialog templates' texts,
// the window menu, the tray icon's first words, the boxes and the About box's
// help page come out of the translation installed, and the dialogs make room
// for the longer words. English stays as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

#include "app/AutostartEntry.h"
#include "app/CAboutDlg.h"
#include "app/DialogBuilder.h"
#include "app/HelpPageText.h"
#include "app/TimerDlgShownTexts.h"
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"
#include "tests/app/DialogRig.h"
#include "tests/app/LayoutChecks.h"
#include "tests/i18n/MarkingTranslator.h"

namespace velmora::apptest {
namespace {

using i18ntest::MarkingTranslator;
using namespace velmora::res;

// The view's length is passed along because a string_view need not end in a null byte.
QString English(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The text a control shows, or nullopt for one without a text of its own.
std::optional<QString> ShownText(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // A label holding a picture but no text yields an empty string rather than nullopt, so
        // callers that want words must test for both.
        return label->pixmap().isNull() && label->text().isEmpty() ? std::nullopt : std::optional(label->text());
    }
    // Push buttons and check boxes both end up here. The text keeps its & mnemonic, so it can be
    // compared with the template's text as written.
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return button->text();
    }
    return std::nullopt;
}

// An autostart entry that cannot be written: a file stands where its folder goes.
QString BlockedEntryFile(const QTemporaryDir& config) {
    // Opening for writing creates a plain file called autostart, and it stays after the QFile
    // closes at return. A path below a plain file cannot be created whatever the permissions, so
    // the failure does not depend on the user running the tests.
    QFile blocker(config.filePath(QStringLiteral("autostart")));
    EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
    return config.filePath(QStringLiteral("autostart/velmora-timer.desktop"));
}

// The order of the members matters: entry's initialiser uses config, so config must be declared
// first. Destruction runs the other way round, so the folder outlives the entry.
struct BlockedAutostart {
    explicit BlockedAutostart(const QString& launcher) : entry(BlockedEntryFile(config), launcher) {}
    const QTemporaryDir config;
    AutostartEntry entry;
};

TEST(TranslatedTexts, TheDialogTemplatesTextsAndCaptionsComeFromTheirContexts) {
    struct Case {
        unsigned dialogId;
        const char* context;
    };
    for (const Case& c : {Case{IDD_TIMER_DIALOG, "TimerDialog"}, Case{IDD_ABOUTBOX, "AboutBox"}}) {
        SCOPED_TRACE(c.context);
        // Made anew in each round, so that one context's marks are gone before the next dialog is
        // built. It must exist before BuildDialog, which sets the texts.
        const MarkingTranslator translator(QStringList{QString::fromLatin1(c.context)});
        const DialogTemplate& dialogTemplate = *FindDialogTemplate(c.dialogId);
        QDialog dialog;
        const DialogControls controls = BuildDialog(dialog, dialogTemplate);
        FillInitialListItems(dialogTemplate, controls);
        EXPECT_EQ(dialog.windowTitle(), MarkingTranslator::Marked(English(dialogTemplate.caption)));
        for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
            const ControlTemplate& control = dialogTemplate.controls[i];
            // InOrder() runs parallel to the template's controls, so one index serves both.
            QWidget& widget = *controls.InOrder()[i];
            SCOPED_TRACE(English(control.text).toStdString());
            if (!control.text.empty()) {
                // Stops the test here, since the next line dereferences the optional. A template
                // control with text that is neither a label nor a button would fail at this point.
                ASSERT_TRUE(ShownText(widget).has_value());
                EXPECT_EQ(*ShownText(widget), MarkingTranslator::Marked(English(control.text)));
            }
            if (auto* list = qobject_cast<QComboBox*>(&widget)) {
                // The hours and minutes are numbers in every language.
                ASSERT_EQ(list->count(), static_cast<int>(control.items.size()));
                for (int item = 0; item < list->count(); ++item) {
                    EXPECT_EQ(list->itemText(item), English(control.items[static_cast<std::size_t>(item)]));
                }
            }
        }
    }
}

TEST(TranslatedTexts, TheMainDialogGrowsToHoldLongerWordsAndKeepsItsLabelsBuddies) {
    const DialogTemplate& main = *FindDialogTemplate(IDD_TIMER_DIALOG);
    QDialog english;
    // Built before the translator below exists, so its width is the English measure that the
    // translated dialog has to exceed.
    BuildDialog(english, main, TimerDlgShownTexts());

    // Every word three times as long.
    const MarkingTranslator translator([](const QString& context, const QString& text) {
        // A null QString tells Qt that there is no translation, and other contexts fall back to
        // their source text. In the dialog's own context "Close" becomes "Close Close Close"
        // inside the marks, 17 characters for 5.
        return context == QLatin1String("TimerDialog") ? MarkingTranslator::Marked(text + u' ' + text + u' ' + text)
                                                       : QString();
    });
    QDialog dialog;
    const DialogControls controls = BuildDialog(dialog, main, TimerDlgShownTexts());
    EXPECT_GT(dialog.width(), english.width());
    // Geometry is read only after the dialog is shown and its pending events have run, so that
    // sizes still being settled are not measured.
    dialog.show();
    QApplication::processEvents();
    for (QWidget* widget : controls.InOrder()) {
        // Skips controls without text and also picture labels, whose text is present but empty.
        if (const std::optional<QString> text = ShownText(*widget); text && !text->isEmpty()) {
            const std::optional<QString> clipped = testing::ClippedText(*widget, *text);
            EXPECT_FALSE(clipped.has_value()) << clipped.value_or(QString()).toStdString();
            // A widget's geometry is relative to its parent, so the dialog's area starts at 0,0
            // here, wherever the window stands on the screen.
            EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(widget->geometry())) << text->toStdString();
        }
    }
    // Screen readers still hear a box by its label's translated words.
    for (const unsigned edit : {IDC_MIN_MINUTES, IDC_MAX_MINUTES}) {
        // The link is stored in the label, not in the edit box, so the labels are searched for the
        // one whose buddy is this box.
        const QLabel* buddyOf = nullptr;
        for (QWidget* widget : controls.InOrder()) {
            auto* label = qobject_cast<QLabel*>(widget);
            if (label != nullptr && label->buddy() == controls.Get<QWidget>(edit)) {
                buddyOf = label;
            }
        }
        ASSERT_NE(buddyOf, nullptr) << edit;
        // The opening mark shows that the label found carries translated words and not the English
        // ones.
        EXPECT_TRUE(buddyOf->text().startsWith(QStringLiteral("\u00ab"))) << buddyOf->text().toStdString();
    }
}

TEST(TranslatedTexts, TheWindowMenuTheTrayIconsFirstWordsAndTheStartAtLoginBoxAreTranslated) {
    // Declared before the rig, which is handed a pointer to the entry, so that the entry is
    // destroyed after it.
    BlockedAutostart blocked(QStringLiteral("/usr/libexec/velmora-timer/launch"));
    AutostartEntry& autostart = blocked.entry;

    const MarkingTranslator translator(QStringList{QStringLiteral("CTimerDlg"), QStringLiteral("WindowMenu")});
    DialogRig rig(At(12, 0), {}, {}, &autostart);
    rig.dialog->Start();

    QStringList entries;
    const std::unique_ptr<QMenu> menu = rig.dialog->CreateWindowMenu();
    for (const QAction* action : menu->actions()) {
        // Separators carry no words, so they are left out of the list compared below.
        if (!action->isSeparator()) {
            entries << action->text();
        }
    }
    const auto marked = [](const char* text) { return MarkingTranslator::Marked(QString::fromLatin1(text)); };
    EXPECT_EQ(entries, (QStringList{marked("Mi&nimize"), marked("Ma&ximize"), marked("&Close"),
                                    marked("Start at &Login"), marked("&Options..."),
                                    marked("&About Velmora Timer...")}));

    ASSERT_EQ(rig.shell.added.size(), 1U);
    EXPECT_EQ(QString::fromUtf8(rig.shell.added[0].szTip.data()), marked("Right click For Options"));
    EXPECT_EQ(QString::fromUtf8(rig.shell.added[0].szInfo.data()), marked("Right click For Options"));
    EXPECT_STREQ(rig.shell.added[0].szInfoTitle.data(), "Velmora Timer") << "the product's name stays";

    rig.dialog->OnSysCommand(CTimerDlg::IDM_STARTATLOGIN);
    ASSERT_EQ(rig.messageBox.shown.size(), 1U);
    // The file name goes in after the marking, because the translation is looked up by the text
    // that still contains %1. The path therefore stands unmarked between the marks.
    EXPECT_EQ(QString::fromStdString(rig.messageBox.shown[0].text),
              marked("Start at Login could not be changed: %1 could not be written or removed.")
                  .arg(autostart.File()));
}

TEST(TranslatedTexts, TheStartAtLoginBoxNamesTheFileInEnglishToo) {
    BlockedAutostart blocked(QStringLiteral("/x/launch"));
    AutostartEntry& autostart = blocked.entry;
    DialogRig rig(At(12, 0), {}, {}, &autostart);
    rig.dialog->Start();
    rig.dialog->OnSysCommand(CTimerDlg::IDM_STARTATLOGIN);
    ASSERT_EQ(rig.messageBox.shown.size(), 1U);
    // No translator exists in this test, so the source text itself appears, with %1 already
    // replaced by the path.
    EXPECT_EQ(rig.messageBox.shown[0].text, "Start at Login could not be changed: " + autostart.File().toStdString() +
                                                " could not be written or removed.");
    EXPECT_EQ(rig.messageBox.shown[0].caption, "Velmora Timer");
}

// The help picture is English; in another language its words stand beside it.
TEST(TranslatedTexts, TheAboutBoxShowsTheHelpPagesWordsBesideThePictureOnlyWhenTranslated) {
    CAboutDlg englishBox;
    EXPECT_FALSE(HelpPageTranslated());
    EXPECT_EQ(englishBox.findChild<QLabel*>(QStringLiteral("helpText")), nullptr);
    // Kept as the measure for the translated box at the end of the test.
    const QSize englishSize = englishBox.size();

    {
        // The block ends this translator's life before the one for HelpPage is made, so the two
        // never act together.
        SCOPED_TRACE("a translation of other parts only");
        const MarkingTranslator translator(QStringList{QStringLiteral("AboutBox")});
        EXPECT_FALSE(HelpPageTranslated());
        const CAboutDlg about;
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("helpText")), nullptr);
    }

    const MarkingTranslator translator(QStringList{QStringLiteral("HelpPage")});
    ASSERT_TRUE(HelpPageTranslated());
    CAboutDlg about;
    const auto* text = about.findChild<QLabel*>(QStringLiteral("helpText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->wordWrap());
    QString expected = HelpPageAsText();
    // QString::replace changes the string in place, which is why expected is a copy that is not
    // const. Each line break is doubled, so "a\nb" is expected as "a\n\nb", with an empty line
    // between the paragraphs.
    EXPECT_EQ(text->text(), expected.replace(u'\n', QStringLiteral("\n\n")));
    // The expected text comes from HelpPageAsText() too, so the comparison above would also hold
    // if both sides were English. This line proves that the words are translated.
    EXPECT_TRUE(text->text().contains(MarkingTranslator::Marked(QStringLiteral("Plays the chime sound."))));

    about.show();
    QApplication::processEvents();
    const QWidget* picture = nullptr;
    for (QWidget* widget : about.Controls().InOrder()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        // The width tells the large help picture from smaller images such as an icon. A label
        // without a picture has a null pixmap of width 0 and drops out as well.
        if (label != nullptr && label->pixmap().width() > 100) {
            picture = label;
        }
    }
    ASSERT_NE(picture, nullptr);
    // A screen reader reads the words once: as the text, not as the picture's name too.
    EXPECT_FALSE(picture->accessibleName().contains(MarkingTranslator::Marked(QStringLiteral("Plays the chime sound."))));
    EXPECT_FALSE(picture->accessibleName().isEmpty());
    EXPECT_FALSE(text->geometry().intersects(picture->geometry()));
    // QRect::right() is x + width - 1: a picture at x 10 and 200 wide gives 209. Together with the
    // check above, this places the words to the right of the picture, not below it.
    EXPECT_GE(text->x(), picture->geometry().right());
    EXPECT_TRUE(QRect(QPoint(0, 0), about.size()).contains(text->geometry()));
    // For a wrapped label heightForWidth gives the height its lines need at the present width, so
    // a smaller height would cut off the last lines.
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the words are shown whole";
    // The words stand beside the picture, so the width must grow, while the height may stay as it
    // was.
    EXPECT_GT(about.width(), englishSize.width());
    EXPECT_GE(about.height(), englishSize.height());
}

}  // namespace
}  // namespace velmora::apptest
