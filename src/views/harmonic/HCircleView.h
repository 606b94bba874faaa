#pragma once

#include "views/framework/ViewWidget.h"

/// The harmonic circle, with wheels for its zoom, the level at its centre and its threshold.
class HCircleView : public ViewWidget
{
    Q_OBJECT

public:
    explicit HCircleView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {300, 200}; }
};
