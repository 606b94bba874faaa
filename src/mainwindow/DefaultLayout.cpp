#include "mainwindow/DefaultLayout.h"

#include "analysis/Numeric.h"

#include <algorithm>

namespace {

/// The column beside the contour: its share of the workspace, and the pixels that the vibrato view needs.
constexpr double sideShare = 0.38;
constexpr int sideNeeds = 500;
/// The shares of that column's height for its upper row, and of its width for the file list.
constexpr double upperShare = 0.4;
constexpr double listShare = 0.42;

} // namespace

QRect defaultPlace(ViewID view, QSize workspace)
{
    const int sideWidth =
        std::min(std::max(roundToInt(workspace.width() * sideShare), sideNeeds), workspace.width() / 2);
    const int sideLeft = workspace.width() - sideWidth;
    const int upperHeight = roundToInt(workspace.height() * upperShare);
    const int listWidth = roundToInt(sideWidth * listShare);

    switch (view) {
    case ViewOpenFiles:
        return {sideLeft, 0, listWidth, upperHeight};
    case ViewTuner:
        return {sideLeft + listWidth, 0, sideWidth - listWidth, upperHeight};
    case ViewVibrato:
        return {sideLeft, upperHeight, sideWidth, workspace.height() - upperHeight};
    default:
        return {0, 0, sideLeft, workspace.height()};
    }
}
