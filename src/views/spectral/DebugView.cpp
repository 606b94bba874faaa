/*
 * Fills the window with the text canvas and repaints it when the view changes or another channel
 * becomes active.
 */
#include "views/spectral/DebugView.h"

#include "app/GData.h"
#include "views/spectral/DebugWidget.h"

DebugView::DebugView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    auto* canvas = new DebugWidget;
    fillWith(canvas);
    connect(gdata->view(), &View::viewChanged, canvas, qOverload<>(&QWidget::update));
    connect(gdata, &GData::activeChannelChanged, canvas, qOverload<>(&QWidget::update));
}
