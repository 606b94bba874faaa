/*
 * Sets up the spectrum window: it takes a spectrum user before having the chunk analysed again,
 * then adds a canvas repainted on fast updates.
 */
#include "views/spectral/FFTView.h"

#include "app/GData.h"
#include "views/framework/ActiveChannel.h"
#include "views/spectral/FFTWidget.h"

FFTView::FFTView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
    , spectrumUser_(gdata->analysisSettings().activeSpectrumUsers)
{
    reanalyseCurrentChunk();

    auto* canvas = new FFTWidget;
    fillWith(canvas);
    connect(gdata->view(), &View::onFastUpdate, canvas, qOverload<>(&QWidget::update));
}
