/*
 * Collects coloured 2D vertices in memory and hands them to OpenGL as client-side arrays. The
 * current colour is copied into a vertex when it is added, so a later setColour leaves earlier
 * vertices alone. Position and colour lie side by side in an Entry, and draw passes the size of an
 * Entry as the stride between them.
 */
#include "views/framework/VertexBatch.h"

#include "analysis/Numeric.h"

namespace {

GLfloat finiteCoordinate(double value)
{
    // Limiting the value first keeps a far-off coordinate from overflowing in the conversion to
    // GLfloat.
    return static_cast<GLfloat>(bounded(value, -conversionLimit, conversionLimit));
}

} // namespace

VertexBatch::VertexBatch(GLenum primitive, const QColor& colour)
    : primitive_(primitive)
{
    setColour(colour);
}

void VertexBatch::setColour(const QColor& colour)
{
    const QRgb rgba = colour.rgba();
    colour_ = {static_cast<GLubyte>(qRed(rgba)), static_cast<GLubyte>(qGreen(rgba)),
               static_cast<GLubyte>(qBlue(rgba)), static_cast<GLubyte>(qAlpha(rgba))};
}

void VertexBatch::add(double x, double y)
{
    vertices_.push_back({{finiteCoordinate(x), finiteCoordinate(y)}, colour_});
}

void VertexBatch::addLine(QPointF from, QPointF to)
{
    add(from);
    add(to);
}

void VertexBatch::addRect(const QRectF& rect)
{
    // The corners go round the outline, as GL_QUADS and GL_LINE_LOOP need; a zigzag order would
    // cross the shape over itself.
    addLine(rect.topLeft(), rect.topRight());
    addLine(rect.bottomRight(), rect.bottomLeft());
}

void VertexBatch::draw() const
{
    // The pointers below come from front(), which an empty vector does not have.
    if (empty())
        return;

    // Saves the array switches and pointers, so that the pop leaves no pointer into this batch
    // behind.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(Entry), vertices_.front().position.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Entry), vertices_.front().colour.data());
    glDrawArrays(primitive_, 0, static_cast<GLsizei>(vertices_.size()));
    glPopClientAttrib();
}

void drawVertices(GLenum primitive, const QColor& colour, const QPolygonF& points)
{
    VertexBatch batch(primitive, colour);
    for (const QPointF point : points)
        batch.add(point);
    batch.draw();
}
