/*
 * Paints a widget through one member painter, which is begun on the widget and has to be ended
 * before its paint event returns.
 */
#include "views/framework/DrawWidget.h"

#include "app/GData.h"

DrawWidget::DrawWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setLineWidth(screenLineWidth);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawWidget::beginDrawing(bool clear)
{
    painter.begin(this);
    if (clear)
        clearBackground();
}

void DrawWidget::endDrawing()
{
    painter.end();
}

void DrawWidget::clearBackground()
{
    fillBackground(gdata->backgroundColor());
}

void DrawWidget::fillBackground(const QColor& colour)
{
    painter.fillRect(rect(), colour);
}
