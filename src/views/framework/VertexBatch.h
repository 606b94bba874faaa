#pragma once

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <qopengl.h>

#include <array>
#include <vector>

/// Coloured vertices of one kind of primitive, drawn in a single call. Filling a batch makes no OpenGL call,
/// so it can be done under a channel's lock and the drawing left until after.
class VertexBatch
{
public:
    /// `primitive` is GL_LINES, GL_QUAD_STRIP or the like.
    explicit VertexBatch(GLenum primitive, const QColor& colour = Qt::black);

    /// For the vertices that are added from now on.
    void setColour(const QColor& colour);

    void add(double x, double y);
    void add(QPointF point) { add(point.x(), point.y()); }
    /// Two vertices.
    void addLine(QPointF from, QPointF to);
    /// Four vertices, for GL_QUADS or GL_LINE_LOOP.
    void addRect(const QRectF& rect);

    [[nodiscard]] bool empty() const { return vertices_.empty(); }

    /// During a frame, or while a display list records. Leaves the current colour undefined.
    void draw() const;

private:
    struct Entry
    {
        std::array<GLfloat, 2> position;
        std::array<GLubyte, 4> colour;
    };

    GLenum primitive_;
    std::array<GLubyte, 4> colour_{};
    std::vector<Entry> vertices_;
};

/// Draws points of one colour as a batch.
void drawVertices(GLenum primitive, const QColor& colour, const QPolygonF& points);
