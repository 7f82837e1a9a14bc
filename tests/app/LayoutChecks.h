#pragma once
// What the layout probe checks in a dialog a user sees: texts that a control
// cannot show whole, and controls laid out by Qt's layouts that overlap or
// leave their group or the dialog.
#include <QDialog>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace velmora::testing {

using Report = std::function<void(const QString&)>;

QString SizeText(QSize size);

// How `text` is clipped when `widget` shows it at its current size, as
// "shows "<text>" in <available> but needs <needed>"; nullopt when it fits.
// Labels, check boxes, lists, spin boxes, group boxes' titles, push buttons
// and edit boxes are measured; other widgets fit.
std::optional<QString> ClippedText(QWidget& widget, const QString& text);

// Sets the application's style and font; reports and returns false when either
// is not installed.
bool UseStyleAndFont(const QString& style, const QString& family, int points, const Report& report);

// Whether the font family writes the language ("de", "ja", "zh_CN"...): its
// script is among the family's writing systems, so that no text of the language
// is measured in glyphs borrowed from another font or in empty boxes. Reports
// and returns false when not.
bool FontWritesLanguage(const QString& family, const QString& language, const Report& report);

// Shows a dialog laid out by Qt's layouts and reports, each line starting with
// `what`: each text of its labels, buttons, check boxes, lists, spin boxes and
// group titles that is clipped (every item of a list, a spin box's widest
// value), each two controls that overlap, each control that sticks out of its
// group box or out of the dialog.
void CheckLaidOutDialog(const QString& what, QDialog& dialog, const Report& report);

}  // namespace velmora::testing
