#pragma once

#include <QCursor>

enum class ZoomDirection { In, Out };

/// A magnifying glass with a double arrow along the axis that it zooms, and a red minus sign for zooming out.
/// `pixelRatio` is that of the screen.
[[nodiscard]] QCursor zoomCursor(Qt::Orientation axis, ZoomDirection direction, double pixelRatio);
