/*
 * Paints a ruler of ticks and time labels along one edge of a strip. Each paint reads the window
 * afresh from the shared View and has timeTicks() turn it into pixel positions. The setters only
 * store their values and request no repaint, so a new font size shows at the next paint.
 */
#include "views/framework/TimeAxis.h"

#include "app/GData.h"
#include "views/framework/Controls.h"
#include "views/framework/TimeGrid.h"

namespace {

constexpr int labelPointSize = 12;
/// Between the labels and the major ticks.
constexpr int labelGap = 3;

} // namespace

TimeAxis::TimeAxis(QWidget* parent, double leftTime, double rightTime, bool numbersOnTop)
    : DrawWidget(parent)
    , leftTime_(leftTime)
    , rightTime_(rightTime)
    , numbersOnTop_(numbersOnTop)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFontSize(labelPointSize);
}

void TimeAxis::setFontSize(int size)
{
    font_ = QFont("AnyStyle", size);
}

void TimeAxis::setRange(double leftTime, double rightTime)
{
    leftTime_ = leftTime;
    rightTime_ = rightTime;
}

void TimeAxis::paintEvent(QPaintEvent* /*event*/)
{
    const View& view = *gdata->view();
    const int edge = numbersOnTop_ ? height() - 1 : 0;
    const int baseline = numbersOnTop_ ? font_.pointSize() : height() - 1;
    // The length is signed, as ticks grow upwards from the bottom row when the numbers are on top.
    // A height of 20 and a 12 point font leave 5 pixels: from row 19 up to 14, or from row 0 down
    // to 5.
    const int majorTick = (height() - font_.pointSize() - labelGap) * (numbersOnTop_ ? -1 : 1);

    beginDrawing(false);
    fillBackground(palette().color(QPalette::Window));
    painter.setFont(font_);

    // The ticks are spread over the width inside the frame, and each is then moved right by the
    // frame's left side.
    const std::vector<TimeTick> ticks =
        timeTicks(view.viewLeft(), view.viewWidth(), width() - 2 * sunkenFrameWidth);
    for (const TimeTick& tick : ticks) {
        const int x = tick.x + sunkenFrameWidth;
        // The first tick lies at or before the left edge.
        const bool labelled = tick.major && &tick != &ticks.front();
        if (labelled) {
            const QString label = timeLabel(tick.time);
            const int labelWidth = painter.fontMetrics().horizontalAdvance(label);
            const int labelLeft = x - labelWidth / 2;
            // A label cut by an edge would misread: "-0:04" would lose its sign.
            if (labelLeft >= 0 && labelLeft + labelWidth <= width())
                painter.drawText(labelLeft, baseline, label);
        }
        // A major tick keeps its full length even when its label was left out at an edge; only the
        // first tick is shortened like a minor one.
        painter.drawLine(x, edge, x, edge + (labelled ? majorTick : majorTick / 2));
    }
    painter.drawLine(0, edge, width(), edge);
    endDrawing();
}
