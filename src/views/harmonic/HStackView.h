#pragma once

#include "views/framework/ViewWidget.h"

/// The harmonic stack, with wheels for the levels and the chunks that it spans.
class HStackView : public ViewWidget
{
    Q_OBJECT

public:
    explicit HStackView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {300, 200}; }
};
