// The autostart entry as the session reads it: valid for desktop-file-validate,
// its command run by GLib's launcher (what GNOME's session uses) reaches the
// launcher with --hidden --single-instance whatever characters the launcher's
// path holds (so that a second launch hands over to the timer the first one
// started), and the entry counts as on only while the session would start it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "app/AutostartEntry.h"

namespace velmora {
namespace {

void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a tool to its end; its exit code, with its output in `output`.
int RunTool(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        return -1;
    }
    if (output != nullptr) {
        *output = QString::fromUtf8(process.readAll());
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(AutostartEntry, IsValidAndRunsItsLauncherHiddenWhateverItsPath) {
    const char* const folders[] = {"plain", "with space", "dollar$HOME", "quote\"d", "back\\slash",
                                   "tick`true`", "semi;colon", "tilde~", "ünïcode"};
    for (const char* folderName : folders) {
        SCOPED_TRACE(folderName);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QString::fromUtf8(folderName));
        ASSERT_TRUE(QDir().mkpath(folder));
        // A launcher that writes down the arguments it was given.
        const QString launcher = folder + QStringLiteral("/launch");
        const QString record = dir.filePath(QStringLiteral("record"));
        WriteFile(launcher, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + "'\n");
        QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        AutostartEntry entry(dir.filePath(QStringLiteral("autostart/velmora-timer.desktop")), launcher);
        ASSERT_TRUE(entry.Enable());

        QString complaints;
        EXPECT_EQ(RunTool(QStringLiteral("desktop-file-validate"), {entry.File()}, &complaints), 0)
            << complaints.toStdString();
        EXPECT_TRUE(complaints.isEmpty()) << complaints.toStdString();
        QString launchOutput;
        ASSERT_EQ(RunTool(QStringLiteral("gio"), {QStringLiteral("launch"), entry.File()}, &launchOutput), 0)
            << launchOutput.toStdString() << "\n" << ReadFile(entry.File()).toStdString();
        // The launcher runs in the background.
        for (int i = 0; i < 200 && ReadFile(record).isEmpty(); ++i) {
            QThread::msleep(25);
        }
        EXPECT_EQ(ReadFile(record).toStdString(), "--hidden\n--single-instance\n")
            << ReadFile(entry.File()).toStdString();
    }
}

TEST(AutostartEntry, CountsAsOnOnlyWhileTheSessionWouldStartIt) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        bool enabled;
    };
    const Case cases[] = {
        {"no file", nullptr, false},
        {"an entry", "[Desktop Entry]\nType=Application\nName=X\nExec=x\n", true},
        {"hidden (deleted, as Xfce's settings switch it off)", "[Desktop Entry]\nType=Application\nHidden=true\n",
         false},
        {"hidden, blanks around the equals sign", "[Desktop Entry]\nHidden = true\n", false},
        {"switched off in GNOME's way", "[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false},
        {"switched on in GNOME's way", "[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n", true},
        {"Hidden in another group", "[Desktop Entry]\nExec=x\n[Desktop Action x]\nHidden=true\n", true},
        {"Hidden=false", "[Desktop Entry]\nHidden=false\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("velmora-timer.desktop"));
        if (c.text != nullptr) {
            WriteFile(file, c.text);
        }
        AutostartEntry entry(file, QStringLiteral("/usr/libexec/velmora-timer/launch"));
        EXPECT_EQ(entry.Enabled(), c.enabled);
        // Turning it on writes our entry over a switched-off one.
        ASSERT_TRUE(entry.Enable());
        EXPECT_TRUE(entry.Enabled());
        ASSERT_TRUE(entry.Disable());
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_FALSE(entry.Enabled());
        EXPECT_TRUE(entry.Disable()) << "removing what is gone";
        // Nothing but the entry was ever left in the folder (no temporary file).
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
    }
}

TEST(AutostartEntry, FailsWithoutHarmWhereItCannotBeWritten) {
    QTemporaryDir dir;
    // A file where the autostart folder should be.
    WriteFile(dir.filePath(QStringLiteral("autostart")), "not a folder");
    AutostartEntry entry(dir.filePath(QStringLiteral("autostart/velmora-timer.desktop")), QStringLiteral("/x/launch"));
    EXPECT_FALSE(entry.Enable());
    EXPECT_FALSE(entry.Enabled());
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("autostart"))), "not a folder");
}

TEST(AutostartEntry, FolderFollowsXdgConfigHome) {
    struct Case {
        const char* configHome;  // nullptr: unset
        QString expected;
    };
    const QString home = QDir::homePath();
    const Case cases[] = {
        {"/tmp/velmora-config", QStringLiteral("/tmp/velmora-config/autostart/velmora-timer.desktop")},
        {nullptr, home + QStringLiteral("/.config/autostart/velmora-timer.desktop")},
        {"", home + QStringLiteral("/.config/autostart/velmora-timer.desktop")},
        {"relative/config", home + QStringLiteral("/.config/autostart/velmora-timer.desktop")},
    };
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configHome == nullptr ? "unset" : c.configHome);
        if (c.configHome == nullptr) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", c.configHome);
        }
        EXPECT_EQ(DefaultAutostartFile(), c.expected);
    }
    if (wasSet) {
        qputenv("XDG_CONFIG_HOME", saved);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
}  // namespace velmora
