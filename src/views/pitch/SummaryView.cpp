/*
 * Fills the window with the widget that draws the overview.
 */
#include "views/pitch/SummaryView.h"

#include "views/pitch/SummaryDrawWidget.h"

SummaryView::SummaryView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    fillWith(new SummaryDrawWidget);
}
