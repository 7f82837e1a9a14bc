#include "app/DialogUnits.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

namespace velmora {

QFont DialogFont() { return QApplication::font(); }

DialogUnits::DialogUnits(const QFont& font) : m_baseWidth(1), m_baseHeight(1) {
    const QFontMetricsF metrics(font);
    // The average width of the 52 Latin letters, as dialog layouts have always measured it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_baseWidth = std::max(1.0, metrics.horizontalAdvance(letters) / 52.0);
    m_baseHeight = std::max(1.0, metrics.height());
}

DialogUnits::DialogUnits(double baseWidth, double baseHeight)
    : m_baseWidth(std::max(1.0, baseWidth)), m_baseHeight(std::max(1.0, baseHeight)) {}

int DialogUnits::ToPixelsX(int units) const { return static_cast<int>(std::lround(units * m_baseWidth / 4.0)); }

int DialogUnits::ToPixelsY(int units) const { return static_cast<int>(std::lround(units * m_baseHeight / 8.0)); }

QRect DialogUnits::ToPixels(int x, int y, int w, int h) const {
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    return {left, top, ToPixelsX(x + w) - left, ToPixelsY(y + h) - top};
}

QSize DialogUnits::ToPixels(int w, int h) const { return {ToPixelsX(w), ToPixelsY(h)}; }

}  // namespace velmora

namespace velmora {

namespace {

// How far apart two rectangles lie along an axis: negative when their extents overlap.
int Gap(Axis axis, const QRect& a, const QRect& b) {
    if (axis == Axis::Horizontal) {
        return std::max(b.x() - (a.x() + a.width()), a.x() - (b.x() + b.width()));
    }
    return std::max(b.y() - (a.y() + a.height()), a.y() - (b.y() + b.height()));
}

int Start(Axis axis, const QRect& r) { return axis == Axis::Horizontal ? r.x() : r.y(); }
int End(Axis axis, const QRect& r) { return axis == Axis::Horizontal ? r.x() + r.width() : r.y() + r.height(); }

bool Holds(const QRect& outer, const QRect& inner) {
    return outer != inner && outer.x() <= inner.x() && outer.y() <= inner.y() &&
           End(Axis::Horizontal, inner) <= End(Axis::Horizontal, outer) &&
           End(Axis::Vertical, inner) <= End(Axis::Vertical, outer);
}

// Where a control's room along the axis ends, in dialog units.
int RoomEnd(Axis axis, QSize dialog, const std::vector<QRect>& places, std::size_t i) {
    const QRect& self = places[i];
    int end = axis == Axis::Horizontal ? dialog.width() : dialog.height();
    for (std::size_t j = 0; j < places.size(); ++j) {
        const QRect& other = places[j];
        if (j == i) {
            continue;
        }
        if (Holds(other, self)) {
            end = std::min(end, End(axis, other));
            continue;
        }
        const int along = Gap(axis, self, other);
        const Axis across = axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
        const int apart = Gap(across, self, other);
        const bool keptApartAlongThisAxis = along >= 0 && (along > apart || (along == apart && axis == Axis::Horizontal));
        if (keptApartAlongThisAxis && Start(axis, other) >= End(axis, self)) {
            end = std::min(end, Start(axis, other));
        }
    }
    return end;
}

}  // namespace

double BaseThatHolds(Axis axis, double base, QSize dialog, const std::vector<QRect>& places,
                     const std::vector<int>& needs) {
    // Units per base: four to a character's width, eight to a line's height.
    const double perBase = axis == Axis::Horizontal ? 4.0 : 8.0;
    // A pixel to spare, as each edge is rounded to a whole pixel on its own.
    constexpr double kRounding = 1.0;
    double result = base;
    for (std::size_t i = 0; i < places.size() && i < needs.size(); ++i) {
        if (needs[i] <= 0) {
            continue;
        }
        const int room = RoomEnd(axis, dialog, places, i) - Start(axis, places[i]);
        if (room > 0) {
            result = std::max(result, perBase * (needs[i] + kRounding) / room);
        }
    }
    return result;
}

}  // namespace velmora
