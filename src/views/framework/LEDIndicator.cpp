#include "views/framework/LEDIndicator.h"

#include <QPainter>

LEDIndicator::LEDIndicator(const QString& name, QColor onColor, QColor offColor, QWidget* parent)
    : QWidget(parent)
    , onColor_(std::move(onColor))
    , offColor_(std::move(offColor))
{
    setObjectName(name);
    setMinimumSize(15, 25);
    // The lamp fills every pixel of itself, yet it must not say so with WA_OpaquePaintEvent: after a layout
    // has moved an opaque widget, Qt may paint it alone, without the windows that lie over it, and a lamp of
    // a covered view would show through the view in front.
}

void LEDIndicator::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    update();
}

void LEDIndicator::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), active_ ? onColor_ : offColor_);
    painter.setPen(palette().color(QPalette::BrightText));
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(width() / 2 - metrics.horizontalAdvance(objectName()) / 2,
                     height() / 2 + metrics.height() / 4, objectName());
}
