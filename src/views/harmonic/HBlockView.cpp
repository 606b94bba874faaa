/*
 * Fills its window with a single HBlockWidget, which has no wheels.
 */
#include "views/harmonic/HBlockView.h"

#include "views/harmonic/HBlockWidget.h"

HBlockView::HBlockView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    fillWith(new HBlockWidget);
}
