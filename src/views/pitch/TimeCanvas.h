#pragma once

#include "views/framework/CanvasMapping.h"
#include "views/framework/GlCanvas.h"

class VertexBatch;

/// What the mouse took hold of when its button went down.
enum DragMode : int { DragNone, DragChannel, DragBackground, DragTimeBar, DragThreshold };

/// What the pitch contour and the amplitude strip under it have in common: the View's time window, a grid of
/// round times, and a line at the current time that can be dragged across the canvas.
class TimeCanvas : public GlCanvas
{
    Q_OBJECT

public:
    /// The View's window on this canvas.
    [[nodiscard]] CanvasMapping mapping() const;
    [[nodiscard]] DragMode dragMode() const { return dragMode_; }

protected:
    /// How many pixels beside a line the mouse can still take hold of it.
    static constexpr int catchDistance = 4;
    static constexpr float curveWidth = 3;
    static constexpr QColor gridColour{25, 125, 170};

    explicit TimeCanvas(QWidget* parent);

    void drawTimeGrid() const;
    void drawTimeLine() const;
    void drawSmoothLines(const VertexBatch& lines, float width) const;

    // The mouse, anywhere but on the time line.

    [[nodiscard]] virtual DragMode startDrag(const QMouseEvent& press) = 0;
    /// The View is updated afterwards.
    virtual void dragTo(QPoint position) = 0;
    /// The arrow stands for no cursor of the canvas's own.
    [[nodiscard]] virtual Qt::CursorShape cursorAt(QPoint position) const = 0;

    /// How far the mouse has come since the press.
    [[nodiscard]] QPoint dragDistance(QPoint position) const { return position - downPosition_; }
    /// Moves in time, so that what was under the mouse at the press is under it again.
    void dragTimeTo(QPoint position) const;

    /// Adds `step` to the logarithmic time zoom. The time in column `fixedX` stays there, unless sound is
    /// running: then the time line does.
    static void zoomTime(double step, int fixedX);
    /// What a mouse wheel zooms around: the pointer on the way in, and the middle on the way out.
    [[nodiscard]] QPoint zoomCentre(const QWheelEvent& event) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showCursorAt(QPoint position);

    DragMode dragMode_ = DragNone;
    QPoint downPosition_;
    /// The current time at the press.
    double downTime_ = 0;
    /// The last position of a time-line drag.
    int mouseX_ = 0;
};
