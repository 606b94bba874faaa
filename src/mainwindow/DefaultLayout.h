#pragma once

#include "views/framework/ViewTable.h"

#include <QRect>

/// The views of a first start, in the order in which they open.
inline constexpr std::array<ViewID, 4> defaultViews = {ViewOpenFiles, ViewFreq, ViewTuner, ViewVibrato};

/// Where one of them goes, so that the four tile a workspace of this size: the contour on the left at full
/// height, and beside it the file list and the tuner above the vibrato view.
[[nodiscard]] QRect defaultPlace(ViewID view, QSize workspace);
