/*
 * Lays out the 3-D canvas with its controls and links them. The canvas holds the camera: a wheel
 * passes its value to a setter there and follows the matching change signal, so that a zoom by
 * mouse or a reset moves the wheels too. The threshold has no such signal, so the slider drives it
 * one way and the reset has to set the slider itself. The wheels take their starting values from
 * the canvas, which must therefore exist before the column and the row are built.
 */
#include "views/harmonic/HTrackView.h"

#include "analysis/Numeric.h"
#include "views/framework/Controls.h"
#include "views/harmonic/HTrackWidget.h"

#include <QFrame>
#include <QPushButton>
#include <QSizeGrip>
#include <QSlider>
#include <qwt_wheel.h>

namespace {

constexpr int percent = 100;
constexpr int cameraWheelWidth = 20;
constexpr int controlGap = 14;

// The slider counts in whole percent, so a threshold of 0.05 becomes 5.
int homePercentage()
{
    return roundToInt(HTrackWidget::homePeakThreshold * percent);
}

} // namespace

HTrackView::HTrackView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
    , hTrackWidget_(new HTrackWidget)
    , thresholdSlider_(new QSlider(Qt::Vertical))
{
    hTrackWidget_->setWhatsThis(
        "Shows a 3D keyboard with the current note coloured. Vertical columns (or tracks), each "
        "representing a harmonic (or component frequency), protrude from the back, and move further away "
        "over time. The height of each track is related to how much energy is at that frequency. Tracks "
        "alternate in colour for better visibility. It can be seen how the hamonics in a note fit into the "
        "musical scale.");
    keepFocusOn(hTrackWidget_);

    thresholdSlider_->setRange(0, percent);
    thresholdSlider_->setPageStep(10);
    // Set before the connection below, so this does not call setPeakThreshold; the canvas starts
    // with the same threshold by itself.
    thresholdSlider_->setValue(homePercentage());
    thresholdSlider_->setToolTip("Thresholding of harmonics");
    connect(thresholdSlider_, &QSlider::valueChanged, this, &HTrackView::setPeakThreshold);

    auto* grid = tightLayout<QGridLayout>(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->addWidget(sunkenFrame(hTrackWidget_), 0, 0);
    grid->addLayout(makeRightColumn(), 0, 1);
    grid->addLayout(makeBottomRow(), 1, 0);
    grid->addWidget(makeSizeGrip(), 1, 1, Qt::AlignRight | Qt::AlignBottom);
    // The canvas's cell takes up the spare room, and the controls keep to the edges.
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

void HTrackView::setPeakThreshold(int value)
{
    // Without the cast the division would be one of integers, and 5 / 100 would give 0 instead of
    // 0.05. The canvas's setter does not repaint, hence the update.
    hTrackWidget_->setPeakThreshold(static_cast<float>(value) / percent);
    hTrackWidget_->update();
}

QLayout* HTrackView::makeRightColumn()
{
    QwtWheel* verticalWheel =
        makeCameraWheel({.minimum = -90,
                         .maximum = 0,
                         .value = hTrackWidget_->viewAngleVertical(),
                         .toolTip = "Rotate piano vertically"},
                        &HTrackWidget::setViewAngleVertical, &HTrackWidget::viewAngleVerticalChanged);
    QwtWheel* distanceWheel =
        makeCameraWheel({.minimum = 100,
                         .maximum = 5000,
                         .step = 10,
                         .pageSize = 20,
                         .value = hTrackWidget_->distanceAway(),
                         .toolTip = "Move towards/away from piano"},
                        &HTrackWidget::setDistanceAway, &HTrackWidget::distanceAwayChanged);
    // The range of 4900 units is spread over twenty turns, which makes 245 units a turn.
    constexpr double twentyTurns = 7200;
    distanceWheel->setTotalAngle(twentyTurns);

    auto* column = tightLayout<QVBoxLayout>();
    column->addStretch(2);
    column->addWidget(thresholdSlider_, 0, Qt::AlignHCenter);
    column->addStretch(4);
    column->addWidget(verticalWheel);
    column->addSpacing(controlGap);
    column->addWidget(distanceWheel);
    return column;
}

QLayout* HTrackView::makeBottomRow()
{
    auto* homeButton = new QPushButton("Reset");
    homeButton->setObjectName("homebutton");
    homeButton->setToolTip("Return to the original view");
    connect(homeButton, &QPushButton::clicked, this, [this] {
        // The slider goes back by its own call, and the wheels follow the signals that home()
        // emits. home() also restores the pan, which has no control here.
        thresholdSlider_->setValue(homePercentage());
        hTrackWidget_->home();
    });

    auto* row = tightLayout<QHBoxLayout>();
    row->addStretch(1);
    row->addWidget(homeButton);
    row->addSpacing(controlGap);
    row->addWidget(makeCameraWheel({.orientation = Qt::Horizontal,
                                    .minimum = -180,
                                    .maximum = 180,
                                    .value = hTrackWidget_->viewAngleHorizontal(),
                                    .toolTip = "Rotate piano horizonally"},
                                   &HTrackWidget::setViewAngleHorizontal,
                                   &HTrackWidget::viewAngleHorizontalChanged));
    return row;
}

QwtWheel* HTrackView::makeCameraWheel(WheelSettings settings, CameraMember setter, CameraMember changed)
{
    // The settings come by value, so the common width can be filled in without touching the
    // caller's.
    settings.wheelWidth = cameraWheelWidth;
    QwtWheel* wheel = makeWheel(settings, hTrackWidget_, std::bind_front(setter, hTrackWidget_));
    // This closes a loop from wheel to canvas and back. It comes to rest because the canvas's
    // setters emit nothing when the value is the one they already hold.
    connect(hTrackWidget_, changed, wheel, &QwtWheel::setValue);
    return wheel;
}
