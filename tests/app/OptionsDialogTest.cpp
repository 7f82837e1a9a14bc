// The Options dialog as a user drives it: each edit hands over the options it
// makes at once, the days follow the locale's week, the sound list round-trips
// every choice, a sound file that cannot be taken in leaves the choice as it
// was, and every control tells a screen reader its name.
#include "app/OptionsDialog.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace velmora {
namespace {

// A generous watchdog for things that must happen, never a speed goal.
constexpr int kWatchdogMs = 30000;

// Two desktop sounds and one own bell, each an id with its label. The options hold the id, the
// list shows the label, and the dialog puts "Desktop sound: " before those of the first group.
SoundChoiceList Sounds() {
    return {{{"bell", QStringLiteral("Bell")}, {"complete", QStringLiteral("Complete")}},
            {{"brass", QStringLiteral("Brass bell")}}};
}

// Lets a test name a button as it is read, whichever letter carries the mnemonic.
QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// The control a user knows by its text (buttons, check boxes) or, without a
// text of its own, by its name for a screen reader.
template <typename T>
T& Control(QWidget& dialog, const QString& name) {
    // Takes the first match, which is enough because EveryControlHasItsOwnAccessibleName demands
    // different names.
    for (T* widget : dialog.findChildren<T*>()) {
        QString text = widget->accessibleName();
        // Decided at compile time: a slider or a drop-down list has no text() to call, so a plain
        // if would not compile for them.
        if constexpr (std::is_base_of_v<QAbstractButton, T>) {
            text = Plain(widget->text());
        }
        if (text == name) {
            return *widget;
        }
    }
    ADD_FAILURE() << "no control \"" << name.toStdString() << "\"";
    // A reference cannot be empty, so the function must not return here. The throw ends the test
    // after the failure above has named the control.
    throw std::runtime_error("no such control");
}

// The day boxes as the user sees them, left to right.
std::vector<QCheckBox*> DayBoxes(QWidget& dialog) {
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        // The title is the program's own text and stays English here even when the locale is
        // German.
        if (group->title() == QStringLiteral("Days")) {
            std::vector<QCheckBox*> boxes;
            for (QCheckBox* box : group->findChildren<QCheckBox*>()) {
                boxes.push_back(box);
            }
            // findChildren follows the order of the object tree, not the screen, so the boxes are
            // sorted by their x in the dialog. That needs a dialog already laid out, which Open
            // sees to.
            std::sort(boxes.begin(), boxes.end(), [&](QWidget* a, QWidget* b) {
                return a->mapTo(&dialog, QPoint()).x() < b->mapTo(&dialog, QPoint()).x();
            });
            return boxes;
        }
    }
    // No group with that title gives an empty list; the test of the week asserts on seven boxes
    // before it uses them.
    return {};
}

// Picks a drop-down item as a click in its opened list does.
void ChooseItem(QComboBox& list, const QString& text) {
    const int index = list.findText(text);
    // An ASSERT leaves just this function, and the calling test goes on; its own count of changes
    // then fails as well.
    ASSERT_GE(index, 0) << text.toStdString();
    // Choosing the item that is already current emits nothing, so a test that expects a change
    // must start from another item.
    list.setCurrentIndex(index);
}

// Holds the open dialog, the actions given to it and the changes it reported. A test fills
// m_actions first, then calls Open, acts on the controls and reads m_changes.
class OptionsDialogTest : public ::testing::Test {
protected:
    // Qt's own file dialog is a widget in this process, which ModalAnswers can see and operate; a
    // native one would wait for a real user.
    OptionsDialogTest() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    // Puts back the default locale the fixture found, as the test of the week changes it for the
    // whole process.
    ~OptionsDialogTest() override { QLocale::setDefault(m_locale); }

    // Replaces a dialog opened before, so references and pointers into the earlier one must not be
    // used afterwards. The recorded changes stay; a test that opens several dialogs clears them
    // itself.
    OptionsDialog& Open(const ChimeOptions& options = {}) {
        m_dialog = std::make_unique<OptionsDialog>(options, Sounds(), m_actions);
        // Connected before the dialog is shown, so a change reported by merely showing it is
        // recorded too.
        QObject::connect(m_dialog.get(), &OptionsDialog::changed,
                         [this](const ChimeOptions& changed) { m_changes.push_back(changed); });
        m_dialog->show();
        // Focus and key presses need a window that is really on the screen, and the day boxes need
        // their final places.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }

    QComboBox& SoundList() { return Control<QComboBox>(*m_dialog, QStringLiteral("Sound")); }

    const QLocale m_locale;
    OptionsDialogActions m_actions;
    std::unique_ptr<OptionsDialog> m_dialog;
    // The options of each report in order, one entry for each signal.
    std::vector<ChimeOptions> m_changes;
};

// One user action and its expected effect: `edit` works the dialog opened with `before`, `change`
// makes the same difference directly in a copy of `before`.
struct Edit {
    const char* what;
    ChimeOptions before;
    std::function<void(QWidget&)> edit;
    std::function<void(ChimeOptions&)> change;
};

TEST_F(OptionsDialogTest, EachEditHandsOverAllOptionsAtOnce) {
    // A start away from the defaults, so that an edit which reset the other fields would show.
    ChimeOptions themeBell;
    themeBell.soundSource = SoundSource::ThemeSound;
    themeBell.soundName = "bell";
    themeBell.volumePercent = 30;
    // No edit below touches this value; it must come back unchanged with whatever else was edited.
    themeBell.pausedUntil = 1'800'000'000;
    const Edit edits[] = {
        {"volume slider", {},
         [](QWidget& d) {
             auto& slider = Control<QSlider>(d, "Volume");
             slider.setFocus();
             // The expected 90 is one page step below where the default options put the slider.
             QTest::keyClick(&slider, Qt::Key_PageDown);
         },
         [](ChimeOptions& o) { o.volumePercent = 90; }},
        {"volume box", themeBell,
         [](QWidget& d) {
             auto& box = Control<QSpinBox>(d, "Volume in percent");
             box.setFocus();
             box.selectAll();
             // The selected number is replaced by a single digit, so 30 becomes 7 in one change.
             // Two digits, such as 75, would pass through 7 and report twice.
             QTest::keyClicks(&box, "7");
         },
         [](ChimeOptions& o) { o.volumePercent = 7; }},
        {"quiet while locked", {},
         [](QWidget& d) { Control<QCheckBox>(d, "Quiet while the screen is locked").click(); },
         [](ChimeOptions& o) { o.quietWhenLocked = false; }},
        {"quiet in do not disturb", {},
         [](QWidget& d) { Control<QCheckBox>(d, "Quiet while the desktop is in do not disturb").click(); },
         [](ChimeOptions& o) { o.quietInDoNotDisturb = false; }},
        {"quiet in full screen", themeBell,
         [](QWidget& d) { Control<QCheckBox>(d, "Quiet while a full-screen window has the focus").click(); },
         [](ChimeOptions& o) { o.quietInFullScreen = true; }},
        {"keep a record", {},
         [](QWidget& d) { Control<QCheckBox>(d, "Keep a record of chimes (chimes.csv)").click(); },
         [](ChimeOptions& o) { o.keepRecord = false; }},
        {"the next chime beside the icon", {},
         [](QWidget& d) { Control<QCheckBox>(d, "Show the next chime beside the icon").click(); },
         [](ChimeOptions& o) { o.nextChimeBesideIcon = false; }},
        {"a theme sound", {}, [](QWidget& d) { ChooseItem(Control<QComboBox>(d, "Sound"), "Desktop sound: Complete"); },
         [](ChimeOptions& o) {
             // Source and name belong together: an id means something only within its own source.
             o.soundSource = SoundSource::ThemeSound;
             o.soundName = "complete";
         }},
        {"an own bell", themeBell, [](QWidget& d) { ChooseItem(Control<QComboBox>(d, "Sound"), "Brass bell"); },
         [](ChimeOptions& o) {
             o.soundSource = SoundSource::OwnBell;
             o.soundName = "brass";
         }},
        {"back to the settings folder", themeBell,
         [](QWidget& d) { ChooseItem(Control<QComboBox>(d, "Sound"), "Chime_Sound in the settings folder"); },
         [](ChimeOptions& o) {
             o.soundSource = SoundSource::SettingsFolder;
             // The file in the settings folder needs no id, so the name of the former sound must
             // be gone.
             o.soundName.clear();
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Cleared before opening, so a report made while the dialog opens also counts against the
        // single one expected.
        m_changes.clear();
        OptionsDialog& dialog = Open(edit.before);
        ChimeOptions expected = edit.before;
        // Worked out from a copy of the start, without asking the dialog.
        edit.change(expected);
        edit.edit(dialog);
        // Exactly one: a second report for the same edit would fail here, as would none.
        ASSERT_EQ(m_changes.size(), 1U);
        EXPECT_EQ(m_changes.back(), expected);
        // The dialog's own answer must agree with what it handed over.
        EXPECT_EQ(dialog.Options(), expected);
    }
}

TEST_F(OptionsDialogTest, TheVolumeSliderAndBoxFollowEachOther) {
    ChimeOptions options;
    options.volumePercent = 55;
    OptionsDialog& dialog = Open(options);
    auto& slider = Control<QSlider>(dialog, "Volume");
    auto& box = Control<QSpinBox>(dialog, "Volume in percent");
    EXPECT_EQ(slider.value(), 55);
    EXPECT_EQ(box.value(), 55);
    EXPECT_EQ(box.text(), QStringLiteral("55%"));

    slider.setFocus();
    // End moves the slider to its maximum, which the box must show as 100.
    QTest::keyClick(&slider, Qt::Key_End);
    EXPECT_EQ(box.value(), 100);
    box.setFocus();
    box.selectAll();
    // Works the other way round, to the lower end: the typed 0 replaces the selected 100.
    QTest::keyClicks(&box, "0");
    EXPECT_EQ(slider.value(), 0);
    ASSERT_EQ(m_changes.size(), 2U) << "one change per edit, not one per control";
    EXPECT_EQ(m_changes[0].volumePercent, 100);
    EXPECT_EQ(m_changes[1].volumePercent, 0);
}

// The days in the locale's week: Sunday first in the United States, Monday
// first in Germany. The options count Sunday as day 0.
TEST_F(OptionsDialogTest, TheDaysFollowTheLocalesWeekAndMapToTheirOwnDays) {
    struct Week {
        const char* locale;
        std::vector<const char*> days;  // left to right
        // Bit n stands for day n, with Sunday as bit 0. All seven days are 0x7F. Without Sunday
        // that is 0x7E, without Saturday (bit 6) 0x3F, and without Monday (bit 1) 0x7D. In the
        // German week Monday is first and Sunday last, hence 0x7D and 0x7E.
        WeekDays withoutFirst;
        WeekDays withoutLast;
    };
    const Week weeks[] = {
        {"en_US", {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}, 0x7E, 0x3F},
        {"de_DE", {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"}, 0x7D, 0x7E},
    };
    for (const Week& week : weeks) {
        SCOPED_TRACE(week.locale);
        // Set before Open, since the dialog lays out and names the days as it is built.
        QLocale::setDefault(QLocale(QString::fromLatin1(week.locale)));
        m_changes.clear();
        OptionsDialog& dialog = Open();
        const std::vector<QCheckBox*> boxes = DayBoxes(dialog);
        ASSERT_EQ(boxes.size(), 7U);
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(boxes[i]->accessibleName(), QString::fromUtf8(week.days[i]));
            EXPECT_TRUE(boxes[i]->isChecked());
        }
        boxes.front()->click();
        ASSERT_EQ(m_changes.size(), 1U);
        EXPECT_EQ(m_changes.back().days, week.withoutFirst);
        // Puts the first day back, the second change; the next click takes the last day out, the
        // third. The mask then lacks the last day alone.
        boxes.front()->click();
        boxes.back()->click();
        ASSERT_EQ(m_changes.size(), 3U);
        EXPECT_EQ(m_changes.back().days, week.withoutLast);

        // Shown back as they were handed over.
        ChimeOptions options;
        options.days = week.withoutLast;
        // Destroys the dialog that `boxes` points into, so the boxes are collected afresh below.
        Open(options);
        const std::vector<QCheckBox*> shown = DayBoxes(*m_dialog);
        EXPECT_FALSE(shown.back()->isChecked());
        // Six checked boxes and the last one clear mean that no other day was lost.
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](QCheckBox* box) { return box->isChecked(); }), 6);
    }
}

TEST_F(OptionsDialogTest, NoDayAtAllIsAllowedAndSaysSo) {
    OptionsDialog& dialog = Open();
    // Looks through m_dialog at each call, not through `dialog`, so it still works after the
    // second Open. The label is found even while hidden; its absence is a failure of its own, not
    // a "not shown".
    const auto hint = [&] {
        for (QLabel* label : m_dialog->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("The timer will not chime on any day.")) {
                return label->isVisibleTo(m_dialog.get());
            }
        }
        ADD_FAILURE() << "no hint";
        return false;
    };
    EXPECT_FALSE(hint());
    // Seven clicks clear seven days, and the dialog must not hold on to the last one.
    for (QCheckBox* box : DayBoxes(dialog)) {
        box->click();
    }
    ASSERT_FALSE(m_changes.empty());
    EXPECT_EQ(m_changes.back().days, 0);
    EXPECT_TRUE(hint());
    // One day is enough to take the hint away, whichever it is.
    DayBoxes(dialog)[3]->click();
    EXPECT_NE(m_changes.back().days, 0);
    EXPECT_FALSE(hint());

    // The hint must also be there when the dialog opens without days, not just after a click.
    ChimeOptions never;
    never.days = 0;
    Open(never);
    EXPECT_TRUE(hint());
}

TEST_F(OptionsDialogTest, EverySoundChoiceIsShownAgainAsItWasChosen) {
    for (const QString& label : {QStringLiteral("Desktop sound: Bell"), QStringLiteral("Desktop sound: Complete"),
                                 QStringLiteral("Brass bell"), QStringLiteral("Chime_Sound in the settings folder")}) {
        SCOPED_TRACE(label.toStdString());
        ChimeOptions start;
        start.soundSource = SoundSource::OwnBell;
        start.soundName = "brass";
        // The start must differ from the choice under test, or choosing it would report no change.
        // Brass bell is the usual start, so its own round begins at the settings folder.
        if (label == QStringLiteral("Brass bell")) {
            start.soundSource = SoundSource::SettingsFolder;
            start.soundName.clear();
        }
        m_changes.clear();
        Open(start);
        ChooseItem(SoundList(), label);
        ASSERT_EQ(m_changes.size(), 1U);
        // Copied, then given to a new dialog, which has nothing but these options to find the item
        // by.
        const ChimeOptions chosen = m_changes.back();
        Open(chosen);
        EXPECT_EQ(SoundList().currentText(), label);
        EXPECT_EQ(m_dialog->Options(), chosen);
    }
}

// A theme that no longer has the sound (the desktop's theme changed) does not
// change the choice by merely showing it.
TEST_F(OptionsDialogTest, ASoundNoLongerListedStaysChosen) {
    ChimeOptions options;
    options.soundSource = SoundSource::ThemeSound;
    // An id that Sounds() does not offer, so the dialog has no label for it and shows the id in
    // its place.
    options.soundName = "dialog-warning";
    OptionsDialog& dialog = Open(options);
    EXPECT_EQ(SoundList().currentText(), QStringLiteral("Desktop sound: dialog-warning"));
    EXPECT_EQ(dialog.Options(), options);
    // Opening reports nothing; otherwise the stored choice would be overwritten just by looking at
    // the options.
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(OptionsDialogTest, PlayPlaysTheSoundAsTheOptionsNowMakeIt) {
    std::vector<ChimeOptions> played;
    int recordsOpened = 0;
    // Set before Open, because the dialog is given the actions when it is built.
    m_actions.play = [&](const ChimeOptions& options) { played.push_back(options); };
    m_actions.openRecord = [&] { ++recordsOpened; };
    OptionsDialog& dialog = Open();
    // Two edits without closing the dialog: Play must use these options, not those the dialog was
    // opened with.
    ChooseItem(SoundList(), "Brass bell");
    Control<QSpinBox>(dialog, "Volume in percent").setValue(20);
    QTest::mouseClick(&Control<QPushButton>(dialog, "Play"), Qt::LeftButton);
    ASSERT_EQ(played.size(), 1U);
    EXPECT_EQ(played[0], dialog.Options());
    EXPECT_EQ(played[0].soundName, "brass");
    EXPECT_EQ(played[0].volumePercent, 20);

    QTest::mouseClick(&Control<QPushButton>(dialog, "Open Chime Record"), Qt::LeftButton);
    EXPECT_EQ(recordsOpened, 1);
}

// Answers the file dialog and the message box the dialog opens, as a user
// would, once each is on the screen.
class ModalAnswers : public QObject {
public:
    // A filter on the application object sees the events of every object in the main thread, so
    // the dialogs need not be known beforehand.
    ModalAnswers() { qApp->installEventFilter(this); }
    ~ModalAnswers() override { qApp->removeEventFilter(this); }

    // Must be set before a file dialog opens, as it is called without a check.
    std::function<void(QFileDialog&)> fileDialog;
    QStringList fileFilters;
    QStringList messages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) {
            // False lets the event go on to its receiver: this class watches and swallows nothing.
            return false;
        }
        if (auto* chooser = qobject_cast<QFileDialog*>(watched)) {
            fileFilters = chooser->nameFilters();
            // Queued because the Show event arrives while the dialog is still opening. The posted
            // call runs once its event loop turns, when closing it ends that loop properly. The
            // chooser is the context object, so the call is dropped if it is gone by then.
            QMetaObject::invokeMethod(chooser, [this, chooser] { fileDialog(*chooser); }, Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // Kept for the test to compare, since the box is closed straight afterwards.
            messages.push_back(box->text());
            QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
        }
        return false;
    }
};

TEST_F(OptionsDialogTest, ASoundFileIsTakenInOrTheChoiceStaysAsItWas) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString soundFile = folder.filePath(QStringLiteral("gong.ogg"));
    {
        // An empty file is enough: it has to exist so that it can be picked, and the import is
        // replaced by the test's own function. The inner scope closes it.
        QFile file(soundFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* what;
        bool pickFile;        // else the file dialog is cancelled
        QString importError;  // what the import says
        // Whether the choice moves to the settings folder; an import error or a cancelled dialog
        // must leave it alone.
        bool changed;
    };
    const Case cases[] = {
        {"taken in", true, QString(), true},
        {"not a sound", true, QStringLiteral("gong.ogg is not a sound file."), false},
        {"cancelled", false, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList imported;
        // Stands in for the real import. An empty text means success, a filled one is the message
        // for the user. It is set anew for each row before Open.
        m_actions.importFile = [&](const QString& path) {
            imported.push_back(path);
            return c.importError;
        };
        ChimeOptions before;
        // A choice other than the settings folder, so that both the success and the untouched
        // choice can be told from the start.
        before.soundSource = SoundSource::ThemeSound;
        before.soundName = "bell";
        m_changes.clear();
        Open(before);
        // Built after Open and gone at the end of the row, so each row has its own filters and
        // messages.
        ModalAnswers answers;
        answers.fileDialog = [&](QFileDialog& chooser) {
            if (c.pickFile) {
                chooser.selectFile(soundFile);
                // QFileDialog makes accept protected, while QDialog has it public; through the
                // base the same virtual function runs.
                static_cast<QDialog&>(chooser).accept();
            } else {
                chooser.reject();
            }
        };
        ChooseItem(SoundList(), "Choose a file...");
        // In all three rows the list must come back to a real sound, so this text disappearing
        // marks the end of the exchange. The limit just keeps a broken dialog from hanging the
        // test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return SoundList().currentText() != QStringLiteral("Choose a file..."); },
                                    kWatchdogMs));

        EXPECT_TRUE(answers.fileFilters.join(';').contains(QStringLiteral("*.wav *.ogg *.oga *.flac")))
            << answers.fileFilters.join(';').toStdString();
        // A cancelled dialog must not reach the import at all.
        EXPECT_EQ(imported, c.pickFile ? QStringList{soundFile} : QStringList{});
        // The import's own words are shown, once, and there is no box after a success or a cancel.
        EXPECT_EQ(answers.messages, c.importError.isEmpty() ? QStringList{} : QStringList{c.importError});
        if (c.changed) {
            ASSERT_EQ(m_changes.size(), 1U);
            // The picked file has become the settings folder's sound, so the choice points there
            // and not at the path.
            EXPECT_EQ(m_changes.back().soundSource, SoundSource::SettingsFolder);
            EXPECT_EQ(SoundList().currentText(), QStringLiteral("Chime_Sound in the settings folder"));
        } else {
            EXPECT_TRUE(m_changes.empty());
            EXPECT_EQ(m_dialog->Options(), before);
            // The list must not stay on "Choose a file..." but show the former sound again.
            EXPECT_EQ(SoundList().currentText(), QStringLiteral("Desktop sound: Bell"));
        }
    }
}

// What a screen reader announces for each control a user can operate: a name,
// and no two alike.
TEST_F(OptionsDialogTest, EveryControlHasItsOwnAccessibleName) {
    OptionsDialog& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Velmora Timer Options"));
    // Collects the names heard so far, to find a second control with the same one.
    std::set<QString> names;
    int controls = 0;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // The kinds of control a user can operate. The edit field inside a spin box is none of
        // them, so the box counts once.
        const bool operable = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                              qobject_cast<QComboBox*>(widget) != nullptr ||
                              qobject_cast<QAbstractSlider*>(widget) != nullptr ||
                              qobject_cast<QAbstractSpinBox*>(widget) != nullptr;
        if (!operable || !widget->isVisibleTo(&dialog)) {
            continue;
        }
        ++controls;
        // Asks for what a screen reader is given, which may come from the control's text as well
        // as from its accessibleName property.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // The next line uses the pointer, so a missing interface must end the test.
        ASSERT_NE(accessible, nullptr);
        const QString name = accessible->text(QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty()) << widget->metaObject()->className();
        // The insertion reports false when the name is already in the set.
        EXPECT_TRUE(names.insert(name).second) << "two controls are called " << name.toStdString();
    }
    // Sound, Play, volume slider and box, seven days, three quiet rules, the
    // record's box and button, the label beside the icon, Close.
    EXPECT_EQ(controls, 18);
}

}  // namespace
}  // namespace velmora
