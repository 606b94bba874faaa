/*
 * Puts the waveform canvas into a panel whose wheel magnifies it between 1 and 20 times, and
 * repaints the canvas both when that zoom changes and on the view's slow update.
 */
#include "views/spectral/WaveView.h"

#include "app/GData.h"
#include "views/framework/WheelPanel.h"
#include "views/spectral/WaveWidget.h"

WaveView::WaveView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    auto* canvas = new WaveWidget;
    auto* panel = new WheelPanel(canvas);
    const WheelSettings zoom{
        .minimum = 1, .maximum = 20, .value = 1, .toolTip = "Zoom oscilloscope vertically"};
    panel->addWheel(zoom, std::bind_front(&WaveWidget::setZoomY, canvas), 1);
    fillWith(panel);

    connect(canvas, &WaveWidget::zoomYChanged, canvas, qOverload<>(&QWidget::update));
    connect(gdata->view(), &View::onSlowUpdate, canvas, qOverload<>(&QWidget::update));
}
