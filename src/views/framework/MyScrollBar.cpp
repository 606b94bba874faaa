/*
 * Lets callers use real numbers with an integer QScrollBar, multiplying by the step on the way in
 * and dividing by it on the way out. The setters store the real number as given and pass a rounded
 * position to the bar. The user's actions come back through one signal of the bar, which replaces
 * the stored value and is announced to listeners.
 */
#include "views/framework/MyScrollBar.h"

#include "analysis/Numeric.h"

#include <algorithm>

MyScrollBar::MyScrollBar(double minValue, double maxValue, double lineStep, double pageStep, double value,
                         double step, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , lineStep_(lineStep)
    , pageStep_(pageStep)
    , step_(step)
    , bar_(new QScrollBar(orientation, this))
{
    // The range comes before the value, because the bar clamps a value to the range that it has at
    // that moment.
    setRange(minValue, maxValue);
    // A small step could round to position 0, and the arrows would then move nothing.
    bar_->setSingleStep(std::max(1, positionOf(lineStep)));
    bar_->setPageStep(std::max(1, positionOf(pageStep)));
    setValue(value);
    setSizePolicy(bar_->sizePolicy());
    // QScrollBar emits this for the user's actions but not for setValue(), which keeps the setters
    // silent.
    connect(bar_, &QScrollBar::actionTriggered, this, &MyScrollBar::actionTriggering);
}

void MyScrollBar::setMinValue(double minValue)
{
    minValue_ = minValue;
    bar_->setMinimum(positionOf(minValue));
}

void MyScrollBar::setMaxValue(double maxValue)
{
    maxValue_ = maxValue;
    bar_->setMaximum(positionOf(maxValue));
}

void MyScrollBar::setRange(double minValue, double maxValue)
{
    setMinValue(minValue);
    setMaxValue(maxValue);
}

void MyScrollBar::setLineStep(double lineStep)
{
    lineStep_ = lineStep;
    bar_->setSingleStep(positionOf(lineStep));
}

void MyScrollBar::setPageStep(double pageStep)
{
    pageStep_ = pageStep;
    bar_->setPageStep(positionOf(pageStep));
}

void MyScrollBar::setValue(double value)
{
    // At a step of 100, 1.234 puts the bar at 123, while value() still returns 1.234.
    value_ = value;
    bar_->setValue(positionOf(value));
}

void MyScrollBar::setIntValue(int position)
{
    // The step is a double, so position 150 at a step of 100 gives 1.5. It must not be 0.
    value_ = position / step_;
    emit valueChanged(value_);
}

void MyScrollBar::sliderMoving(int position)
{
    value_ = position / step_;
    emit sliderMoved(value_);
}

void MyScrollBar::sliderMoving()
{
    sliderMoving(bar_->value());
}

void MyScrollBar::resizeEvent(QResizeEvent* /*event*/)
{
    // No layout manages the bar, so it has to be fitted by hand.
    bar_->resize(size());
}

void MyScrollBar::actionTriggering()
{
    // The slider has moved, but the bar's value follows only after this signal.
    setIntValue(bar_->sliderPosition());
    emit sliderMoved(value_);
}

int MyScrollBar::positionOf(double value) const
{
    return roundToInt(value * step_);
}
