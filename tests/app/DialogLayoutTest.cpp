// Every dialog reads right in every style, font, size and scale a user may run
// them in: no text is clipped, no two controls overlap where the template keeps
// them apart, and the template's arrangement stays. The scale factor is fixed
// for the life of a Qt process, so each scale runs the probe program once.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <set>

namespace velmora {
namespace {

// Qt's own styles, and GNOME's Adwaita in light and dark (adwaita-qt6).
const QStringList kStyles{"Fusion", "Windows", "Adwaita", "Adwaita-Dark"};
// The font most Linux desktops fall back to, and GNOME's.
const QStringList kFonts{"DejaVu Sans", "Cantarell"};
const QStringList kPoints{"8", "9", "10", "11"};
const QStringList kScales{"1", "1.25", "1.5", "2"};

TEST(DialogLayout, EveryTextFitsAndNoControlsOverlapInEveryStyleFontAndScale) {
    for (const QString& scale : kScales) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        probe.setProcessEnvironment(environment);
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(VELMORA_LAYOUT_PROBE),
                    {"--styles", kStyles.join(','), "--fonts", kFonts.join(','), "--points", kPoints.join(',')});
        ASSERT_TRUE(probe.waitForFinished(300000)) << "scale " << scale.toStdString();
        ASSERT_EQ(probe.exitCode(), 0) << "scale " << scale.toStdString();

        std::set<QString> done;
        for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(QStringLiteral("case "))) {
                done.insert(line.mid(5));
                continue;
            }
            // fault style|font|points|dialog: what
            const QStringList parts = line.mid(6).split('|');
            ADD_FAILURE() << "style " << parts.value(0).toStdString() << ", font " << parts.value(1).toStdString()
                          << " " << parts.value(2).toStdString() << " pt, scale " << scale.toStdString() << ": "
                          << parts.mid(3).join('|').toStdString();
        }
        for (const QString& style : kStyles) {
            for (const QString& font : kFonts) {
                for (const QString& points : kPoints) {
                    EXPECT_TRUE(done.contains(QStringLiteral("%1|%2|%3").arg(style, font, points)))
                        << "style " << style.toStdString() << ", font " << font.toStdString() << " "
                        << points.toStdString() << " pt, scale " << scale.toStdString() << " did not run";
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
