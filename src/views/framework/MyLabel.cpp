/*
 * Paints one line of text on the window's colour, with the font measured once, at construction,
 * for both the size hint and the baseline.
 */
#include "views/framework/MyLabel.h"

namespace {

constexpr int marginX = 4;
constexpr int marginY = 2;

} // namespace

MyLabel::MyLabel(const QString& text, QWidget* parent)
    : DrawWidget(parent)
    , text_(text)
    , fontHeight_(fontMetrics().height())
    , textWidth_(fontMetrics().horizontalAdvance(text))
{}

void MyLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    update();
}

QSize MyLabel::sizeHint() const
{
    return {textWidth_ + 2 * marginX, fontHeight_ + 2 * marginY};
}

void MyLabel::paintEvent(QPaintEvent* /*event*/)
{
    beginDrawing(false);
    fillBackground(palette().color(QPalette::Window));
    // With a font height of 16 the hint is 20 high and the baseline lies at 14.
    painter.drawText(marginX, fontHeight_ - marginY, text_);
    endDrawing();
}
