// Bringing the window to the front with the token a tray host handed over:
// spent once the window is exposed, never later than the click it came with.
#include "platform/WindowActivation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {
namespace {

struct Activation {
    bool exposed = false;
    QString token;
};

class WindowActivationTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "window_activation_tests";
            static char* argv[] = {name, nullptr};
            s_app = std::make_unique<QApplication>(argc, argv);
        }
    }
    static void TearDownTestSuite() { s_app.reset(); }

    void SetUp() override {
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "run inside headless-desktop.sh";
        m_window.resize(240, 160);
    }

    // Shows the window, hidden until now, and asks for it to come to the front.
    void ShowAndActivate() {
        m_window.show();
        m_activation.Activate(m_window, true);
    }

    std::vector<Activation> m_done;
    // Patient beyond any test's wait: only the window's exposure lets the activation go.
    WindowActivation m_activation{[this](QWidget& window, const QString& token) {
                                      m_done.push_back(
                                          {window.windowHandle() != nullptr && window.windowHandle()->isExposed(),
                                           token});
                                  },
                                  std::chrono::minutes(10)};
    QWidget m_window;

private:
    static inline std::unique_ptr<QApplication> s_app;
};

// A window shown from hidden is on the X server only once it is mapped: the
// token is spent then, not on a window that is not on the screen yet.
TEST_F(WindowActivationTest, TheTokenIsSpentOnceTheWindowIsExposed) {
    m_activation.HoldToken(QStringLiteral("token-1"));
    ShowAndActivate();
    EXPECT_TRUE(m_done.empty()) << "activated before the window was on the screen";
    // Asked again meanwhile (a second click): still once, once exposed, with the newer token.
    m_activation.HoldToken(QStringLiteral("token-2"));
    m_activation.Activate(m_window, false);
    EXPECT_TRUE(m_done.empty()) << "activated before the window was on the screen";
    ASSERT_TRUE(WaitFor([&] { return !m_done.empty(); }));
    Settle(200);
    ASSERT_EQ(m_done.size(), 1U);
    EXPECT_TRUE(m_done[0].exposed);
    EXPECT_EQ(m_done[0].token, QStringLiteral("token-2"));

    // Already on the screen: at once; the token was spent, so none now.
    m_activation.Activate(m_window, false);
    ASSERT_EQ(m_done.size(), 2U);
    EXPECT_TRUE(m_done[1].exposed);
    EXPECT_TRUE(m_done[1].token.isEmpty()) << "a token is spent once";
}

// A token dropped (its click asked for something else) is never spent by a
// later activation; a newer token replaces an older one.
TEST_F(WindowActivationTest, ADroppedTokenIsNeverSpentAndTheNewestIsUsed) {
    m_activation.HoldToken(QStringLiteral("for-disable"));
    m_activation.DropToken();
    EXPECT_FALSE(m_activation.HoldsToken());
    ShowAndActivate();
    ASSERT_TRUE(WaitFor([&] { return !m_done.empty(); }));
    EXPECT_TRUE(m_done[0].token.isEmpty());

    m_window.hide();
    m_activation.HoldToken(QStringLiteral("older"));
    m_activation.HoldToken(QStringLiteral("newer"));
    ShowAndActivate();
    ASSERT_TRUE(WaitFor([&] { return m_done.size() == 2; }));
    EXPECT_EQ(m_done[1].token, QStringLiteral("newer"));
}

}  // namespace
}  // namespace velmora::testdesktop
