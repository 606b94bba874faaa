#pragma once

#include "views/pitch/TimeCanvas.h"

class Channel;

/// The pitch contours of the visible channels over the reference lines of the chosen key, scale and tuning.
/// Its size is the View's canvas size.
class FreqWidgetGL : public TimeCanvas
{
    Q_OBJECT

public:
    explicit FreqWidgetGL(QWidget* parent = nullptr);

    [[nodiscard]] double timeAtX(int x) const { return mapping().timeAtX(x); }
    /// On the plain pitch scale, whatever the reference A.
    [[nodiscard]] double pitchAtY(int y) const { return mapping().pitchAtY(y); }
    /// The topmost visible channel whose pitch passes close to a point, or null.
    [[nodiscard]] Channel* channelAt(int x, int y) const;

    [[nodiscard]] QSize sizeHint() const override { return {400, 350}; }

protected:
    void drawFrame() override;
    void resizeEvent(QResizeEvent* event) override;

    // Mouse and keys (FreqWidgetGLNavigation.cpp).

    [[nodiscard]] DragMode startDrag(const QMouseEvent& press) override;
    void dragTo(QPoint position) override;
    [[nodiscard]] Qt::CursorShape cursorAt(QPoint position) const override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// Shifted by the reference A, so that a note in tune with it lies on its line.
    [[nodiscard]] CanvasMapping contourMapping() const;

    void followChannelVertically(Channel& channel) const;
    void drawPitchShading(Channel& channel) const;
    void drawReferenceLines();
    void drawPitchContour(Channel& channel) const;
    void drawAnalysisWindow(const Channel& channel) const;

    void showZoomCursor(QKeyEvent& event, Qt::KeyboardModifiers held);

    /// The bottom pitch at the press.
    double downNote_ = 0;
};
