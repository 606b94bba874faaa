/*
 * Builds the polar canvas and its three wheels: zoom and lowest level on the right, threshold
 * below. The values given here reach the canvas as the wheels are added, in place of its own
 * defaults.
 */
#include "views/harmonic/HCircleView.h"

#include "views/framework/WheelPanel.h"
#include "views/harmonic/HCircleWidget.h"

namespace {

// Both level wheels start at -100, so the threshold begins at the centre of the plot, and its
// circle appears once it is raised above the lowest level.
WheelSettings levelWheel(Qt::Orientation orientation, const QString& toolTip)
{
    return {.orientation = orientation,
            .minimum = HCircleWidget::minLevel,
            .maximum = HCircleWidget::maxLevel,
            .step = 0.01,
            .value = -100,
            .toolTip = toolTip};
}

} // namespace

HCircleView::HCircleView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    auto* canvas = new HCircleWidget;
    auto* panel = new WheelPanel(canvas);
    // The zoom is a share of the height per dB: at 0.007, a canvas 200 pixels high gives 1.4
    // pixels to a dB.
    panel->addWheel({.minimum = HCircleWidget::minZoom,
                     .maximum = HCircleWidget::maxZoom,
                     .step = 0.001,
                     .value = 0.007,
                     .toolTip = "Zoom in or out"},
                    std::bind_front(&HCircleWidget::setZoom, canvas));
    panel->addWheel(levelWheel(Qt::Vertical, "Change the lowest value"),
                    std::bind_front(&HCircleWidget::setLowestValue, canvas));
    panel->addWheel(levelWheel(Qt::Horizontal, "Change the harmonic threshold"),
                    std::bind_front(&HCircleWidget::setThreshold, canvas));
    fillWith(panel);
}
