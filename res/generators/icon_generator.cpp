// Draws the application icon, three toy blocks carrying the letters A, B and C,
// at every size the desktop asks for, and writes velmora-timer-<size>.png files.
//
// Sizes up to 32 pixels are drawn pixel by pixel on whole-pixel geometry with
// hand-made letter bitmaps, so they stay crisp; larger sizes are drawn as
// anti-aliased vectors on the same layout as res/icons/velmora-timer.svg.
//
// Usage: velmora_icon_generator <output folder>
// Run with QT_QPA_PLATFORM=offscreen; it needs no display.

#include "res/icons/IconSizes.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <array>
#include <cstdio>
#include <span>
#include <string_view>

namespace velmora {
namespace {

struct BlockColors {
    QColor front;
    QColor top;
    QColor side;
};

const QColor kOutline{0x3a, 0x2c, 0x28};
const QColor kLetter{0xff, 0xfa, 0xe6};
const BlockColors kRed{{0xe0, 0x4a, 0x3f}, {0xf2, 0x86, 0x7a}, {0xa3, 0x31, 0x2a}};
const BlockColors kBlue{{0x3d, 0x7b, 0xe0}, {0x7c, 0xa8, 0xf2}, {0x2a, 0x55, 0xa3}};
const BlockColors kGreen{{0x3c, 0xa8, 0x52}, {0x78, 0xcc, 0x88}, {0x2a, 0x7a, 0x3a}};

enum class Letter { A, B, C };

// Whole-pixel layout of one icon size: margin, front size, depth, gap between
// the two lower blocks, outline width.
struct Layout {
    int size;
    int margin;
    int front;
    int depth;
    int gap;
    int outline;
};

constexpr std::array kLayouts{
    Layout{16, 0, 7, 1, 1, 0},   Layout{22, 0, 10, 2, 0, 1},  Layout{24, 1, 10, 2, 0, 1},
    Layout{32, 0, 14, 4, 0, 1},  Layout{48, 1, 20, 6, 0, 1},  Layout{64, 2, 26, 8, 0, 2},
    Layout{128, 4, 52, 16, 0, 3}, Layout{256, 8, 104, 32, 0, 5},
};

constexpr bool CoversIconSizes() {
    if (kLayouts.size() != kAppIconSizes.size()) return false;
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        if (kLayouts[i].size != kAppIconSizes[i]) return false;
    }
    return true;
}
static_assert(CoversIconSizes(), "one layout for every icon size, in the same order");

// Letter bitmaps for the small sizes: '#' is a letter pixel.
using Glyph = std::span<const std::string_view>;

constexpr std::array<std::string_view, 5> kA3x5{".#.", "#.#", "###", "#.#", "#.#"};
constexpr std::array<std::string_view, 5> kB3x5{"##.", "#.#", "##.", "#.#", "##."};
constexpr std::array<std::string_view, 5> kC3x5{".##", "#..", "#..", "#..", ".##"};

constexpr std::array<std::string_view, 6> kA4x6{".##.", "#..#", "#..#", "####", "#..#", "#..#"};
constexpr std::array<std::string_view, 6> kB4x6{"###.", "#..#", "###.", "#..#", "#..#", "###."};
constexpr std::array<std::string_view, 6> kC4x6{".###", "#...", "#...", "#...", "#...", ".###"};

constexpr std::array<std::string_view, 8> kA6x8{"..##..", ".####.", "##..##", "##..##",
                                                "######", "##..##", "##..##", "##..##"};
constexpr std::array<std::string_view, 8> kB6x8{"#####.", "##..##", "##..##", "#####.",
                                                "##..##", "##..##", "##..##", "#####."};
constexpr std::array<std::string_view, 8> kC6x8{".#####", "##....", "##....", "##....",
                                                "##....", "##....", "##....", ".#####"};

Glyph SmallGlyph(Letter letter, int front) {
    if (front <= 7) {
        switch (letter) {
        case Letter::A: return kA3x5;
        case Letter::B: return kB3x5;
        case Letter::C: return kC3x5;
        }
    } else if (front <= 10) {
        switch (letter) {
        case Letter::A: return kA4x6;
        case Letter::B: return kB4x6;
        case Letter::C: return kC4x6;
        }
    }
    switch (letter) {
    case Letter::A: return kA6x8;
    case Letter::B: return kB6x8;
    case Letter::C: return kC6x8;
    }
    return kA6x8;
}

// Positions of the three blocks' front faces (top-left corners), in drawing order.
struct Placement {
    int x;
    int y;
    const BlockColors* colors;
    Letter letter;
};

std::array<Placement, 3> Place(const Layout& l) {
    const int lowerY = l.margin + l.depth + l.front;
    const int left = l.margin;
    const int right = l.margin + l.front + l.gap;
    const int topX = l.margin + (l.front + l.gap) / 2;
    return {Placement{left, lowerY, &kBlue, Letter::B}, Placement{right, lowerY, &kGreen, Letter::C},
            Placement{topX, l.margin + l.depth, &kRed, Letter::A}};
}

// Small sizes: every face is a set of whole-pixel rows or columns.
void DrawPixelBlock(QPainter& p, const Layout& l, const Placement& b) {
    const int s = l.front;
    const int d = l.depth;
    // Top face: row k above the front is shifted k pixels to the right.
    for (int k = 1; k <= d; ++k) {
        p.fillRect(b.x + k, b.y - k, s, 1, b.colors->top);
    }
    // Side face: column k right of the front is shifted k pixels up.
    for (int k = 1; k <= d; ++k) {
        p.fillRect(b.x + s - 1 + k, b.y - k, 1, s, b.colors->side);
    }
    if (l.outline > 0) {
        // Outer edge of the top face and of the side face.
        p.fillRect(b.x + d, b.y - d, s, 1, kOutline);
        p.fillRect(b.x + s - 1 + d, b.y - d, 1, s, kOutline);
        for (int k = 1; k < d; ++k) {
            p.fillRect(b.x + k, b.y - k, 1, 1, kOutline);                 // left slope
            p.fillRect(b.x + s - 1 + k, b.y + s - 1 - k, 1, 1, kOutline); // lower slope
        }
        p.fillRect(b.x, b.y, s, s, kOutline);
    }
    // Front face inside its outline.
    p.fillRect(b.x + l.outline, b.y + l.outline, s - 2 * l.outline, s - 2 * l.outline,
               b.colors->front);

    const Glyph glyph = SmallGlyph(b.letter, s);
    const int gh = static_cast<int>(glyph.size());
    const int gw = static_cast<int>(glyph.front().size());
    const int gx = b.x + (s - gw + 1) / 2;
    const int gy = b.y + (s - gh) / 2;
    for (int row = 0; row < gh; ++row) {
        const std::string_view line = glyph[static_cast<std::size_t>(row)];
        for (int col = 0; col < gw; ++col) {
            if (line[static_cast<std::size_t>(col)] == '#') {
                p.fillRect(gx + col, gy + row, 1, 1, kLetter);
            }
        }
    }
}

// Letter strokes in front-face units (0..1), shared with the SVG drawing.
QPainterPath LetterPath(Letter letter) {
    QPainterPath path;
    switch (letter) {
    case Letter::A:
        path.moveTo(0.27, 0.80);
        path.lineTo(0.50, 0.20);
        path.lineTo(0.73, 0.80);
        path.moveTo(0.36, 0.58);
        path.lineTo(0.64, 0.58);
        break;
    case Letter::B:
        path.moveTo(0.31, 0.20);
        path.lineTo(0.31, 0.80);
        path.lineTo(0.55, 0.80);
        path.arcTo(QRectF(0.39, 0.48, 0.32, 0.32), -90.0, 180.0);
        path.lineTo(0.31, 0.48);
        path.moveTo(0.31, 0.20);
        path.lineTo(0.52, 0.20);
        path.arcTo(QRectF(0.38, 0.20, 0.28, 0.28), 90.0, -180.0);
        path.lineTo(0.31, 0.48);
        break;
    case Letter::C:
        path.arcMoveTo(QRectF(0.22, 0.20, 0.60, 0.60), 50.0);
        path.arcTo(QRectF(0.22, 0.20, 0.60, 0.60), 50.0, 260.0);
        break;
    }
    return path;
}

void DrawVectorBlock(QPainter& p, const Layout& l, const Placement& b) {
    const double s = l.front;
    const double d = l.depth;
    const double x = b.x;
    const double y = b.y;
    const double w = l.outline;
    QPen edge(kOutline, w);
    edge.setJoinStyle(Qt::MiterJoin);
    // Faces, inset by half the outline so the outline ends on the block's edge.
    const double h = w / 2.0;
    const QPolygonF top{QPointF(x + h, y + h), QPointF(x + s - h, y + h),
                        QPointF(x + s + d - h, y - d + h), QPointF(x + d + h, y - d + h)};
    const QPolygonF side{QPointF(x + s - h, y + h), QPointF(x + s + d - h, y - d + h),
                         QPointF(x + s + d - h, y + s - d - h), QPointF(x + s - h, y + s - h)};
    p.setPen(edge);
    p.setBrush(b.colors->top);
    p.drawPolygon(top);
    p.setBrush(b.colors->side);
    p.drawPolygon(side);
    p.setBrush(b.colors->front);
    p.drawRect(QRectF(x + h, y + h, s - w, s - w));

    QPen stroke(kLetter, s * 0.13);
    stroke.setCapStyle(Qt::FlatCap);
    stroke.setJoinStyle(Qt::MiterJoin);
    p.save();
    p.translate(x, y);
    p.scale(s, s);
    stroke.setWidthF(0.13);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    p.drawPath(LetterPath(b.letter));
    p.restore();
}

QImage DrawIcon(const Layout& l) {
    QImage image(l.size, l.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const bool small = l.size <= 32;
    p.setRenderHint(QPainter::Antialiasing, !small);
    for (const Placement& b : Place(l)) {
        if (small) {
            DrawPixelBlock(p, l, b);
        } else {
            DrawVectorBlock(p, l, b);
        }
    }
    return image;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const velmora::Layout& l : velmora::kLayouts) {
        const QString name = out.filePath(QStringLiteral("velmora-timer-%1.png").arg(l.size));
        if (!velmora::DrawIcon(l).save(name, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
