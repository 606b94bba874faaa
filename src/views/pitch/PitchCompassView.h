/*
 * Declares a window around a single compass, which passes the kind of dial on and prefers 200 by
 * 200 pixels.
 */
#pragma once

#include "views/framework/ViewWidget.h"
#include "views/pitch/PitchCompassDrawWidget.h"

/// The window of the pitch compass.
class PitchCompassView : public ViewWidget
{
    Q_OBJECT

public:
    explicit PitchCompassView(int viewID, QWidget* parent = nullptr,
                              int mode = PitchCompassDrawWidget::twelveNoteMode);

    [[nodiscard]] QSize sizeHint() const override { return {200, 200}; }
};
