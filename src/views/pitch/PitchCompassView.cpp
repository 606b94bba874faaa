/*
 * Fills the window with a compass that is updated whenever the View's current time changes.
 */
#include "views/pitch/PitchCompassView.h"

#include "app/GData.h"

PitchCompassView::PitchCompassView(int viewID, QWidget* parent, int mode)
    : ViewWidget(viewID, parent)
{
    auto* compass = new PitchCompassDrawWidget(this, "compass", mode);
    fillWith(compass);
    connect(gdata->view(), &View::currentTimeChanged, compass, &PitchCompassDrawWidget::updateCompass);
}
