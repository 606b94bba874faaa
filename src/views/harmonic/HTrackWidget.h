#pragma once

#include "views/framework/GlCanvas.h"
#include "views/harmonic/KeyboardModel3D.h"

#include <QMatrix4x4>

#include <optional>

/// A keyboard with the current note pressed, and behind it a wall for each harmonic that recedes with age.
/// Dragging pans the picture and the mouse wheel moves the camera. The setters do not repaint.
class HTrackWidget : public GlCanvas
{
    Q_OBJECT

public:
    static constexpr float homePeakThreshold = 0.05F;

    explicit HTrackWidget(QWidget* parent = nullptr);

    /// The amplitude, 0 ... 1, that a harmonic must exceed to show.
    [[nodiscard]] float peakThreshold() const { return peakThreshold_; }
    void setPeakThreshold(float peakThreshold) { peakThreshold_ = peakThreshold; }

    /// From the camera to the middle of the keyboard's back edge, in the keyboard's units.
    [[nodiscard]] double distanceAway() const { return camera_.distanceAway; }
    void setDistanceAway(double distance);

    /// In degrees. A vertical angle of 0 looks from the front, and one of -90 from above.
    [[nodiscard]] double viewAngleHorizontal() const { return camera_.viewAngleHorizontal; }
    [[nodiscard]] double viewAngleVertical() const { return camera_.viewAngleVertical; }
    void setViewAngleHorizontal(double angle);
    void setViewAngleVertical(double angle);

    /// Returns the camera and the threshold to where they started, and repaints.
    void home();

signals:
    void distanceAwayChanged(double distance);
    void viewAngleHorizontalChanged(double angle);
    void viewAngleVerticalChanged(double angle);

protected:
    void drawFrame() override;
    [[nodiscard]] QColor clearColour() const override { return gaugeBackground(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Camera
    {
        double distanceAway = 1500;
        double viewAngleHorizontal = 20;
        double viewAngleVertical = -35;
        /// The pan in pixels, to the right and upwards.
        double translateX = 0;
        double translateY = -60;
    };

    [[nodiscard]] QMatrix4x4 projection() const;
    /// The model-view frame in the keyboard's units, whose origin is the middle of its back edge.
    [[nodiscard]] QMatrix4x4 sceneFrame() const;
    /// The one in which x is a pitch, y an amplitude and z a number of chunks.
    [[nodiscard]] QMatrix4x4 trackFrame() const;

    void drawKeyboard();
    void drawHistory() const;

    Camera camera_;
    float peakThreshold_ = homePeakThreshold;
    /// Where the mouse was last, while a button is held.
    std::optional<QPoint> dragPosition_;
    KeyboardModel3D keyboard_;
};
