/*
 * Lets the user edit one ChimeOptions value through five groups of controls, with no OK step. The
 * constructor builds the groups, then fills the sound list and sets the controls from m_options.
 * After that, a control's handler copies m_options, alters its own part and passes the copy to
 * Change, which stores it and emits changed. While m_showing is set, Change drops what arrives, so
 * filling the controls from code is not taken for a user's edit. SetOptions repeats the fill for
 * options that come from outside.
 */
#include "app/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// The drop-down item that opens the file dialog instead of naming a sound.
constexpr int kChooseFileItem = -1;

}  // namespace

OptionsDialog::OptionsDialog(const ChimeOptions& options, SoundChoiceList sounds, OptionsDialogActions actions,
                             QWidget* parent)
    : QDialog(parent), m_options(options), m_sounds(std::move(sounds)), m_actions(std::move(actions)) {
    setWindowTitle(tr("Velmora Timer Options"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeSoundGroup());
    layout->addWidget(MakeDaysGroup());
    layout->addWidget(MakeQuietGroup());
    layout->addWidget(MakeRecordGroup());
    layout->addWidget(MakeTrayIconGroup());
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close carries the reject role, so its click arrives as rejected. Nothing is rolled back,
    // since edits were handed over as they were made.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The fill comes last because it sets controls of all five groups. Its order matters too: the
    // current sound must be in m_sounds before the list is built from it, and the list must exist
    // before ShowOptions can select an entry.
    OfferCurrentSound();
    FillSoundList();
    ShowOptions();
}

void OptionsDialog::SetOptions(const ChimeOptions& options) {
    m_options = options;
    OfferCurrentSound();
    FillSoundList();
    ShowOptions();
}

QWidget* OptionsDialog::MakeSoundGroup() {
    auto* group = new QGroupBox(tr("Sound"), this);
    auto* form = new QFormLayout(group);
    // Labels beside their controls' middle, whatever height a style gives the controls.
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_sound = new QComboBox(group);
    m_sound->setAccessibleName(tr("Sound"));
    auto* play = new QPushButton(tr("&Play"), group);
    connect(play, &QPushButton::clicked, this, [this] {
        if (m_actions.play) {
            m_actions.play(m_options);
        }
    });
    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(m_sound, 1);
    soundRow->addWidget(play);
    auto* soundLabel = new QLabel(tr("&Sound:"), group);
    // This row holds a layout, for which QFormLayout sets no buddy by itself; without this the
    // label's & key would not reach the drop-down.
    soundLabel->setBuddy(m_sound);
    form->addRow(soundLabel, soundRow);
    connect(m_sound, &QComboBox::currentIndexChanged, this, &OptionsDialog::OnSoundChosen);

    m_volumeSlider = new QSlider(Qt::Horizontal, group);
    m_volumeSlider->setRange(0, 100);
    m_volumeSlider->setPageStep(10);
    m_volumeSlider->setAccessibleName(tr("Volume"));
    m_volumeSpin = new QSpinBox(group);
    m_volumeSpin->setRange(0, 100);
    m_volumeSpin->setSuffix(tr("%"));
    m_volumeSpin->setAccessibleName(tr("Volume in percent"));
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(m_volumeSlider, 1);
    volumeRow->addWidget(m_volumeSpin);
    auto* volumeLabel = new QLabel(tr("&Volume:"), group);
    volumeLabel->setBuddy(m_volumeSlider);
    form->addRow(volumeLabel, volumeRow);
    // Each follows the other; the slider's change is the one handed over.
    connect(m_volumeSpin, &QSpinBox::valueChanged, m_volumeSlider, &QSlider::setValue);
    // Typing 40 in the spin box sets the slider to 40, which lands here and sets the spin box to
    // 40 again. That is no change, so it emits nothing, the loop ends and Change runs once.
    connect(m_volumeSlider, &QSlider::valueChanged, this, [this](int value) {
        m_volumeSpin->setValue(value);
        ChimeOptions options = m_options;
        options.volumePercent = value;
        Change(options);
    });
    return group;
}

QWidget* OptionsDialog::MakeDaysGroup() {
    auto* group = new QGroupBox(tr("Days"), this);
    auto* column = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    const QLocale locale;
    // The row starts at the locale's first day. With Sunday first (7), i = 0 gives (7 - 1 + 0) % 7
    // + 1 = 7 and i = 1 gives 1, Monday. Below, qtDay % 7 turns Sunday's 7 into 0 and leaves 1 to
    // 6 as they are.
    for (int i = 0; i < 7; ++i) {
        // Qt counts Monday 1 .. Sunday 7; the options count Sunday 0 .. Saturday 6.
        const int qtDay = (static_cast<int>(locale.firstDayOfWeek()) - 1 + i) % 7 + 1;
        auto* box = new QCheckBox(locale.standaloneDayName(qtDay, QLocale::ShortFormat), group);
        box->setAccessibleName(locale.standaloneDayName(qtDay, QLocale::LongFormat));
        box->setToolTip(box->accessibleName());
        row->addWidget(box);
        m_days.emplace_back(box, qtDay % 7);
        connect(box, &QCheckBox::toggled, this, [this] {
            ChimeOptions options = m_options;
            // Rebuilt from all the boxes, one bit per weekday with Sunday as bit 0: Monday and
            // Wednesday checked give 2 | 8 = 10.
            options.days = 0;
            for (const auto& [dayBox, weekday] : m_days) {
                if (dayBox->isChecked()) {
                    options.days = static_cast<WeekDays>(options.days | 1U << weekday);
                }
            }
            m_noDayHint->setVisible(options.days == 0);
            Change(options);
        });
    }
    row->addStretch(1);
    column->addLayout(row);
    // The boxes' handlers use this label, so no box may be toggled before it exists; the first
    // toggle can come from ShowOptions.
    m_noDayHint = new QLabel(tr("The timer will not chime on any day."), group);
    column->addWidget(m_noDayHint);
    return group;
}

QWidget* OptionsDialog::MakeQuietGroup() {
    auto* group = new QGroupBox(tr("Quiet"), this);
    auto* column = new QVBoxLayout(group);
    m_quietWhenLocked =
        AddOptionBox(*column, tr("Quiet while the screen is &locked"), &ChimeOptions::quietWhenLocked);
    m_quietInDoNotDisturb = AddOptionBox(*column, tr("Quiet while the desktop is in &do not disturb"),
                                         &ChimeOptions::quietInDoNotDisturb);
    m_quietInFullScreen = AddOptionBox(*column, tr("Quiet while a &full-screen window has the focus"),
                                       &ChimeOptions::quietInFullScreen);
    return group;
}

// The pointer to member tells the shared handler which bool to set. ShowOptions must set the
// returned box as well, or it would not follow m_options. The column must already be its group's
// layout, as the box takes its parent from there.
QCheckBox* OptionsDialog::AddOptionBox(QBoxLayout& column, const QString& text, bool ChimeOptions::*option) {
    auto* box = new QCheckBox(text, column.parentWidget());
    column.addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this, option](bool checked) {
        ChimeOptions options = m_options;
        options.*option = checked;
        Change(options);
    });
    return box;
}

QWidget* OptionsDialog::MakeRecordGroup() {
    auto* group = new QGroupBox(tr("Record"), this);
    auto* column = new QVBoxLayout(group);
    m_keepRecord = AddOptionBox(*column, tr("&Keep a record of chimes (%1)").arg(QStringLiteral("chimes.csv")),
                                &ChimeOptions::keepRecord);
    auto* open = new QPushButton(tr("&Open Chime Record"), group);
    connect(open, &QPushButton::clicked, this, [this] {
        if (m_actions.openRecord) {
            m_actions.openRecord();
        }
    });
    auto* row = new QHBoxLayout;
    row->addWidget(open);
    row->addStretch(1);
    column->addLayout(row);
    return group;
}

QWidget* OptionsDialog::MakeTrayIconGroup() {
    auto* group = new QGroupBox(tr("Tray Icon"), this);
    auto* column = new QVBoxLayout(group);
    // Shown where the tray host draws an item's label (GNOME's top bar).
    m_nextChimeBesideIcon =
        AddOptionBox(*column, tr("Show the next chime &beside the icon"), &ChimeOptions::nextChimeBesideIcon);
    return group;
}

// A SettingsFolder sound belongs to neither list, so nothing is added for it. An added entry stays
// in m_sounds for the dialog's life with its raw name as label, and the name check keeps later
// calls from adding it twice.
void OptionsDialog::OfferCurrentSound() {
    auto* list = m_options.soundSource == SoundSource::ThemeSound ? &m_sounds.themeSounds
                 : m_options.soundSource == SoundSource::OwnBell  ? &m_sounds.ownBells
                                                                  : nullptr;
    if (list == nullptr || std::any_of(list->begin(), list->end(), [this](const auto& sound) {
            return sound.first == m_options.soundName;
        })) {
        return;
    }
    list->emplace_back(m_options.soundName, QString::fromStdString(m_options.soundName));
}

// An entry's item data is its index in m_soundChoices, so both must be filled in step. With two
// theme sounds and one bell, the settings folder gets 0, the theme sounds 1 and 2 and the bell 3;
// the separator and the file item have no entry there.
void OptionsDialog::FillSoundList() {
    // Clearing the list and adding its first item move the current index, which calls
    // OnSoundChosen. The old flag is restored rather than set to false, so a fill inside another
    // keeps the guard up.
    const bool wasShowing = std::exchange(m_showing, true);
    m_sound->clear();
    m_soundChoices.clear();
    const auto add = [this](const QString& label, SoundSource source, const std::string& name) {
        m_sound->addItem(label, static_cast<int>(m_soundChoices.size()));
        m_soundChoices.push_back({source, name});
    };
    add(tr("%1 in the settings folder").arg(QStringLiteral("Chime_Sound")), SoundSource::SettingsFolder, {});
    for (const auto& [name, label] : m_sounds.themeSounds) {
        add(tr("Desktop sound: %1").arg(label), SoundSource::ThemeSound, name);
    }
    for (const auto& [name, label] : m_sounds.ownBells) {
        add(label, SoundSource::OwnBell, name);
    }
    m_sound->insertSeparator(m_sound->count());
    m_sound->addItem(tr("Choose a file..."), kChooseFileItem);
    m_showing = wasShowing;
}

void OptionsDialog::ShowOptions() {
    const bool wasShowing = std::exchange(m_showing, true);
    for (std::size_t i = 0; i < m_soundChoices.size(); ++i) {
        const SoundChoice& choice = m_soundChoices[i];
        // The name counts only for theme sounds and own bells; the settings folder's entry matches
        // whatever soundName holds.
        if (choice.source == m_options.soundSource &&
            (choice.source == SoundSource::SettingsFolder || choice.name == m_options.soundName)) {
            m_sound->setCurrentIndex(m_sound->findData(static_cast<int>(i)));
            break;
        }
    }
    // A volume outside 0 to 100 is shown clamped by the controls, while m_options keeps its value.
    m_volumeSlider->setValue(m_options.volumePercent);
    m_volumeSpin->setValue(m_options.volumePercent);
    for (const auto& [box, weekday] : m_days) {
        box->setChecked(ChimesOn(m_options.days, weekday));
    }
    // Set after the boxes, because each box that toggles runs its handler and sets the hint from a
    // half-updated row; and when no box toggles, no handler sets it at all.
    m_noDayHint->setVisible((m_options.days & kEveryDay) == 0);
    m_quietWhenLocked->setChecked(m_options.quietWhenLocked);
    m_quietInDoNotDisturb->setChecked(m_options.quietInDoNotDisturb);
    m_quietInFullScreen->setChecked(m_options.quietInFullScreen);
    m_keepRecord->setChecked(m_options.keepRecord);
    m_nextChimeBesideIcon->setChecked(m_options.nextChimeBesideIcon);
    m_showing = wasShowing;
}

void OptionsDialog::OnSoundChosen(int index) {
    if (m_showing || index < 0) {
        return;
    }
    const int item = m_sound->itemData(index).toInt();
    if (item == kChooseFileItem) {
        // The drop-down's list is still open while it tells of the new item:
        // the file dialog comes once it has closed.
        QMetaObject::invokeMethod(this, &OptionsDialog::ChooseSoundFile, Qt::QueuedConnection);
        return;
    }
    // The choice is copied into options before Change runs, since a slot on changed may call
    // SetOptions, which rebuilds m_soundChoices and would leave this reference dangling.
    const SoundChoice& choice = m_soundChoices.at(static_cast<std::size_t>(item));
    ChimeOptions options = m_options;
    options.soundSource = choice.source;
    options.soundName = choice.name;
    Change(options);
}

// Cancelling and failing also end in ShowOptions, which moves the drop-down off the file item.
// Left there, choosing that item again would not change the index, so no dialog would open.
void OptionsDialog::ChooseSoundFile() {
    QFileDialog chooser(this, tr("Choose the Chime Sound"));
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters({tr("Sound files (*.wav *.ogg *.oga *.flac)"), tr("All files (*)")});
    if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty()) {
        const QString error = m_actions.importFile ? m_actions.importFile(chooser.selectedFiles().constFirst())
                                                   : tr("The sound file cannot be taken in.");
        if (error.isEmpty()) {
            ChimeOptions options = m_options;
            options.soundSource = SoundSource::SettingsFolder;
            options.soundName.clear();
            Change(options);
        } else {
            QMessageBox::warning(this, windowTitle(), error);
        }
    }
    // The drop-down shows the sound now chosen: the imported one, or the one before.
    ShowOptions();
}

// The comparison keeps an edit that alters nothing from being announced. The new options are
// stored before the signal, so a slot that reads Options() sees them.
void OptionsDialog::Change(const ChimeOptions& options) {
    if (m_showing || options == m_options) {
        return;
    }
    m_options = options;
    emit changed(m_options);
}

}  // namespace velmora
