// The packaged program as a user meets it: unpacked from the .deb into a
// throw-away root, started through the installed menu entry's command on a
// headless desktop with a StatusNotifierItem tray, with HOME and
// XDG_CONFIG_HOME in a scratch folder. It must show its window and tray icon
// and keep its settings in the per-user folder, never in the folder it was
// started from.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <memory>
#include <ostream>

#include "tests/desktop/HostProcess.h"
#include "tests/desktop/ProgramInFolder.h"
#include "tests/desktop/ProgramInFolderTest.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"

namespace velmora {
namespace {

using testdesktop::HostProcess;
using testdesktop::SniProbe;
using testdesktop::VisibleMainWindows;
using testdesktop::WaitFor;

QString PackageRoot() { return qEnvironmentVariable("VELMORA_PACKAGE_ROOT"); }

// The command of the installed desktop entry's Exec key, without field codes,
// with its program looked up in the unpacked root.
QStringList MenuEntryCommand() {
    QFile entry(PackageRoot() + QStringLiteral("/usr/share/applications/io.github.velmora.Timer.desktop"));
    if (!entry.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QRegularExpression execLine(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = execLine.match(QString::fromUtf8(entry.readAll()));
    if (!match.hasMatch()) {
        return {};
    }
    QStringList command = QProcess::splitCommand(match.captured(1));
    command.removeIf([](const QString& word) { return word.size() == 2 && word.startsWith('%'); });
    if (!command.isEmpty()) {
        command.first().prepend(PackageRoot());
    }
    return command;
}

// How many of a StatusNotifierItem's IconPixmap images (a(iiay): width, height,
// ARGB32 pixels) have their full size of pixel data and some pixel not transparent.
int DrawablePixmaps(const QVariant& property) {
    if (!property.canConvert<QDBusArgument>()) {
        return 0;
    }
    const QDBusArgument images = property.value<QDBusArgument>();
    int drawable = 0;
    images.beginArray();
    while (!images.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray pixels;
        images.beginStructure();
        images >> width >> height >> pixels;
        images.endStructure();
        bool visible = false;
        for (qsizetype alpha = 0; alpha < pixels.size(); alpha += 4) {  // ARGB in network byte order
            visible = visible || pixels[alpha] != 0;
        }
        if (width > 0 && height > 0 && pixels.size() == qsizetype{width} * height * 4 && visible) {
            ++drawable;
        }
    }
    images.endArray();
    return drawable;
}

struct ConfigCase {
    const char* name;
    bool setXdgConfigHome;  // else only HOME is set, and ~/.config is meant
};

void PrintTo(const ConfigCase& config, std::ostream* out) { *out << config.name; }

class InstalledProgram : public testdesktop::ProgramInFolderTest<::testing::TestWithParam<ConfigCase>> {
protected:
    void SetUp() override {
        ProgramInFolderTest::SetUp();
        ASSERT_FALSE(PackageRoot().isEmpty()) << "VELMORA_PACKAGE_ROOT names the unpacked package";
    }
};

TEST_P(InstalledProgram, ShowsWindowAndIconAndSavesInThePerUserFolder) {
    const ConfigCase& config = GetParam();
    HostProcess watcher(HostProcess::Kind::StatusNotifierWatcher);
    ASSERT_TRUE(watcher.Start()) << watcher.Error().toStdString();

    // The per-user folder is the launcher's to make.
    QString perUserFolder;
    if (config.setXdgConfigHome) {
        perUserFolder = m_root.filePath(QStringLiteral("config/velmora-timer"));
    } else {
        m_environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        perUserFolder = m_root.filePath(QStringLiteral("home/.config/velmora-timer"));
    }
    const QStringList command = MenuEntryCommand();
    ASSERT_FALSE(command.isEmpty()) << "no Exec line in the installed desktop entry";
    const QString startedHere = Path(QStringLiteral("started-here"));
    testdesktop::ProgramInFolder program(command, startedHere, m_environment);
    ASSERT_TRUE(program.Start()) << command.join(' ').toStdString();
    QProcess& process = program.Process();

    // The window, and the tray item with an icon to draw.
    EXPECT_TRUE(WaitFor([] { return VisibleMainWindows().size() == 1; }));
    SniProbe probe;
    QString item;
    ASSERT_TRUE(WaitFor([&] {
        item = probe.OnlyItem();
        return !item.isEmpty();
    })) << "no tray item; the program said: " << process.readAllStandardError().toStdString();
    EXPECT_GT(DrawablePixmaps(probe.ItemProperty(item, QStringLiteral("IconPixmap"))), 0)
        << "the tray item has no icon to draw";

    // The process is the package's own program, found through the launcher.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(process.processId())).symLinkTarget(),
              QFileInfo(PackageRoot() + QStringLiteral("/usr/bin/velmora-timer")).canonicalFilePath());

    // A change from the tray menu is saved in the per-user folder.
    const std::vector<testdesktop::ExportedMenuEntry> menu = probe.MenuLayout(item);
    const int disable = testdesktop::EntryWithLabel(menu, QStringLiteral("Disable"));
    const int exit = testdesktop::EntryWithLabel(menu, QStringLiteral("Exit"));
    ASSERT_NE(disable, -1) << "no Disable entry in the tray menu";
    ASSERT_NE(exit, -1) << "no Exit entry in the tray menu";
    ASSERT_TRUE(probe.ClickMenuEntry(item, disable));
    QFile settings(perUserFolder + QStringLiteral("/settings.ini"));
    EXPECT_TRUE(WaitFor([&] {
        if (!settings.open(QIODevice::ReadOnly)) {
            return false;
        }
        const bool saved = settings.readAll().contains("enabled_chime=0");
        settings.close();
        return saved;
    })) << "no settings.ini with the change in " << perUserFolder.toStdString();
    EXPECT_FALSE(QFileInfo::exists(startedHere + QStringLiteral("/settings.ini")));

    // A second start from the menu entry hands over to the running timer: one
    // line naming the per-user folder, still one window and one tray icon.
    const testdesktop::ToolResult second = program.RunAgain({});
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(testdesktop::Lines(second.err).size(), 1) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains(QFileInfo(perUserFolder).canonicalFilePath())) << second.err.toStdString();
    testdesktop::Settle(1000);
    EXPECT_EQ(VisibleMainWindows().size(), 1);
    EXPECT_EQ(probe.Items(), QStringList{item});

    ASSERT_TRUE(probe.ClickMenuEntry(item, exit));
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(ConfigFolders, InstalledProgram,
                         ::testing::Values(ConfigCase{"XdgConfigHome", true}, ConfigCase{"HomeOnly", false}),
                         [](const ::testing::TestParamInfo<ConfigCase>& param) { return param.param.name; });

}  // namespace
}  // namespace velmora
