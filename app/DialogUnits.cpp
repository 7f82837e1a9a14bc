#include "app/DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace velmora {

namespace {

// units * base / divisor, rounded to the nearest pixel (halves away from zero).
int Scale(int units, int base, int divisor) {
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    const long long rounded = product >= 0 ? (product + half) / divisor : (product - half) / divisor;
    return static_cast<int>(rounded);
}

}  // namespace

QFont DialogFont(int pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(pointSize);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width of the 52 Latin letters, as dialog layouts have always measured it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int lettersWidth = metrics.horizontalAdvance(letters);
    m_baseWidth = std::max(1, (lettersWidth / 26 + 1) / 2);
    m_baseHeight = std::max(1, metrics.height());
}

int DialogUnits::ToPixelsX(int units) const { return Scale(units, m_baseWidth, 4); }

int DialogUnits::ToPixelsY(int units) const { return Scale(units, m_baseHeight, 8); }

QRect DialogUnits::ToPixels(int x, int y, int w, int h) const {
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(w), ToPixelsY(h)};
}

QSize DialogUnits::ToPixels(int w, int h) const { return {ToPixelsX(w), ToPixelsY(h)}; }

}  // namespace velmora
