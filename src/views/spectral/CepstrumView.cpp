/*
 * Sets up the cepstrum window: it takes an analysis user for the cepstrum and one for the
 * spectrum, then adds a canvas that repaints on each fast update.
 */
#include "views/spectral/CepstrumView.h"

#include "app/GData.h"
#include "views/framework/ActiveChannel.h"
#include "views/spectral/CepstrumWidget.h"

CepstrumView::CepstrumView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
    , cepstrumUser_(gdata->analysisSettings().activeCepstrumUsers)
    , spectrumUser_(gdata->analysisSettings().activeSpectrumUsers)
{
    // Both users are already in place here, as members are initialised before the body runs.
    reanalyseCurrentChunk();

    auto* canvas = new CepstrumWidget;
    canvas->setWhatsThis("Note: The 'CPM + MODIFIED CEPSTRUM' option in the preferences needs to be seleted "
                         "to see this. This is actually a kind of modified cepstrum. ");
    fillWith(canvas);
    connect(gdata->view(), &View::onFastUpdate, canvas, qOverload<>(&QWidget::update));
}
