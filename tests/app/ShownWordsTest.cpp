// The words of the parts without Qt in the program: said through the
// translators installed in the application, so that a catalog reaches the
// countdown, the tray tooltip, the chime balloon, a failed save's balloon and
// the command-line box; English without one. And every text those parts say
// is one lupdate extracts for the catalogs, under the context it is said with.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "app/ShownWords.h"
#include "cmdline/ApplyCommandLine.h"
#include "core/ChimeStatus.h"
#include "settings/SaveOutcome.h"
#include "tests/app/DialogRig.h"
#include "tests/core/ChimeFakes.h"

namespace velmora::apptest {
namespace {

using namespace velmora::res;
using Message = std::pair<std::string, std::string>;  // context, English

// A catalog made in the test: the texts of its table, nothing else.
class TableTranslator final : public QTranslator {
public:
    explicit TableTranslator(std::map<Message, QString> table) : m_table(std::move(table)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const auto found = m_table.find({context, sourceText});
        return found == m_table.end() ? QString() : found->second;
    }

private:
    std::map<Message, QString> m_table;
};

// Translates nothing; notes every text it is asked for while it listens (Qt
// asks for its own texts as a translator is installed).
class AskedTexts final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (listening) {
            asked.emplace(context, sourceText);
        }
        return {};
    }
    bool listening = false;
    mutable std::set<Message> asked;
};

// A translator installed in the application for the scope's lifetime.
class Installed {
public:
    explicit Installed(QTranslator& translator) : m_translator(translator) {
        QCoreApplication::installTranslator(&m_translator);
    }
    ~Installed() { QCoreApplication::removeTranslator(&m_translator); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    QTranslator& m_translator;
};

const QString kGermanTooltip = QStringLiteral("Nächster Gong: %1. Rechtsklick für Optionen");

TableTranslator German() {
    return TableTranslator({
        {{"ChimeStatus", "INVALID INTERVAL"}, QStringLiteral("UNGÜLTIGER ABSTAND")},
        {{"ChimeStatus", "Next Chime in %1. Right-Click For Options"}, kGermanTooltip},
        {{"CTimerDlgCore", "Velmora Chime"}, QStringLiteral("Velmora-Gong")},
        {{"SaveOutcome",
          "Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves "
          "them all."},
         QStringLiteral("%1 ist schreibgeschützt: Ihre Einstellungen wurden nicht gespeichert.")},
        {{"CommandLine", "%1.  Usage: %2 <minutes> %3 <minutes>"},
         QStringLiteral("Aufruf: %2 <Minuten> %3 <Minuten> (%1)")},
        {{"CommandLine", "Unknown parameters are used"}, QStringLiteral("Unbekannte Parameter")},
        {{"CommandLine", "Command Line Error"}, QStringLiteral("Fehler in der Befehlszeile")},
    });
}

std::string Utf8(const QString& text) { return text.toStdString(); }

TEST(ShownWordsInTheProgram, TheCatalogReachesTheCountdownTooltipBalloonsAndTheCommandLineBox) {
    TableTranslator german = German();
    {
        const Installed installed(german);
        // -max_min 4 is taken before the bad item: 9 to 4 minutes is no interval.
        DialogRig rig(At(12, 0), SettingsText({"min_min=9", "max_min=5", "show_tray_pops=1"}), "-max_min 4 -bogus");
        rig.dialog->Start();
        ASSERT_EQ(rig.messageBox.shown.size(), 1U);
        EXPECT_EQ(rig.messageBox.shown[0].text,
                  "Aufruf: -min_min <Minuten> -max_min <Minuten> (Unbekannte Parameter)\n");
        EXPECT_EQ(rig.messageBox.shown[0].caption, "Fehler in der Befehlszeile");
        EXPECT_EQ(rig.Countdown(), QStringLiteral("UNGÜLTIGER ABSTAND"));
        EXPECT_EQ(rig.shell.Tip(), Utf8(kGermanTooltip.arg(QStringLiteral("UNGÜLTIGER ABSTAND"))));

        rig.Edit(IDC_MIN_MINUTES).setText(QStringLiteral("1"));
        rig.Edit(IDC_MAX_MINUTES).setText(QStringLiteral("1"));
        EXPECT_EQ(rig.shell.Tip(), Utf8(kGermanTooltip.arg(QStringLiteral("00:01:00"))));
        rig.clock.Advance(60);
        rig.dialog->OnTimer();
        ASSERT_FALSE(rig.shell.Balloons().empty());
        EXPECT_STREQ(rig.shell.Balloons().back().szInfo.data(), "Velmora-Gong");

        rig.WaitForSaves();
        ASSERT_EQ(::chmod("settings.ini", 0444), 0);
        rig.Edit(IDC_MIN_MINUTES).setText(QStringLiteral("2"));
        rig.WaitForSaves();
        QCoreApplication::processEvents();
        ::chmod("settings.ini", 0644);
        EXPECT_STREQ(rig.shell.Balloons().back().szInfo.data(),
                     "settings.ini ist schreibgeschützt: Ihre Einstellungen wurden nicht gespeichert.");
    }
    // Without the catalog, English again.
    EXPECT_EQ(StatusText(STATUS_INVALID_INTERVAL, 0, TranslatedWords()), "INVALID INTERVAL");
    EXPECT_EQ(TooltipText("00:01:00", TranslatedWords()), "Next Chime in 00:01:00. Right-Click For Options");
}

TEST(ShownWordsInTheProgram, ATranslatedTooltipTooLongForTheTrayEndsOnAWholeCharacter) {
    // 129 bytes with the countdown; the tray's 127th byte is inside a character.
    const QString japanese =
        QStringLiteral("次のチャイムまであと %1。アイコンを右クリックするとオプションのメニューが開きます。");
    TableTranslator translator({{{"ChimeStatus", "Next Chime in %1. Right-Click For Options"}, japanese}});
    const Installed installed(translator);
    DialogRig rig(At(12, 0), SettingsText({"min_min=1", "max_min=1"}));
    rig.dialog->Start();
    const std::string whole = Utf8(japanese.arg(QStringLiteral("00:01:00")));
    ASSERT_EQ(whole.size(), 129U);
    const std::string tip = rig.shell.Tip();
    EXPECT_EQ(tip, whole.substr(0, 126));
    EXPECT_EQ(QString::fromUtf8(tip).toStdString(), tip);
}

// The program's own catalog is made by lupdate; a text said through the words
// but not marked where it is written would never be translated.
std::set<Message> ExtractedTexts() {
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("words.ts"));
    QProcess lupdate;
    const QString source = QStringLiteral(VELMORA_SOURCE_DIR);
    lupdate.start(QStringLiteral(VELMORA_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-tr-function-alias"), QStringLiteral("QT_TRANSLATE_NOOP+=VELMORA_TR_NOOP"),
                   source + QStringLiteral("/core"), source + QStringLiteral("/settings"),
                   source + QStringLiteral("/cmdline"), QStringLiteral("-ts"), ts});
    EXPECT_TRUE(lupdate.waitForFinished(60000)) << lupdate.errorString().toStdString();
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    QFile file(ts);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::set<Message> texts;
    QXmlStreamReader xml(&file);
    std::string context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            texts.emplace(context, xml.readElementText().toStdString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

TEST(ShownWordsInTheProgram, EveryTextThePartsWithoutQtSayIsInTheCatalogUnderItsContext) {
    AskedTexts asked;
    {
        const Installed installed(asked);
        asked.listening = true;
        const IShownWords& words = TranslatedWords();
        // The core as the dialog drives it: every status word, the countdown's
        // tooltip, the chime balloon, the paused tooltip.
        for (const ChimeMoment value : {STATUS_DISABLED, STATUS_INVALID_PERIOD, STATUS_WAITING_FOR_PERIOD,
                                        STATUS_INVALID_INTERVAL, ChimeMoment{-4}}) {
            StatusText(value, 0, words);
        }
        testing::FakeClock clock(At(12, 0));
        testing::FixedOffsetLocalTime localTime;
        testing::ScriptedRandom random;
        testing::RecordingTimerDlg core({clock, localTime, random}, words);
        core.controls.m_strMinMinutes = "1";
        core.controls.m_strMaxMinutes = "1";
        core.controls.m_bChimePopup = 1;
        core.OnScheduleChange();
        clock.Advance(60);
        core.OnTimer();
        EXPECT_EQ(core.balloons, 1);
        core.PauseForMinutes(15);
        // Every cause of a failed save.
        for (const SaveOutcome outcome :
             {SaveOutcome::ReadOnlyFile, SaveOutcome::ReadOnlyDisk, SaveOutcome::FolderNotWritable,
              SaveOutcome::NotAFile, SaveOutcome::DiskFull, SaveOutcome::ValueNotStorable,
              SaveOutcome::LockUnavailable, SaveOutcome::Failed}) {
            EXPECT_FALSE(SaveProblemText(outcome, "settings.ini", words).empty());
        }
        // The command-line problems a user can make.
        for (const char* line : {"-bogus", "-min_min", "-min_min 5 -min_min 6"}) {
            RecordingMessageBox box;
            std::string minMinutes;
            std::string maxMinutes;
            ApplyCommandLine(line, minMinutes, maxMinutes, nullptr, box, words);
            EXPECT_EQ(box.shown.size(), 1U);
        }
        asked.listening = false;
    }
    // Twenty-one distinct texts at the least: five status words, two tooltips, the
    // balloon, eight save causes, three problems, the usage and the caption.
    EXPECT_GE(asked.asked.size(), 21U);
    const std::set<Message> extracted = ExtractedTexts();
    for (const Message& text : asked.asked) {
        EXPECT_TRUE(extracted.contains(text)) << "not in the catalog: " << text.first << " / " << text.second;
    }
}

}  // namespace
}  // namespace velmora::apptest
