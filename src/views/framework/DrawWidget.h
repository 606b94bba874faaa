#pragma once

#include "views/framework/Colours.h"
#include "views/framework/Contour.h"

#include <QPainter>
#include <QWidget>

/// The base of the canvases that draw with a painter. Nothing erases one: its paintEvent covers all of it,
/// through `painter`, between beginDrawing() and endDrawing().
class DrawWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DrawWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// The width of painted contours in device pixels, for the whole program. A new canvas resets it.
    [[nodiscard]] static int lineWidth() { return lineWidth_; }
    static void setLineWidth(int width) { lineWidth_ = width; }
    [[nodiscard]] static int lineBottomHalfWidth() { return lineWidth_ / 2; }
    [[nodiscard]] static int lineTopHalfWidth() { return lineWidth_ - lineBottomHalfWidth(); }

    // These two draw on any device (DrawWidgetPitch.cpp). The zooms are in seconds and semitones for each of
    // its pixels, and `painter` has been begun on it.

    /// Takes the channel's lock.
    static void drawPitchContour(QPaintDevice& device, Channel* channel, QPainter& painter, double leftTime,
                                 double currentTime, double zoomX, double viewBottom, double zoomY,
                                 ContourViewType viewType);
    /// The plain semitone grid, thinned out when zoomed out, with the white keys named in the painter's font.
    static void drawReferenceLines(QPaintDevice& device, QPainter& painter, double leftTime,
                                   double currentTime, double zoomX, double viewBottom, double zoomY,
                                   ContourViewType viewType);

protected:
    void beginDrawing(bool clear = true);
    void endDrawing();
    /// Fills the canvas with the views' background colour.
    void clearBackground();
    void fillBackground(const QColor& colour);

    QPainter painter;

private:
    static constexpr int screenLineWidth = 3;
    static inline int lineWidth_ = screenLineWidth;
};
