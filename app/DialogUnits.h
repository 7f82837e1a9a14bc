#pragma once
#include <QFont>
#include <QRect>
#include <QSize>

namespace velmora {

// The font that a dialog is laid out in: the desktop's user-interface font,
// standing in for the templates' "MS Shell Dlg", at the template's point size.
QFont DialogFont(int pointSize);

// Converts dialog units to pixels for one font. A horizontal unit is a quarter
// of the font's average character width, a vertical unit an eighth of its
// character height, so a layout keeps its proportions at any font size.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int BaseWidth() const { return m_baseWidth; }
    int BaseHeight() const { return m_baseHeight; }

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int w, int h) const;
    QSize ToPixels(int w, int h) const;

private:
    int m_baseWidth;   // average character width, pixels
    int m_baseHeight;  // character height, pixels
};

}  // namespace velmora
