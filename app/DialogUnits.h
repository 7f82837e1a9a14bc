#pragma once
#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

namespace velmora {

// The font that dialogs are laid out in: the application's font, which is the
// desktop's user-interface font in the size the user chose (as the platform
// theme reports it). It stands in for the templates' "MS Shell Dlg", the
// Windows name for "the system's dialog font", and so it also replaces their
// point size: a user who reads 11-point text gets the dialogs in 11 points.
QFont DialogFont();

// Converts dialog units to pixels. A horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its line
// height, both measured in fractions of a pixel, so a layout keeps its
// proportions at any font, size and scale. A dialog may widen its units beyond
// the font's (see BuildDialog) so that its controls hold their texts.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(double baseWidth, double baseHeight);

    // Average character width and line height, pixels.
    double BaseWidth() const { return m_baseWidth; }
    double BaseHeight() const { return m_baseHeight; }

    // Positions, rounded to the nearest pixel.
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    // A rectangle whose edges are rounded, so that rectangles which touch in
    // dialog units touch in pixels too.
    QRect ToPixels(int x, int y, int w, int h) const;
    QSize ToPixels(int w, int h) const;

private:
    double m_baseWidth;
    double m_baseHeight;
};

}  // namespace velmora

namespace velmora {

enum class Axis { Horizontal, Vertical };

// The rule that makes a template hold its texts in any style, font and scale.
// Each control has a place in the template (dialog units) and needs some pixels
// along an axis for what it shows. The room the template gives a control runs
// from its own edge to the nearest control the template keeps apart from it on
// that side, or to the edge of the frame or the dialog that holds it. Returns
// the smallest base (average character width, or line height) not below `base`
// at which every control's need fits its room, so all positions scale alike and
// the arrangement stays the template's.
//
// Two controls are kept apart along the axis on which the template leaves the
// wider gap between them; a control inside another (a frame) stays inside it.
double BaseThatHolds(Axis axis, double base, QSize dialog, const std::vector<QRect>& places,
                     const std::vector<int>& needs);

}  // namespace velmora
