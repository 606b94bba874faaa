#include "views/framework/GlCanvas.h"

#include "analysis/Numeric.h"
#include "app/GData.h"

#include <QPainter>

namespace {

/// Whole coordinates are moved to just short of a pixel's centre. There a line falls on one definite row or
/// column with every driver, and a rectangle still covers the pixels that it names.
constexpr float pixelCentring = 7.0F / 16;

/// After smooth lines and a text with new glyphs, Mesa's software renderer goes back to an old line width
/// until the next real change. A point outside the frame, drawn at a width that nothing else uses, is such a
/// change.
void refreshLineState()
{
    constexpr float unusedWidth = 7;
    glLineWidth(unusedWidth);
    glBegin(GL_POINTS);
    glVertex3f(0, 0, 2);
    glEnd();
}

} // namespace

GlCanvas::GlCanvas(Projection projection, QWidget* parent)
    : QOpenGLWidget(parent)
    , projection_(projection)
{
    // A frame covers everything, so the clearing that Qt would otherwise do before it is wasted.
    setUpdateBehavior(PartialUpdate);
}

void GlCanvas::setLineWidth(float width) const
{
    glLineWidth(width * devicePixelRatioF());
}

void GlCanvas::setPointSize(float size) const
{
    glPointSize(size * devicePixelRatioF());
}

void GlCanvas::setLineStipple(quint16 pattern) const
{
    glLineStipple(roundToInt(devicePixelRatioF()), pattern);
}

void GlCanvas::drawText(QPointF baseline, const QString& text, const QFont& font, const QColor& colour)
{
    if (projection_ == Projection::YUp)
        baseline.setY(height() - baseline.y());
    texts_.push_back({baseline, text, font, colour});
}

QColor GlCanvas::clearColour() const
{
    return gdata->backgroundColor();
}

void GlCanvas::paintGL()
{
    // The painter that writes the texts changes OpenGL's state, and is upset by any that it does not expect.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);

    clearFrame();
    setUpMatrices();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    refreshLineState();
    setLineWidth(1);
    drawFrame();

    glPopClientAttrib();
    glPopAttrib();
    paintTexts();
}

void GlCanvas::clearFrame()
{
    const QColor colour = clearColour();
    glClearColor(colour.redF(), colour.greenF(), colour.blueF(), 1);
    glClear(projection_ == Projection::Custom ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                              : GL_COLOR_BUFFER_BIT);
    // Blending must not make the canvas itself translucent.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void GlCanvas::setUpMatrices()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (projection_ != Projection::Custom) {
        const bool yUp = projection_ == Projection::YUp;
        glOrtho(0, width(), yUp ? 0 : height(), yUp ? height() : 0, -1, 1);
        glTranslatef(pixelCentring, pixelCentring, 0);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GlCanvas::paintTexts()
{
    if (texts_.empty())
        return;

    QPainter painter(this);
    for (const Text& text : texts_) {
        painter.setFont(text.font);
        painter.setPen(text.colour);
        painter.drawText(QPoint(roundToInt(text.baseline.x()), roundToInt(text.baseline.y())), text.text);
    }
    texts_.clear();
}

void setGlColour(const QColor& colour)
{
    glColor4ub(colour.red(), colour.green(), colour.blue(), colour.alpha());
}

QColor gaugeBackground()
{
    constexpr double levels = 256;
    const QColor colour = gdata->backgroundColor();
    return QColor::fromRgbF(colour.red() / levels, colour.green() / levels, colour.blue() / levels);
}
