// The real program started as a process: without a desktop it says so in one
// line and fails; on Qt's offscreen platform it lists the accepted command line.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "app/GraphicalSession.h"

namespace velmora {
namespace {

QProcessEnvironment WithoutDesktop() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}

TEST(Startup, WithoutADesktopPrintsOneLineAndFails) {
    struct Case {
        const char* what;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"nothing named", nullptr, nullptr},
        {"a display nobody serves", "DISPLAY", ":987"},
        {"an empty display", "DISPLAY", ""},
        {"a platform plugin that does not exist", "QT_QPA_PLATFORM", "nosuchplatform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QProcessEnvironment environment = WithoutDesktop();
        if (c.name != nullptr) {
            environment.insert(QString::fromLatin1(c.name), QString::fromLatin1(c.value));
        }
        if (std::string_view(c.what).starts_with("a platform")) {
            environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(VELMORA_TIMER_BINARY), {QStringLiteral("-min_min"), QStringLiteral("3")});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), kNoGraphicalSessionStatus);
        EXPECT_EQ(program.readAllStandardError().toStdString(), std::string(kNeedsGraphicalSession) + "\n");
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("settings.ini"))));
    }
}

TEST(Startup, ListsTheAcceptedCommandLineAndRunsUntilStopped) {
    QTemporaryDir dir;
    QProcessEnvironment environment = WithoutDesktop();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(VELMORA_TIMER_BINARY),
                  {QStringLiteral("-min_min"), QStringLiteral("0"), QStringLiteral("-max_min"), QStringLiteral("1")});
    ASSERT_TRUE(program.waitForStarted(30000));
    QByteArray output;
    for (int i = 0; i < 300 && output.count('\n') < 2; ++i) {
        program.waitForReadyRead(100);
        output += program.readAllStandardOutput();
    }
    EXPECT_EQ(output.toStdString(), "-min_min => 0\n-max_min => 1\n");
    EXPECT_EQ(program.state(), QProcess::Running);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(30000));
    // Nothing is saved at start-up.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("settings.ini"))));
}

}  // namespace
}  // namespace velmora
