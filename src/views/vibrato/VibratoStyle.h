#pragma once

#include <QColor>

/// The look that the canvases of the vibrato view share.

inline constexpr QColor pitchColour(127, 0, 0);
/// For what only guides the eye.
inline constexpr QColor faintBlack(0, 0, 0, 64);

inline constexpr float curveLineWidth = 2;
inline constexpr float guideLineWidth = 1.5;
