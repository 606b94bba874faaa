#pragma once

#include "analysis/AmplitudeMode.h"
#include "views/pitch/TimeCanvas.h"

#include <optional>

class Channel;

/// The strip under the pitch contour: the chosen amplitude mode of every visible channel, and that mode's two
/// thresholds, which can be dragged. Every mode is mapped onto units of 0 ... 1, of which a band is shown.
class AmplitudeWidget : public TimeCanvas
{
    Q_OBJECT

public:
    explicit AmplitudeWidget(QWidget* parent = nullptr);

    /// The height of the band, how far its top lies below 1, and how far its bottom lies above 0.
    [[nodiscard]] double range() const { return range_; }
    [[nodiscard]] double offset() const { return offset_; }
    [[nodiscard]] double offsetInv() const { return 1 - range_ - offset_; }
    /// Both keep the band inside 0 ... 1.
    void setRange(double newRange);
    void setOffset(double newOffset);

    [[nodiscard]] static double thresholdUnit(int index);
    [[nodiscard]] static QString thresholdText();
    /// Changes a threshold for the whole analysis, and scrolls the band to keep it in sight.
    void setThreshold(double unit, int index);

    [[nodiscard]] QSize sizeHint() const override { return {400, 100}; }

signals:
    void rangeChanged(double range);
    void offsetChanged(double offset);
    void offsetInvChanged(double offsetInv);

protected:
    void drawFrame() override;

    // The mouse (AmplitudeWidgetNavigation.cpp).

    [[nodiscard]] DragMode startDrag(const QMouseEvent& press) override;
    void dragTo(QPoint position) override;
    [[nodiscard]] Qt::CursorShape cursorAt(QPoint position) const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[nodiscard]] double yOfUnit(double unit) const;
    [[nodiscard]] double unitAtY(int y) const;
    [[nodiscard]] int thresholdRow(int index) const;
    [[nodiscard]] std::optional<int> thresholdAt(int y) const;

    void drawChannelAmplitudeFilled(Channel& channel) const;
    void drawChannelAmplitude(Channel& channel) const;
    void drawThresholds();

    double range_ = 0.8;
    double offset_ = 0;
    /// The offset at the press, and the threshold that it took hold of.
    double downOffset_ = 0;
    int thresholdIndex_ = LowThreshold;
};
