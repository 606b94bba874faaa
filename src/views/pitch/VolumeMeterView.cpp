/*
 * Fills the view with a single VolumeMeterWidget.
 */
#include "views/pitch/VolumeMeterView.h"

#include "views/pitch/VolumeMeterWidget.h"

VolumeMeterView::VolumeMeterView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    fillWith(new VolumeMeterWidget);
}
