/*
 * Builds the stack canvas with a vertical wheel for the dB range and a horizontal one for the
 * number of chunks. Both wheels take their starting value from the canvas, so its defaults are
 * kept in one place, and the canvas must exist before the wheels are described. The limits are
 * those that the setters apply.
 */
#include "views/harmonic/HStackView.h"

#include "views/framework/WheelPanel.h"
#include "views/harmonic/HStackWidget.h"

HStackView::HStackView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    auto* canvas = new HStackWidget;
    auto* panel = new WheelPanel(canvas);
    panel->addWheel({.minimum = HStackWidget::minDBRange,
                     .maximum = HStackWidget::maxDBRange,
                     .step = 0.1,
                     .pageSize = 100,
                     .value = canvas->dBRange(),
                     .toolTip = "Zoom dB range vertically"},
                    std::bind_front(&HStackWidget::setDBRange, canvas));
    panel->addWheel({.orientation = Qt::Horizontal,
                     .minimum = minHistoryChunks,
                     .maximum = maxHistoryChunks,
                     .step = 2,
                     .value = static_cast<double>(canvas->windowSize()),
                     .toolTip = "Zoom windowsize horizontally"},
                    std::bind_front(&HStackWidget::setWindowSize, canvas));
    fillWith(panel);
}
