#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

#include "tests/desktop/ProgramInFolder.h"

namespace velmora::testdesktop {

// A test that starts the real program in folders of its own, inside the
// headless desktop (headless-desktop.sh): the test program's own QApplication
// (for its bus calls and event loop), and a scratch root, removed at the end,
// that holds the folders and the program's home. The program's environment is
// the desktop's, with HOME and XDG_CONFIG_HOME in the scratch root (so nothing
// of the user's is read or written) and without the sanitizer's leak report.
// Base: ::testing::Test, or ::testing::TestWithParam<...>.
template <typename Base = ::testing::Test>
class ProgramInFolderTest : public Base {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "velmora_program_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    void SetUp() override {
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "run inside headless-desktop.sh";
        ASSERT_TRUE(m_root.isValid());
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        m_environment.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
    }

    // A folder under the test's own root, made when missing, as a canonical path.
    QString Path(const QString& name) const {
        const QString path = m_root.filePath(name);
        QDir().mkpath(path);
        return QFileInfo(path).canonicalFilePath();
    }

    inline static std::unique_ptr<QApplication> s_app;
    QTemporaryDir m_root;
    QProcessEnvironment m_environment;  // the program's
};

}  // namespace velmora::testdesktop
