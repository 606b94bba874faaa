#pragma once

#include "analysis/Numeric.h"

/// How a canvas shows time and pitch. Coordinates are logical pixels from its top left corner.
struct CanvasMapping
{
    /// The time at the left edge, and the seconds in a pixel.
    double leftTime = 0;
    double zoomX = 1;
    /// The pitch at the bottom edge, and the semitones in a pixel.
    double viewBottom = 0;
    double zoomY = 1;
    int width = 0;
    int height = 0;

    [[nodiscard]] double xOfTime(double time) const { return (time - leftTime) / zoomX; }
    [[nodiscard]] double timeAtX(double x) const { return leftTime + x * zoomX; }
    [[nodiscard]] double yOfPitch(double pitch) const { return height - (pitch - viewBottom) / zoomY; }
    [[nodiscard]] double pitchAtY(double y) const { return viewBottom + (height - y) * zoomY; }

    /// How far pitch 0 lies below the bottom edge, in whole pixels. Contours are placed from there, so that
    /// scrolling moves one as a whole and never changes its shape.
    [[nodiscard]] int bottomOffset() const { return roundToInt(viewBottom / zoomY); }
    /// The row of a contour at this pitch.
    [[nodiscard]] int rowOfPitch(double pitch) const
    {
        return height - 1 + bottomOffset() - roundToInt(pitch / zoomY);
    }
};
