#pragma once

#include <QColor>
#include <QFont>
#include <QOpenGLWidget>

#include <vector>

/// The base of every OpenGL canvas. A subclass keeps numbers, calls update() when they change, and makes all
/// its OpenGL calls from drawFrame(). Coordinates and sizes are in logical pixels.
class GlCanvas : public QOpenGLWidget
{
    Q_OBJECT

public:
    enum class Projection {
        /// Pixels from the top left corner.
        YDown,
        /// Pixels from the bottom left corner.
        YUp,
        /// drawFrame() sets up its own camera, and gets a cleared depth buffer.
        Custom,
    };

    explicit GlCanvas(Projection projection, QWidget* parent = nullptr);

    // For use during drawFrame().

    void setLineWidth(float width) const;
    void setPointSize(float size) const;
    /// One bit for each pixel, the lowest first. It shows while GL_LINE_STIPPLE is enabled.
    void setLineStipple(quint16 pattern) const;
    /// Writes a text over the finished frame; it is no part of a display list. `baseline` is where the text
    /// starts: from the bottom left corner under YUp, and otherwise from the top left one.
    void drawText(QPointF baseline, const QString& text, const QFont& font = {},
                  const QColor& colour = Qt::black);

protected:
    /// Every frame starts afresh: cleared, with the projection set, an identity model-view matrix current,
    /// alpha blending on, lines one pixel wide, and all else at OpenGL's defaults. No state outlasts it.
    virtual void drawFrame() = 0;
    /// The views' background colour, unless overridden.
    [[nodiscard]] virtual QColor clearColour() const;

private:
    struct Text
    {
        QPointF baseline;
        QString text;
        QFont font;
        QColor colour;
    };

    void paintGL() final;
    void clearFrame();
    void setUpMatrices();
    void paintTexts();

    Projection projection_;
    std::vector<Text> texts_;
};

void setGlColour(const QColor& colour);

/// The clear colour of the dials and gauges: a shade below the views' background.
[[nodiscard]] QColor gaugeBackground();
inline constexpr QSize smallestGaugeSize(100, 75);
