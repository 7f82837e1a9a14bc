#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ChimeOptions.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;

namespace velmora {

// The sounds the Options dialog offers besides the one in the settings folder:
// each as its name in ChimeOptions::soundName and the label shown for it.
struct SoundChoiceList {
    std::vector<std::pair<std::string, QString>> themeSounds;  // the desktop's sound theme: "bell", tr("Bell")
    std::vector<std::pair<std::string, QString>> ownBells;     // the program's own bells
};

// What the Options dialog asks of its owner. Each may be empty: then its
// button does nothing.
struct OptionsDialogActions {
    // Plays the chime as these options make it sound.
    std::function<void(const ChimeOptions&)> play;
    // Copies the sound file at `path` into the settings folder as the chime's
    // sound; returns the text that tells the user why it failed, or an empty
    // text on success.
    std::function<QString(const QString& path)> importFile;
    // Shows the chime record (chimes.csv) to the user.
    std::function<void()> openRecord;
};

// The options beyond the main window's settings: the chime's sound and volume,
// the days it chimes on, when the desktop's quiet holds it back, and the chime
// record. There is no OK or Cancel: like the main window, every change is
// handed over at once through `changed`, and Close only closes.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(const ChimeOptions& options, SoundChoiceList sounds, OptionsDialogActions actions,
                  QWidget* parent = nullptr);

    const ChimeOptions& Options() const { return m_options; }
    // Shows options changed elsewhere (a pause from the tray, say) without
    // emitting `changed`, so that the next change hands them on.
    void SetOptions(const ChimeOptions& options);

signals:
    // The user changed an option: all of them as they are now.
    void changed(const ChimeOptions& options);

private:
    // A sound the drop-down list offers.
    struct SoundChoice {
        SoundSource source;
        std::string name;
    };

    QWidget* MakeSoundGroup();
    QWidget* MakeDaysGroup();
    QWidget* MakeQuietGroup();
    QWidget* MakeRecordGroup();
    QWidget* MakeTrayIconGroup();
    // A box in a group's column that switches one option.
    QCheckBox* AddOptionBox(QBoxLayout& column, const QString& text, bool ChimeOptions::*option);
    // Adds the theme sound or own bell the options name when the list lacks it
    // (a theme changed since), so that showing it does not change it.
    void OfferCurrentSound();
    void FillSoundList();
    // The controls show m_options; no change is handed over meanwhile.
    void ShowOptions();
    void OnSoundChosen(int index);
    void ChooseSoundFile();
    // Takes the options the user changed and hands them over.
    void Change(const ChimeOptions& options);

    ChimeOptions m_options;
    SoundChoiceList m_sounds;
    OptionsDialogActions m_actions;
    std::vector<SoundChoice> m_soundChoices;  // by the drop-down's item data
    bool m_showing = false;

    QComboBox* m_sound = nullptr;
    QSlider* m_volumeSlider = nullptr;
    QSpinBox* m_volumeSpin = nullptr;
    std::vector<std::pair<QCheckBox*, int>> m_days;  // each box and its weekday, 0 Sunday .. 6 Saturday
    QLabel* m_noDayHint = nullptr;
    QCheckBox* m_quietWhenLocked = nullptr;
    QCheckBox* m_quietInDoNotDisturb = nullptr;
    QCheckBox* m_quietInFullScreen = nullptr;
    QCheckBox* m_keepRecord = nullptr;
    QCheckBox* m_nextChimeBesideIcon = nullptr;
};

}  // namespace velmora
