/*
 * Sets up the correlation window: a canvas that takes all spare height, repainted on each slow
 * update, above a box whose choice goes straight to the canvas.
 */
#include "views/spectral/CorrelationView.h"

#include "app/GData.h"
#include "views/framework/ActiveChannel.h"
#include "views/framework/Controls.h"
#include "views/spectral/CorrelationWidget.h"

#include <QComboBox>

CorrelationView::CorrelationView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
    , analysisUser_(gdata->analysisSettings().activeAnalysisUsers)
{
    reanalyseCurrentChunk();

    auto* canvas = new CorrelationWidget;
    keepFocusOn(canvas);
    auto* modes = new QComboBox;
    modes->setObjectName("aggregateModeComboBox");
    // The order must match CorrelationWidget::AggregateMode, because the index of the chosen item
    // is used as the mode. The first item is also the canvas's initial mode.
    modes->addItems({"Chunk correlation", "Note Aggregate Correlation", "Note Aggregate Correlation Scaled"});

    auto* layout = tightLayout<QVBoxLayout>(this);
    layout->addWidget(canvas, 1);
    layout->addWidget(modes, 0, Qt::AlignLeft);

    connect(modes, qOverload<int>(&QComboBox::activated), canvas, &CorrelationWidget::setAggregateMode);
    connect(gdata->view(), &View::onSlowUpdate, canvas, qOverload<>(&QWidget::update));
}
