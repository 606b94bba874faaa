/*
 * Sets up what view windows share: deletion on close, a title looked up by view number, and a
 * filled background. An ID outside viewTable makes at() throw.
 */
#include "views/framework/ViewWidget.h"

#include "views/framework/Controls.h"

ViewWidget::ViewWidget(int viewID, QWidget* /*parent*/, Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , viewID_(viewID)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(viewTable.at(viewID).title);
    setAutoFillBackground(true);
}

void ViewWidget::fillWith(QWidget* content)
{
    tightLayout<QVBoxLayout>(this)->addWidget(content);
}
