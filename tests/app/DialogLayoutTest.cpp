// Every dialog reads right in every style, font, size and scale a user may run
// them in, and in every language the program speaks: no text is clipped, no two
// controls overlap where the template keeps them apart, and the template's
// arrangement stays. The scale factor is fixed for the life of a Qt process, so
// each scale runs the probe program once.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <set>
#include <string>

namespace velmora {
namespace {

// Qt's own styles, and GNOME's Adwaita in light and dark (adwaita-qt6).
const QStringList kStyles{"Fusion", "Windows", "Adwaita", "Adwaita-Dark"};
// The font most Linux desktops fall back to, and GNOME's.
const QStringList kFonts{"DejaVu Sans", "Cantarell"};
const QStringList kPoints{"8", "9", "10", "11"};
const QStringList kScales{"1", "1.25", "1.5", "2"};

// What one probe run reported: the cases that ran ("style|font|points", with
// the language first where one was asked for) and each fault as the case it
// belongs to and what went wrong.
struct ProbeReport {
    std::set<QString> done;
    std::vector<std::pair<QStringList, QString>> faults;
};

// Runs the probe at a scale factor; `caseFields` is the number of fields that
// name a case in its lines.
ProbeReport RunProbe(const QString& scale, const QStringList& arguments, int caseFields) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(VELMORA_LAYOUT_PROBE), arguments);
    ProbeReport report;
    if (!probe.waitForFinished(300000)) {
        ADD_FAILURE() << "scale " << scale.toStdString() << ": the probe did not finish";
        return report;
    }
    EXPECT_EQ(probe.exitCode(), 0) << "scale " << scale.toStdString();
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("case "))) {
            report.done.insert(line.mid(5));
            continue;
        }
        // fault <case fields>|dialog: what, or a fault of no single case
        const QStringList parts = line.mid(6).split('|');
        if (parts.size() <= caseFields) {
            ADD_FAILURE() << "scale " << scale.toStdString() << ": " << parts.join(": ").toStdString();
            continue;
        }
        report.faults.emplace_back(parts.mid(0, caseFields), parts.mid(caseFields).join('|'));
    }
    return report;
}

TEST(DialogLayout, EveryTextFitsAndNoControlsOverlapInEveryStyleFontAndScale) {
    for (const QString& scale : kScales) {
        const ProbeReport report = RunProbe(
            scale, {"--styles", kStyles.join(','), "--fonts", kFonts.join(','), "--points", kPoints.join(',')}, 3);
        for (const auto& [where, what] : report.faults) {
            ADD_FAILURE() << "style " << where.value(0).toStdString() << ", font " << where.value(1).toStdString()
                          << " " << where.value(2).toStdString() << " pt, scale " << scale.toStdString() << ": "
                          << what.toStdString();
        }
        for (const QString& style : kStyles) {
            for (const QString& font : kFonts) {
                for (const QString& points : kPoints) {
                    EXPECT_TRUE(report.done.contains(QStringLiteral("%1|%2|%3").arg(style, font, points)))
                        << "style " << style.toStdString() << ", font " << font.toStdString() << " "
                        << points.toStdString() << " pt, scale " << scale.toStdString() << " did not run";
                }
            }
        }
    }
}

// Each language in a font that writes it: a Latin (and Cyrillic) one for the
// European languages, a CJK one for Japanese and Chinese.
struct LanguageFont {
    QString language;
    QString font;
};
const std::vector<LanguageFont> kLanguageFonts{
    {"de", "DejaVu Sans"}, {"fr", "DejaVu Sans"}, {"es", "DejaVu Sans"},
    {"it", "DejaVu Sans"}, {"pt_BR", "DejaVu Sans"}, {"nl", "DejaVu Sans"},
    {"pl", "DejaVu Sans"}, {"ru", "DejaVu Sans"}, {"ja", "IPAGothic"},
    {"zh_CN", "WenQuanYi Micro Hei"},
};

// The languages the program carries a catalog for.
QStringList CatalogLanguages() {
    QStringList languages;
    const QString prefix = QStringLiteral("velmora-timer_");
    for (const QString& file : QDir(QStringLiteral(VELMORA_CATALOG_FOLDER)).entryList({prefix + "*.ts"}, QDir::Files)) {
        languages << file.mid(prefix.size()).chopped(3);
    }
    return languages;
}

TEST(DialogLayout, EveryLanguageFitsInFusionAtScaleOneAndOneAndAHalf) {
    // A language added later is laid out here too, once it has its font.
    QStringList languages;
    for (const LanguageFont& each : kLanguageFonts) {
        languages << each.language;
    }
    for (const QString& catalog : CatalogLanguages()) {
        EXPECT_TRUE(languages.contains(catalog)) << "the language " << catalog.toStdString()
                                                 << " has a catalog but no font in this test's table";
    }

    QStringList table;
    for (const LanguageFont& each : kLanguageFonts) {
        table << each.language + QLatin1Char('=') + each.font;
    }
    for (const QString scale : {"1", "1.5"}) {
        const ProbeReport report = RunProbe(scale,
                                            {"--styles", "Fusion", "--points", kPoints.join(','), "--languages",
                                             table.join(',')},
                                            4);
        for (const auto& [where, what] : report.faults) {
            ADD_FAILURE() << "language " << where.value(0).toStdString() << ", style " << where.value(1).toStdString()
                          << ", font " << where.value(2).toStdString() << " " << where.value(3).toStdString()
                          << " pt, scale " << scale.toStdString() << ": " << what.toStdString();
        }
        for (const LanguageFont& each : kLanguageFonts) {
            for (const QString& points : kPoints) {
                EXPECT_TRUE(report.done.contains(QStringLiteral("%1|Fusion|%2|%3").arg(each.language, each.font, points)))
                    << "language " << each.language.toStdString() << ", font " << each.font.toStdString() << " "
                    << points.toStdString() << " pt, scale " << scale.toStdString() << " did not run";
            }
        }
    }
}

}  // namespace
}  // namespace velmora
