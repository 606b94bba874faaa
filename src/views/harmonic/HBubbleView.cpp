/*
 * Puts a bubble canvas into a panel with a vertical wheel for the harmonics and a horizontal one
 * for the history. As addWheel applies a wheel's value at once, the 15 harmonics and 128 chunks
 * given here replace the defaults that the canvas was built with. The wheels and the canvas's
 * setters share the same limits.
 */
#include "views/harmonic/HBubbleView.h"

#include "views/framework/WheelPanel.h"
#include "views/harmonic/HBubbleWidget.h"

HBubbleView::HBubbleView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    auto* canvas = new HBubbleWidget;
    auto* panel = new WheelPanel(canvas);
    panel->addWheel({.minimum = 1,
                     .maximum = HBubbleWidget::maxHarmonics,
                     .step = 1,
                     .value = 15,
                     .toolTip = "Change number of harmonics shown"},
                    std::bind_front(&HBubbleWidget::setNumHarmonics, canvas));
    panel->addWheel({.orientation = Qt::Horizontal,
                     .minimum = minHistoryChunks,
                     .maximum = maxHistoryChunks,
                     .step = 2,
                     .value = 128,
                     .toolTip = "Change the window size"},
                    std::bind_front(&HBubbleWidget::setHistoryChunks, canvas));
    fillWith(panel);
}
