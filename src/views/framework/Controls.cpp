/*
 * Builds the small widgets that view windows share. The makeWheel that takes a canvas extends the
 * plain one and connects the wheel after its starting value is set, so creating a wheel neither
 * calls `apply` nor repaints.
 */
#include "views/framework/Controls.h"

#include <QFrame>
#include <QSizeGrip>
#include <QWheelEvent>
#include <qwt_wheel.h>

QwtWheel* makeWheel(const WheelSettings& settings)
{
    auto* wheel = new QwtWheel;
    wheel->setOrientation(settings.orientation);
    wheel->setWheelWidth(settings.wheelWidth);
    wheel->setRange(settings.minimum, settings.maximum);
    wheel->setSingleStep(settings.step);
    wheel->setPageStepCount(settings.pageSize);
    wheel->setValue(settings.value);
    wheel->setToolTip(settings.toolTip);
    // After a click the keys should go on moving in time, not turn the wheel.
    wheel->setFocusPolicy(Qt::TabFocus);
    return wheel;
}

QwtWheel* makeWheel(const WheelSettings& settings, QWidget* canvas, const std::function<void(double)>& apply)
{
    QwtWheel* wheel = makeWheel(settings);
    // The canvas is the context object, so the connection ends with it and the lambda cannot
    // outlive the pointer it holds.
    QObject::connect(wheel, &QwtWheel::valueChanged, canvas, [canvas, apply](double value) {
        apply(value);
        canvas->update();
    });
    return wheel;
}

int wheelDelta(const QWheelEvent& event)
{
    const QPoint delta = event.angleDelta();
    // With Alt held, a delta of (120, 0) counts as 120; without Alt it counts as 0.
    return delta.y() == 0 && event.modifiers().testFlag(Qt::AltModifier) ? delta.x() : delta.y();
}

void keepFocusOn(QWidget* canvas)
{
    canvas->setFocusPolicy(Qt::StrongFocus);
}

QFrame* sunkenFrame(QWidget* canvas)
{
    auto* frame = new QFrame;
    // This shape has a border 2 pixels wide, which sunkenFrameWidth has to match.
    frame->setFrameShape(QFrame::WinPanel);
    frame->setFrameShadow(QFrame::Sunken);
    tightLayout<QVBoxLayout>(frame)->addWidget(canvas);
    return frame;
}

QSizeGrip* makeSizeGrip()
{
    constexpr int side = 15;
    auto* grip = new QSizeGrip(nullptr);
    grip->setFixedSize(side, side);
    return grip;
}
