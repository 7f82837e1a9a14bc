#include "platform/CaptionAnimation.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <QVariantAnimation>
#include <QWidget>

namespace velmora {

namespace {

constexpr int kBorder = 2;

// A window that is nothing but its border: the inside is cut away with a mask,
// so it needs no compositor.
class OutlineWindow : public QWidget {
public:
    OutlineWindow()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QString::fromLatin1(kCaptionOutlineName));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const QRect outer = rect();
        const QRect inner = outer.adjusted(kBorder, kBorder, -kBorder, -kBorder);
        setMask(inner.isEmpty() ? QRegion(outer) : QRegion(outer).subtracted(QRegion(inner)));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Highlight));
    }
};

}  // namespace

bool WindowsCanBePlaced() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool DesktopAnimationsEnabled() { return QApplication::isEffectEnabled(Qt::UI_General); }

void AnimateOutline(const QRect& from, const QRect& to, int durationMs) {
    if (!WindowsCanBePlaced() || from.isEmpty() || to.isEmpty() || durationMs <= 0) {
        return;
    }
    // The outline moves on its own and closes (and deletes) itself at the end.
    // Nothing here waits for it: a nested event loop would let queued tray
    // commands and ticks run in the middle of hiding or restoring the window.
    auto* outline = new OutlineWindow;
    outline->setAttribute(Qt::WA_DeleteOnClose);
    outline->setGeometry(from);
    outline->show();
    auto* animation = new QVariantAnimation(outline);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(durationMs);
    QObject::connect(animation, &QVariantAnimation::valueChanged, outline,
                     [outline](const QVariant& value) { outline->setGeometry(value.toRect()); });
    QObject::connect(animation, &QVariantAnimation::finished, outline, &QWidget::close);
    animation->start();
}

}  // namespace velmora
