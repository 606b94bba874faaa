/*
 * Ties a Qwt slider to the program's current time and paints it in a flat style. A drag goes out
 * through sliderMoved to gdata and the view, and the view's slow updates come back through
 * setValue(). These do not chase each other, because setValue() does not emit sliderMoved.
 */
#include "mainwindow/TimeSlider.h"

#include "analysis/Numeric.h"
#include "app/GData.h"

#include <QPainter>

namespace {

constexpr double stepSeconds = 0.0001;
constexpr int stepsPerPage = 1000;
constexpr QSize thumbSize(60, 20);
constexpr int troughBorder = 4;
constexpr int smallestWidth = 200;
constexpr double cornerRadius = 5;
constexpr double grooveWidth = 4;
constexpr int grooveInset = 3 * troughBorder;
constexpr int troughLightnessPercent = 110;

// The half-pixel inset puts the one-pixel outline on pixel centres, so it stays sharp and inside
// `area`.
void drawPlate(QPainter* painter, const QRect& area, const QColor& fill, const QColor& outline)
{
    painter->setPen(outline);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}

} // namespace

TimeSlider::TimeSlider(QWidget* parent)
    : QwtSlider(Qt::Horizontal, parent)
{
    setScalePosition(NoScale);
    setTrough(true);
    setGroove(true);
    setHandleSize(thumbSize);
    setBorderWidth(troughBorder);
    setContentsMargins(2, 2, 2, 2);
    setMinimumWidth(smallestWidth);
    // A page is 1000 steps of 0.0001 s, so 0.1 s.
    setPageSteps(stepsPerPage);
    setWhatsThis("Drag the time slider to move back and forward through the sound file");
    // The arrow keys stay with the window, which steps by whole chunks.
    setFocusPolicy(Qt::NoFocus);

    View* view = gdata->view();
    // The range goes first, because setValue() bounds the value to the scale.
    setTimeRange(gdata->leftTime(), gdata->rightTime());
    setValue(view->currentTime());

    // Slots run in the order they were connected, so gdata has the new time before doSlowUpdate()
    // runs.
    connect(this, &TimeSlider::sliderMoved, gdata, &GData::updateActiveChunkTime);
    connect(this, &TimeSlider::sliderMoved, view, &View::doSlowUpdate);
    connect(view, &View::onSlowUpdate, this, &TimeSlider::setValue);
    connect(gdata, &GData::timeRangeChanged, this, &TimeSlider::setTimeRange);
}

void TimeSlider::setTimeRange(double left, double right)
{
    setScale(left, right);
    // A range of 2.5 s gives 25000 steps. An empty range would give 0, so at least one step is
    // kept.
    setTotalSteps(std::max(roundToInt((right - left) / stepSeconds), 1));
}

void TimeSlider::drawSlider(QPainter* painter, const QRect& trough) const
{
    const QPalette& colours = palette();
    painter->setRenderHint(QPainter::Antialiasing);
    drawPlate(painter, trough, colours.color(QPalette::Midlight).lighter(troughLightnessPercent),
              colours.color(QPalette::Mid));

    // The groove is drawn in two parts that meet under the thumb's centre, highlighted up to the
    // current time. The thumb is painted last to cover the joint.
    const QRectF groove = QRectF(trough).adjusted(grooveInset, 0, -grooveInset, 0);
    const QPointF thumb(handleRect().center().x(), groove.center().y());
    painter->setPen(QPen(colours.highlight(), grooveWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(QPointF(groove.left(), thumb.y()), thumb);
    painter->setPen(QPen(colours.mid(), grooveWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(thumb, QPointF(groove.right(), thumb.y()));

    drawHandle(painter, handleRect(), transform(value()));
}

void TimeSlider::drawHandle(QPainter* painter, const QRect& thumb, int position) const
{
    drawPlate(painter, thumb, palette().color(QPalette::Light), palette().color(QPalette::Dark));
    // The mark is two pixels wide around `position`; a thumb 20 pixels high gives it a height of
    // 20 - 2 * 4 = 12.
    painter->fillRect(position - 1, thumb.top() + troughBorder, 2, thumb.height() - 2 * troughBorder,
                      palette().highlight());
}
