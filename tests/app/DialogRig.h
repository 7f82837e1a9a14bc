#pragma once
// One main dialog with fake surroundings, in a fresh temporary working
// directory that holds its settings file. The working directory is restored
// when the rig goes.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutostartEntry.h"
#include "app/CTimerDlg.h"
#include "app/ProcessExit.h"
#include "res/ResourceIds.h"
#include "settings/CIniStore.h"
#include "settings/SettingsFile.h"
#include "tests/app/FakeDesktop.h"

namespace velmora::apptest {

// 1 January 2026 at the given UTC (= local) time.
constexpr std::int64_t At(int hour, int minute) {
    return 1767225600 + hour * 3600 + minute * 60;
}

class DialogRig {
public:
    // autostart: the window menu's "Start at Login" entry, when given.
    explicit DialogRig(std::int64_t now = At(12, 0), std::string settingsText = {}, std::string commandLine = {},
                       AutostartEntry* autostart = nullptr)
        : clock(now), m_oldDir(QDir::currentPath()) {
        QDir::setCurrent(m_dir.path());
        if (!settingsText.empty()) {
            std::ofstream("settings.ini") << settingsText;
        }
        initialSettingsText = SettingsFileText();
        TimerDlgServices services{{clock, localTime, random}, shell, player, messageBox,
                                  std::move(commandLine), nullptr,
                                  [this](int status) {
                                      exitStatuses.push_back(status);
                                      if (endProcessForReal) {
                                          EndProcessNow(status);
                                      }
                                  },
                                  IconHandle::None,
                                  autostart};
        dialog = std::make_unique<CTimerDlg>(std::move(services));
        shell.window = dialog.get();
        messageBox.window = dialog.get();
        QObject::connect(dialog.get(), &QDialog::finished, [this](int) { shell.log.emplace_back("Finished"); });
    }
    ~DialogRig() {
        dialog.reset();
        QDir::setCurrent(m_oldDir);
    }
    DialogRig(const DialogRig&) = delete;
    DialogRig& operator=(const DialogRig&) = delete;

    template <class T>
    T& Control(unsigned id) const {
        T* control = dialog->Controls().Get<T>(id);
        if (control == nullptr) {
            throw std::runtime_error("no control " + std::to_string(id));
        }
        return *control;
    }
    QLineEdit& Edit(unsigned id) const { return Control<QLineEdit>(id); }
    QCheckBox& Check(unsigned id) const { return Control<QCheckBox>(id); }
    QComboBox& List(unsigned id) const { return Control<QComboBox>(id); }
    QString Countdown() const { return Control<QLabel>(res::IDC_NEXT_CHIME).text(); }

    // Lets the saves handed over so far reach the file.
    void WaitForSaves() const {
        if (dialog) {
            dialog->Writer().WaitUntilWritten(std::chrono::seconds(30));
        }
    }

    // The whole settings file, "<none>" when there is none.
    std::string SettingsFileText() const {
        WaitForSaves();
        std::ifstream file(QDir(m_dir.path()).filePath("settings.ini").toStdString());
        if (!file) {
            return "<none>";
        }
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool SettingsFileExists() const {
        WaitForSaves();
        return QFile::exists(QStringLiteral("settings.ini"));
    }
    // A value of the settings file, "<missing>" when it has none.
    std::string Saved(const char* key) const {
        WaitForSaves();
        CIniStore store;
        store.SetFileName(QDir(m_dir.path()).filePath("settings.ini").toStdString());
        return store.ReadValue(key, kSettingsSection, "<missing>");
    }

    FakeClock clock;
    UtcLocalTime localTime;
    ScriptedRandom random;
    FakeTrayShell shell;
    RecordingChimePlayer player;
    RecordingMessageBox messageBox;
    std::vector<int> exitStatuses;
    std::string initialSettingsText;  // the file as the rig wrote it
    bool endProcessForReal = false;  // Exit ends this process, as in the program
    std::unique_ptr<CTimerDlg> dialog;

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
};

// Settings file text with the given lines under [settings].
inline std::string SettingsText(std::initializer_list<std::string> lines) {
    std::string text = "[settings]\n";
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

}  // namespace velmora::apptest
