// The application icon and the help picture: the resources the program loads, the
// committed files against their generator, and the SVG against the PNGs.

#include "res/icons/AppIcon.h"
#include "res/icons/IconSizes.h"
#include "tests/sound/Subprocess.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

namespace velmora {
namespace {

const QString kIconFolder = QStringLiteral(VELMORA_SOURCE_DIR "/res/icons");

QString PngName(int size) {
    return QStringLiteral("velmora-timer-%1.png").arg(size);
}

class IconsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "icons_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    static std::unique_ptr<QGuiApplication> s_app;
};

std::unique_ptr<QGuiApplication> IconsTest::s_app;

// Every size has its image; the running program's icon holds those it draws (the larger
// ones are the launchers' and are not read), and draws each of them unscaled.
TEST_F(IconsTest, AppIconHasAnImageOfEverySize) {
    const QIcon icon = AppIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : kAppIconSizes) {
        const bool shown = size <= kLargestShownIconSize;
        EXPECT_EQ(icon.availableSizes().contains(QSize(size, size)), shown) << size;
        const QImage image(QStringLiteral(":/icons/") + PngName(size));
        ASSERT_FALSE(image.isNull()) << "resource missing for " << size;
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel()) << size;
        if (shown) {
            EXPECT_EQ(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
                      image.convertToFormat(QImage::Format_ARGB32))
                << size;
        }
        // The drawing fills the square: something opaque in each half.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        int opaqueLeft = 0;
        int opaqueRight = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (qAlpha(argb.pixel(x, y)) == 255) {
                    (x < size / 2 ? opaqueLeft : opaqueRight) += 1;
                }
            }
        }
        EXPECT_GT(opaqueLeft, size * size / 6) << size;
        EXPECT_GT(opaqueRight, size * size / 6) << size;
    }
}

// Small icons are drawn on whole pixels: no half-covered pixel blurs an edge.
TEST_F(IconsTest, SmallSizesHaveNoBlurredPixels) {
    for (const int size : {16, 22, 24, 32}) {
        const QImage image =
            QImage(QStringLiteral(":/icons/") + PngName(size)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        int partial = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                partial += alpha != 0 && alpha != 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(partial, 0) << "size " << size;
    }
}

TEST_F(IconsTest, HelpPictureIsThePageOfTheAboutBox) {
    const QPixmap picture = HelpPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(550, 553));
    // Pale yellow paper at the corners.
    const QImage image = picture.toImage();
    for (const QPoint corner : {QPoint(2, 2), QPoint(547, 2), QPoint(2, 550), QPoint(547, 550)}) {
        const QColor c = image.pixelColor(corner);
        EXPECT_GT(c.red(), 230);
        EXPECT_GT(c.green(), 220);
        EXPECT_LT(c.blue(), c.green() - 20) << "not yellow at " << corner.x() << "," << corner.y();
    }
    // Red arrows, and the dialog's grey face in the left half.
    int red = 0;
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
            grey += x < 275 && std::abs(c.red() - c.blue()) < 8 && c.red() > 200 && c.red() < 250 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 300) << "no red arrows";
    EXPECT_GT(grey, 20000) << "no dialog";
}

// Mean colour difference (0 to 1) of two images of the same size, both laid on white.
double Difference(const QImage& a, const QImage& b) {
    const auto onWhite = [](const QImage& image, int x, int y) {
        const QColor c = image.pixelColor(x, y);
        const double alpha = c.alphaF();
        return std::array<double, 3>{c.redF() * alpha + 1 - alpha, c.greenF() * alpha + 1 - alpha,
                                     c.blueF() * alpha + 1 - alpha};
    };
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const auto pa = onWhite(a, x, y);
            const auto pb = onWhite(b, x, y);
            for (std::size_t i = 0; i < 3; ++i) {
                sum += std::abs(pa[i] - pb[i]);
            }
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

TEST_F(IconsTest, CommittedIconsAreWhatTheGeneratorDraws) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    ASSERT_TRUE(test::RunQuietly(
        {"env", "QT_QPA_PLATFORM=offscreen", VELMORA_ICON_GENERATOR, out.path().toStdString()}));
    for (const int size : kAppIconSizes) {
        const QImage drawn(QDir(out.path()).filePath(PngName(size)));
        const QImage committed(QDir(kIconFolder).filePath(PngName(size)));
        ASSERT_FALSE(drawn.isNull()) << size;
        ASSERT_FALSE(committed.isNull()) << size;
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32),
                  committed.convertToFormat(QImage::Format_ARGB32))
            << "res/icons/" << PngName(size).toStdString()
            << " differs from the generator; run the regenerate-icons target";
    }
}

#ifdef VELMORA_HELP_PICTURE_GENERATOR
// The committed help picture is what the generator draws from today's dialog. Text may
// be hinted a little differently with other fonts, so a small difference is allowed; a
// moved or missing control or arrow is far above it.
TEST_F(IconsTest, CommittedHelpPictureIsWhatTheGeneratorDraws) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const std::string file = QDir(out.path()).filePath(QStringLiteral("help.bmp")).toStdString();
    ASSERT_TRUE(test::RunQuietly({"env", "QT_QPA_PLATFORM=offscreen", "ASAN_OPTIONS=detect_leaks=0",
                                  VELMORA_HELP_PICTURE_GENERATOR, file}));
    std::ifstream bmp(file, std::ios::binary);
    std::array<unsigned char, 54> header{};
    ASSERT_TRUE(bmp.read(reinterpret_cast<char*>(header.data()), header.size()));
    EXPECT_EQ(header[0], 'B');
    EXPECT_EQ(header[1], 'M');
    EXPECT_EQ(header[28] | header[29] << 8, 24) << "bits per pixel";
    EXPECT_EQ(header[30] | header[31] << 8 | header[32] << 16 | header[33] << 24, 0) << "compression";

    const QImage drawn(QString::fromStdString(file));
    const QImage committed(QDir(kIconFolder).filePath(QStringLiteral("help-134.bmp")));
    ASSERT_EQ(drawn.size(), QSize(550, 553));
    ASSERT_EQ(committed.size(), QSize(550, 553));
    const double difference = Difference(drawn.convertToFormat(QImage::Format_ARGB32),
                                         committed.convertToFormat(QImage::Format_ARGB32));
    std::printf("[ measure  ] help picture against the committed one: mean difference %.4f\n",
                difference);
    EXPECT_LT(difference, 0.01) << "run the regenerate-help-picture target";
}
#endif

// The scalable icon and the large PNGs show the same drawing.
TEST_F(IconsTest, SvgMatchesTheLargePngs) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // The PNGs round the outline to whole pixels, so the smaller one differs a little more.
    for (const auto& [size, allowed] : {std::pair{128, 0.02}, std::pair{256, 0.008}}) {
        const QString rendered = QDir(out.path()).filePath(QStringLiteral("svg-%1.png").arg(size));
        ASSERT_TRUE(test::RunQuietly({"rsvg-convert", "-w", std::to_string(size), "-h",
                                      std::to_string(size), "-o", rendered.toStdString(),
                                      (kIconFolder + QStringLiteral("/velmora-timer.svg")).toStdString()}))
            << "rsvg-convert failed (package librsvg2-bin)";
        const QImage svg(rendered);
        const QImage png(QDir(kIconFolder).filePath(PngName(size)));
        ASSERT_EQ(svg.size(), png.size());
        const double difference = Difference(svg.convertToFormat(QImage::Format_ARGB32),
                                             png.convertToFormat(QImage::Format_ARGB32));
        std::printf("[ measure  ] SVG against %d px PNG: mean difference %.4f\n", size, difference);
        EXPECT_LT(difference, allowed) << size;
    }
}

}  // namespace
}  // namespace velmora
