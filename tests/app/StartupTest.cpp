// The real program started as a process: without a desktop it says so in one
// line and fails; on Qt's offscreen platform it lists the accepted command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <unistd.h>

#include "app/GraphicalSession.h"
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

namespace velmora {
namespace {

// Starts from the environment the tests run in and takes out the three variables that can name a
// desktop, so the result is the same on a developer's screen and on a build machine. Each case
// then puts back only the variable it is about.
QProcessEnvironment WithoutDesktop() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // A leak report at exit would add text to standard error and change the exit status, and the
    // tests compare both exactly. The insert also replaces any value inherited from the
    // surroundings.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}

// The program on Qt's offscreen platform, in a folder of its own.
void PrepareOffscreen(QProcess& program, const QTemporaryDir& dir) {
    // QProcess takes its environment and working directory when it starts, so this has to be
    // called before start(), and the folder must outlive the process.
    QProcessEnvironment environment = WithoutDesktop();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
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
        // The missing plugin is tried with a display named as well, so the failure cannot come
        // merely from DISPLAY being absent. The choice hangs on the wording of `what`: a case
        // renamed so that it no longer begins with "a platform" loses its display without any
        // sign.
        if (std::string_view(c.what).starts_with("a platform")) {
            environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        // A valid parameter is passed on purpose: the empty standard output checked below then
        // shows that the accepted command line is not listed when there is no desktop.
        program.start(QStringLiteral(VELMORA_TIMER_BINARY), {QStringLiteral("-min_min"), QStringLiteral("3")});
        ASSERT_TRUE(program.waitForFinished(30000));
        // An exit code means something only after a normal exit, so a crash is ruled out before
        // the status is compared.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), kNoGraphicalSessionStatus);
        EXPECT_EQ(program.readAllStandardError().toStdString(), std::string(kNeedsGraphicalSession) + "\n");
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("settings.ini"))));
    }
}

TEST(Startup, ListsTheAcceptedCommandLineAndRunsUntilStopped) {
    struct Case {
        const char* what;
        QStringList arguments;
    };
    // Both rows must give the same two lines. In the second, Qt's options stand between ours, one
    // with a value and one without, so removing them must not swallow a neighbouring parameter.
    const Case cases[] = {
        {"our options only", {"-min_min", "0", "-max_min", "1"}},
        // A session manager restarts the program with Qt's -session; Qt's own
        // options are Qt's business and never reach our parser.
        {"with Qt's own options", {"-session", "velmora-1", "-min_min", "0", "-reverse", "-max_min", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QProcess program;
        PrepareOffscreen(program, dir);
        program.start(QStringLiteral(VELMORA_TIMER_BINARY), c.arguments);
        ASSERT_TRUE(program.waitForStarted(30000));
        QByteArray output;
        // The pipe may deliver the two lines in pieces, so the output is gathered until it holds
        // two line ends. The limit is 300 waits of 100 ms, about 30 seconds; after that the
        // comparison below fails with whatever has arrived.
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
}

TEST(Startup, AListingIntoAClosedPipeDoesNotEndTheProgram) {
    // "velmora-timer -min_min 5 | true": standard output is a pipe whose reader has gone.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    QTemporaryDir dir;
    QProcess program;
    PrepareOffscreen(program, dir);
    const int writeEnd = ends[1];
    // The modifier runs in the child after QProcess has set up the standard streams and before the
    // program is loaded, so this dup2 replaces the stream QProcess provided. Only calls allowed
    // between fork and exec may be made here.
    program.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
    program.start(QStringLiteral(VELMORA_TIMER_BINARY),
                  {QStringLiteral("-min_min"), QStringLiteral("5"), QStringLiteral("-max_min"), QStringLiteral("6")});
    ::close(writeEnd);
    ASSERT_TRUE(program.waitForStarted(30000));
    // Killed by the broken pipe, it would end right after start-up.
    EXPECT_FALSE(program.waitForFinished(5000)) << "ended with " << program.exitCode();
    program.terminate();
    program.waitForFinished(30000);
}

// "Velmora Timer 1.0" on the About box: the version it shows.
std::string AboutBoxVersion() {
    const res::DialogTemplate* about = res::FindDialogTemplate(res::IDD_ABOUTBOX);
    for (const res::ControlTemplate& control : about->controls) {
        if (control.text.starts_with("Velmora Timer ")) {
            return std::string(control.text.substr(std::string_view("Velmora Timer ").size()));
        }
    }
    return "<none>";
}

TEST(Startup, HelpAndVersionPrintAndEndWithOrWithoutADesktop) {
    struct Case {
        const char* what;
        QStringList arguments;
        bool help;  // else the version
    };
    // The last two rows fix the precedence: --help wins over a parameter that would otherwise be a
    // mistake, and of --version and --help the one given first decides.
    const Case cases[] = {
        {"--help", {"--help"}, true},
        {"--version", {"--version"}, false},
        {"--help among parameters", {"-min_min", "3", "--help", "-bogus"}, true},
        {"the first of the two", {"--version", "--help"}, false},
    };
    struct Desktop {
        const char* what;
        const char* platform;  // QT_QPA_PLATFORM; nullptr: none
        const char* display;   // DISPLAY; nullptr: none
    };
    const Desktop desktops[] = {
        {"no desktop", nullptr, nullptr},
        {"a display nobody serves", nullptr, ":987"},
        {"offscreen", "offscreen", nullptr},
    };
    // Each of the four command lines runs under each of the three desktops, twelve runs in all,
    // each with a new folder and a new environment.
    for (const Desktop& desktop : desktops) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + desktop.what);
            QTemporaryDir dir;
            QProcessEnvironment environment = WithoutDesktop();
            if (desktop.platform != nullptr) {
                environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(desktop.platform));
            }
            if (desktop.display != nullptr) {
                environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(desktop.display));
            }
            QProcess program;
            program.setProcessEnvironment(environment);
            program.setWorkingDirectory(dir.path());
            program.start(QStringLiteral(VELMORA_TIMER_BINARY), c.arguments);
            ASSERT_TRUE(program.waitForFinished(30000));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0);
            EXPECT_EQ(program.readAllStandardError().toStdString(), "");
            const std::string out = program.readAllStandardOutput().toStdString();
            if (c.help) {
                for (const char* mention : {"-min_min", "-max_min", "--hidden", "--single-instance", "--help",
                                            "--version", "settings.ini", "Chime_Sound", "~/.config/velmora-timer"}) {
                    EXPECT_NE(out.find(mention), std::string::npos) << mention << " missing in:\n" << out;
                }
            } else {
                EXPECT_EQ(out, "velmora-timer " + AboutBoxVersion() + "\n");
            }
            // Hidden entries are listed too, so a settings file, a lock or a dot file left in the
            // working folder would fail the case.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList());
        }
    }
}

}  // namespace
}  // namespace velmora
