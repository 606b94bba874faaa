#pragma once

#include "views/framework/ViewWidget.h"

/// The harmonic bubbles, with wheels for the number of harmonics and the length of the history.
class HBubbleView : public ViewWidget
{
    Q_OBJECT

public:
    explicit HBubbleView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {300, 200}; }
};
