/*
 * Turns a named label with a pixmap into static text for screen readers, while still answering
 * questions about the image from the label itself.
 */
#include "app/AccessiblePictureOfText.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPixmap>

namespace velmora {

namespace {

class PictureOfText : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureOfText(QLabel* picture) : QAccessibleWidget(picture, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ImageInterface ? static_cast<QAccessibleImageInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString imageDescription() const override { return widget()->accessibleName(); }
    // The size is in device-independent pixels: a 200 by 100 pixmap with a pixel ratio of 2
    // reports 100 by 50.
    QSize imageSize() const override { return Picture()->pixmap().deviceIndependentSize().toSize(); }
    QPoint imagePosition() const override {
        return Picture()->mapToGlobal(Picture()->contentsRect().topLeft());
    }

private:
    QLabel* Picture() const { return static_cast<QLabel*>(widget()); }
};

}  // namespace

QAccessibleInterface* PictureOfTextFactory(const QString& className, QObject* object) {
    auto* picture = qobject_cast<QLabel*>(object);
    // The label is judged when its interface is requested, so its pixmap and name must be set by
    // then; otherwise Qt treats it as an ordinary label.
    if (className == QLatin1String("QLabel") && picture != nullptr && !picture->pixmap().isNull() &&
        !picture->accessibleName().isEmpty()) {
        return new PictureOfText(picture);
    }
    return nullptr;
}

}  // namespace velmora
