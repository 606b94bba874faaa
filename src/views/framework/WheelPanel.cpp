/*
 * Lays out a canvas with wheels on two sides and connects each wheel to a setter. The constructor
 * puts a stretch at the end of both wheel rows, and addWheel relies on finding it there. The
 * bottom row lies inside the left column, so it is as wide as the canvas and stops short of the
 * right column.
 */
#include "views/framework/WheelPanel.h"

#include <QFrame>
#include <qwt_wheel.h>

WheelPanel::WheelPanel(QWidget* canvas, QWidget* parent)
    : QWidget(parent)
    , canvas_(canvas)
    , rightColumn_(tightLayout<QVBoxLayout>())
    , bottomRow_(tightLayout<QHBoxLayout>())
{
    keepFocusOn(canvas);

    constexpr int freeSpaceStretch = 2;
    rightColumn_->addStretch(freeSpaceStretch);
    bottomRow_->addStretch(freeSpaceStretch);

    auto* leftColumn = tightLayout<QVBoxLayout>();
    leftColumn->addWidget(sunkenFrame(canvas), 1);
    leftColumn->addLayout(bottomRow_);

    auto* columns = tightLayout<QHBoxLayout>(this);
    columns->addLayout(leftColumn, 1);
    columns->addLayout(rightColumn_);
}

void WheelPanel::addWheel(const WheelSettings& settings, const std::function<void(double)>& apply,
                          int stretch)
{
    QwtWheel* wheel = makeWheel(settings, canvas_, apply);
    QBoxLayout* side = rightColumn_;
    if (settings.orientation == Qt::Horizontal)
        side = bottomRow_;
    // The last item is the free space, so inserting just before it puts the wheel after the
    // earlier wheels.
    side->insertWidget(side->count() - 1, wheel, stretch);

    apply(wheel->value());
}
