#pragma once

#include "views/framework/DrawWidget.h"

/// Every visible channel over the whole range of time and pitch, with a rectangle round the part that the
/// pitch contour window shows. The mouse moves that rectangle.
class SummaryDrawWidget : public DrawWidget
{
    Q_OBJECT

public:
    explicit SummaryDrawWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[nodiscard]] CanvasMapping mapping() const;
    /// Pitch 0 lies in the last row.
    [[nodiscard]] double pitchAtRow(int y) const { return mapping().pitchAtY(y + 1); }

    void drawContours();
    void drawViewRectangle();
    void drawTimeLine();

    bool mouseDown_ = false;
    /// From the time and pitch under the mouse to the current time and the bottom pitch, during a drag.
    double dragTimeOffset_ = 0;
    double dragPitchOffset_ = 0;
};
