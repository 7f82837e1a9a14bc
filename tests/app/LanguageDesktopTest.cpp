// The real program on a headless desktop in the user's language (LANGUAGE and
// LANG as a session sets them, with the locales the tests generate): the tray
// menu and the tooltip as the tray host reads them over the bus, the balloons
// at the notification server, and --help. The expected texts come from the
// language's catalog; a few key ones are also written out here, so that a
// catalog of the wrong language cannot pass. Under "C" all is English.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <clocale>
#include <cwchar>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "tests/app/CatalogFile.h"
#include "tests/desktop/HostProcess.h"
#include "tests/desktop/NotifyRecorder.h"
#include "tests/desktop/ProgramInFolder.h"
#include "tests/desktop/ProgramInFolderTest.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"

namespace velmora {
namespace {

using testdesktop::ExportedMenuEntry;
using testdesktop::HostProcess;
using testdesktop::NotifyRecorder;
using testdesktop::RecordedNotify;
using testdesktop::SniProbe;
using testdesktop::WaitFor;
using testlanguage::CatalogFile;
using testlanguage::PatternOf;

// A language as the session names it, and a few of its texts written out.
struct Language {
    const char* name;      // the test's name
    const char* language;  // LANGUAGE
    const char* lang;      // LANG; a locale the tests generate when not C.UTF-8
    const char* options;   // the tray menu's "Options..."
    const char* pause;     // the tray menu's "Pause"
    const char* usage;     // how --help begins
    const char* exit;      // the tray menu's "Exit"
    const char* chime;     // the chime's balloon
};

void PrintTo(const Language& language, std::ostream* os) { *os << language.language; }

const Language kLanguages[] = {
    {"German", "de", "de_DE.UTF-8", "Einstellungen...", "Pausieren", "Aufruf: velmora-timer ", "Beenden",
     "Velmora-Klang"},
    {"Japanese", "ja", "ja_JP.UTF-8", "オプション...", "一時停止", "使い方: velmora-timer ", "終了", "Velmora チャイム"},
    {"C", "C", "C.UTF-8", "Options...", "Pause", "Usage: velmora-timer [-min_min MINUTES] [-max_min MINUTES] [--hidden]\n",
     "Exit", "Velmora Chime"},
};

// The countdown keeps its form in every language.
const QString kCountdown = QStringLiteral("\\d\\d:\\d\\d:\\d\\d");
// A clock time down to the minute, as the locale writes it.
const QString kClockTime = QStringLiteral("\\d{1,2}:\\d\\d");

// The columns a terminal gives the text: a wide (East Asian) character takes two.
int Columns(const QString& text) {
    const std::wstring wide = text.toStdWString();
    const int columns = ::wcswidth(wide.c_str(), wide.size());
    return columns < 0 ? static_cast<int>(text.size()) : columns;
}

// A menu entry's label as the user reads it: without the default entry's mark.
QString Plain(QString label) { return label.remove(QRegularExpression(QStringLiteral("^\\x{2022} "))); }

// How the exported menu writes a text: a literal '_' doubled (a single one marks a mnemonic).
QString AsLabel(QString text) { return text.replace(QLatin1Char('_'), QStringLiteral("__")); }

// The labels of a menu's entries other than separators, one line each, submenu
// entries indented: what a failing check shows.
QString Describe(const std::vector<ExportedMenuEntry>& menu, const QString& indent = QString()) {
    QString text;
    for (const ExportedMenuEntry& entry : menu) {
        if (entry.separator) {
            continue;
        }
        text += indent + entry.label + QLatin1Char('\n');
        text += Describe(entry.children, indent + QStringLiteral("    "));
    }
    return text;
}

class ProgramInLanguage : public testdesktop::ProgramInFolderTest<::testing::TestWithParam<Language>> {
protected:
    void SetUp() override {
        ProgramInFolderTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const Language& language = GetParam();
        m_catalog = testlanguage::CatalogOf(QStringLiteral(VELMORA_CATALOG_FOLDER), QString::fromUtf8(language.language));
        ASSERT_TRUE(m_catalog.Error().isEmpty()) << m_catalog.Error().toStdString();
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LOCPATH"}) {
            m_environment.remove(QString::fromLatin1(variable));
        }
        m_environment.insert(QStringLiteral("LANGUAGE"), QString::fromUtf8(language.language));
        m_environment.insert(QStringLiteral("LANG"), QString::fromUtf8(language.lang));
        if (QString::fromUtf8(language.lang) != QLatin1String("C.UTF-8")) {
            ASSERT_TRUE(QFileInfo::exists(QStringLiteral(VELMORA_LOCALE_FOLDER "/") + language.lang))
                << "the locale " << language.lang << " was not generated under " VELMORA_LOCALE_FOLDER;
            m_environment.insert(QStringLiteral("LOCPATH"), QStringLiteral(VELMORA_LOCALE_FOLDER));
        }
        m_environment.insert(QStringLiteral("TZ"), testdesktop::NoonTimeZone());
        m_folder = Path(QStringLiteral("timer"));
    }

    // The catalog's one translation of an English text; a failure of the test
    // (and an empty text) when the catalog has none.
    QString Tr(const char* english) {
        QString problem;
        const QString text = m_catalog.Translate(QString::fromUtf8(english), &problem);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        return text;
    }

    void StartProgram(const QStringList& arguments) {
        m_program = std::make_unique<testdesktop::ProgramInFolder>(QStringList{QStringLiteral(VELMORA_TIMER_BINARY)},
                                                                   m_folder, m_environment);
        ASSERT_TRUE(m_program->Start(arguments));
    }
    QProcess& Program() { return m_program->Process(); }

    // The program's tray item at the watcher, once it is there.
    QString Item() {
        QString item;
        EXPECT_TRUE(WaitFor([&] {
            item = m_probe.OnlyItem();
            return !item.isEmpty();
        })) << "no tray item";
        return item;
    }

    // Ends the program through the tray menu's translated Exit; what it wrote
    // on its error output is checked for what a missing locale or a fault leaves.
    void ExitThroughTheMenu(const QString& item) {
        const QString label = Tr("Exit");
        const int exit = label.isEmpty() ? -1 : testdesktop::EntryWithLabel(m_probe.MenuLayout(item), AsLabel(label));
        EXPECT_GE(exit, 0) << "no translated Exit in the menu";
        if (exit >= 0) {
            EXPECT_TRUE(m_probe.ClickMenuEntry(item, exit));
            EXPECT_TRUE(Program().waitForFinished(30000));
            EXPECT_EQ(Program().exitCode(), 0);
        } else {
            Program().terminate();
            Program().waitForFinished(30000);
        }
        const QString errors = QString::fromLocal8Bit(Program().readAllStandardError());
        EXPECT_FALSE(errors.contains(QStringLiteral("Detected locale"))) << errors.toStdString();
        EXPECT_EQ(errors.count(QStringLiteral("ERROR: AddressSanitizer")), 0) << errors.toStdString();
    }

    // Waits for the item's tooltip to match the pattern made of these texts
    // (not when one was missing from the catalog: that failed already).
    void ExpectToolTip(const QString& item, const QString& pattern, const QStringList& texts) {
        const QRegularExpression tip(pattern);
        QString shown = m_probe.ToolTipTitle(item);
        EXPECT_TRUE(!texts.contains(QString()) && WaitFor([&] {
            shown = m_probe.ToolTipTitle(item);
            return tip.match(shown).hasMatch();
        })) << "tooltip: " << shown.toStdString() << "\nexpected: " << pattern.toStdString();
    }

    // The menu's disabled line that says what comes next.
    QString InfoLine(const QString& item) {
        for (const ExportedMenuEntry& entry : m_probe.MenuLayout(item)) {
            if (!entry.separator && !entry.enabled && entry.children.empty()) {
                return entry.label;
            }
        }
        return {};
    }

    CatalogFile m_catalog;
    QString m_folder;
    std::unique_ptr<testdesktop::ProgramInFolder> m_program;
    SniProbe m_probe;
};

// The tray menu, the tooltip, the start-up balloon and the chime's balloon (a
// chime comes within a minute), then Exit from the translated menu.
TEST_P(ProgramInLanguage, TrayMenuTooltipAndBalloonsSpeakTheLanguage) {
    const Language& language = GetParam();
    HostProcess watcher(HostProcess::Kind::StatusNotifierWatcher);
    ASSERT_TRUE(watcher.Start()) << watcher.Error().toStdString();
    NotifyRecorder notes;
    ASSERT_TRUE(notes.Start());
    StartProgram({"-min_min", "0", "-max_min", "1"});
    const QString item = Item();
    ASSERT_FALSE(item.isEmpty());

    // The tooltip, with its countdown; the product name stays the item's title.
    const QString nextChime = Tr("Next Chime in %1. Right-Click For Options");
    ExpectToolTip(item, PatternOf(nextChime, {kCountdown}), {nextChime});
    EXPECT_EQ(m_probe.ItemProperty(item, QStringLiteral("Title")).toString().toStdString(), "Velmora Timer");

    // The menu, entry by entry in the English menu's order, the line of what
    // comes next with the clock time in the locale's form.
    struct Entry {
        const char* english;
        std::vector<const char*> submenu;
    };
    const std::vector<Entry> english = {
        {"Minimize", {}},
        {"Maximize", {}},
        {"Disable", {}},
        {"Exit", {}},
        {"Next chime at %1", {}},
        {"Pause", {"15 minutes", "30 minutes", "1 hour", "2 hours", "Until the next period"}},
        {"Options...", {}},
    };
    const std::vector<ExportedMenuEntry> layout = m_probe.MenuLayout(item);
    std::vector<const ExportedMenuEntry*> shown;
    for (const ExportedMenuEntry& entry : layout) {
        if (!entry.separator) {
            shown.push_back(&entry);
        }
    }
    ASSERT_EQ(shown.size(), english.size()) << Describe(layout).toStdString();
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE(english[i].english);
        const QRegularExpression label(PatternOf(AsLabel(Tr(english[i].english)), {kClockTime}));
        EXPECT_TRUE(label.match(Plain(shown[i]->label)).hasMatch())
            << "shown: " << shown[i]->label.toStdString() << "\nexpected: " << label.pattern().toStdString();
        ASSERT_EQ(shown[i]->children.size(), english[i].submenu.size()) << Describe(layout).toStdString();
        for (std::size_t j = 0; j < english[i].submenu.size(); ++j) {
            EXPECT_EQ(shown[i]->children[j].label.toStdString(), AsLabel(Tr(english[i].submenu[j])).toStdString());
        }
    }
    EXPECT_GE(testdesktop::EntryWithLabel(layout, QString::fromUtf8(language.options)), 0) << Describe(layout).toStdString();
    EXPECT_GE(testdesktop::EntryWithLabel(layout, QString::fromUtf8(language.pause)), 0) << Describe(layout).toStdString();
    EXPECT_GE(testdesktop::EntryWithLabel(layout, QString::fromUtf8(language.exit)), 0) << Describe(layout).toStdString();

    // The start-up balloon: the product name as its title, the hint translated.
    ASSERT_TRUE(WaitFor([&] { return notes.Find(QStringLiteral("Velmora Timer")).has_value(); }))
        << "no start-up balloon";
    EXPECT_EQ(notes.Find(QStringLiteral("Velmora Timer"))->body.toStdString(), Tr("Right click For Options").toStdString());

    // The chime's balloon: a text alone, no title; sent by "Velmora Timer".
    std::optional<RecordedNotify> chime;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (const RecordedNotify& call : notes.Calls()) {
                if (call.summary != QLatin1String("Velmora Timer")) {
                    chime = call;
                }
            }
            return chime.has_value();
        },
        75000))
        << "no chime within 75 seconds";
    EXPECT_EQ(chime->summary.toStdString(), Tr("Velmora Chime").toStdString());
    EXPECT_EQ(chime->summary.toStdString(), language.chime);
    EXPECT_EQ(chime->body.toStdString(), "");
    EXPECT_EQ(chime->appName.toStdString(), "Velmora Timer");

    ExitThroughTheMenu(item);
}

// A status word in place of the countdown, then a pause chosen from the
// translated menu: each in the tooltip and as the menu's line of what comes next.
TEST_P(ProgramInLanguage, StatusWordAndPauseSpeakTheLanguage) {
    HostProcess watcher(HostProcess::Kind::StatusNotifierWatcher);
    ASSERT_TRUE(watcher.Start()) << watcher.Error().toStdString();
    // The longest interval below the shortest.
    StartProgram({"-min_min", "5", "-max_min", "1"});
    const QString item = Item();
    ASSERT_FALSE(item.isEmpty());

    const QString word = Tr("INVALID INTERVAL");
    const QString nextChime = Tr("Next Chime in %1. Right-Click For Options");
    ExpectToolTip(item, PatternOf(nextChime, {QRegularExpression::escape(word)}), {word, nextChime});
    EXPECT_TRUE(QRegularExpression(PatternOf(AsLabel(word))).match(InfoLine(item)).hasMatch())
        << "line: " << InfoLine(item).toStdString();

    // Pause, 15 minutes.
    const QString pause = AsLabel(Tr("Pause"));
    const QString quarter = AsLabel(Tr("15 minutes"));
    int quarterId = -1;
    for (const ExportedMenuEntry& entry : m_probe.MenuLayout(item)) {
        if (Plain(entry.label) == pause) {
            quarterId = testdesktop::EntryWithLabel(entry.children, quarter);
        }
    }
    ASSERT_GE(quarterId, 0) << Describe(m_probe.MenuLayout(item)).toStdString();
    ASSERT_TRUE(m_probe.ClickMenuEntry(item, quarterId));
    const QString pausedUntil = Tr("Paused until %1");
    const QString pausedTip = Tr("%1. Right-Click For Options");
    ExpectToolTip(item, PatternOf(pausedTip, {PatternOf(pausedUntil, {kClockTime}, false)}), {pausedUntil, pausedTip});
    EXPECT_TRUE(QRegularExpression(PatternOf(AsLabel(pausedUntil), {kClockTime})).match(InfoLine(item)).hasMatch())
        << "line: " << InfoLine(item).toStdString();
    EXPECT_GE(testdesktop::EntryWithLabel(m_probe.MenuLayout(item), AsLabel(Tr("Resume"))), 0)
        << Describe(m_probe.MenuLayout(item)).toStdString();
    ExitThroughTheMenu(item);
}

// --help: every message of it in the language, found with its line breaks and
// the indentation of the columns taken as a single space; the English is what
// the program prints with no language set at all, the same under "C".
// --version is the same in every language.
TEST_P(ProgramInLanguage, HelpSpeaksTheLanguage) {
    const Language& language = GetParam();
    const auto run = [&](bool inLanguage, const QString& option) {
        QProcessEnvironment environment = m_environment;
        if (!inLanguage) {
            for (const char* variable : {"LANGUAGE", "LANG", "LOCPATH"}) {
                environment.remove(QString::fromLatin1(variable));
            }
        }
        const testdesktop::ToolResult result =
            testdesktop::RunTool(QStringLiteral(VELMORA_TIMER_BINARY), {option}, environment, m_folder);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_FALSE(result.err.contains(QStringLiteral("Detected locale"))) << result.err.toStdString();
        return result.out;
    };
    const QString help = run(true, QStringLiteral("--help"));
    const QString english = run(false, QStringLiteral("--help"));
    EXPECT_TRUE(help.startsWith(QString::fromUtf8(language.usage))) << help.toStdString();

    // The synopsis's lines line up on the terminal whatever the width of the
    // translated "Usage:": the other calls under the program's name, the
    // option carried over under the first option.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    const QStringList lines = help.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4) << help.toStdString();
    const auto columnOf = [&](int line, const char* text) {
        const qsizetype at = lines.at(line).indexOf(QLatin1String(text));
        return at < 0 ? -1 : Columns(lines.at(line).left(at));
    };
    const int program = columnOf(0, "velmora-timer [-min_min");
    EXPECT_GT(program, 0) << help.toStdString();
    EXPECT_EQ(columnOf(1, "[--single-instance]"), columnOf(0, "[-min_min")) << help.toStdString();
    EXPECT_EQ(columnOf(2, "velmora-timer --pause"), program) << help.toStdString();
    EXPECT_EQ(columnOf(3, "velmora-timer --help"), program) << help.toStdString();

    // A message's text, its %1.. standing for anything, somewhere in the output.
    const auto holds = [](const QString& output, const QString& text) {
        return QRegularExpression(PatternOf(text.simplified(), {}, false)).match(output.simplified()).hasMatch();
    };
    const CatalogFile source(QStringLiteral(VELMORA_CATALOG_FOLDER "/velmora-timer.ts"), true);
    int messages = 0;
    for (const QString& message : source.Sources(QStringLiteral("LongOptions"))) {
        if (!holds(english, message)) {
            continue;
        }
        ++messages;
        SCOPED_TRACE(message.toStdString());
        const QString translation = Tr(message.toUtf8().constData());
        if (translation.isEmpty()) {
            continue;
        }
        EXPECT_TRUE(holds(help, translation)) << "missing: " << translation.toStdString();
        if (translation != message) {
            EXPECT_FALSE(holds(help, message)) << "English in the help";
        }
    }
    EXPECT_GT(messages, 0) << "the English --help holds none of the catalog's texts:\n" << english.toStdString();
    if (QString::fromUtf8(language.language) == QLatin1String("C")) {
        EXPECT_EQ(help.toStdString(), english.toStdString());
        EXPECT_TRUE(help.contains(QStringLiteral("\n  --help            show this help and exit\n")));
    } else {
        EXPECT_NE(help.toStdString(), english.toStdString());
    }
    EXPECT_EQ(run(true, QStringLiteral("--version")).toStdString(), run(false, QStringLiteral("--version")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace velmora
