#pragma once

#include "views/framework/ViewWidget.h"

/// The window of the harmonic blocks.
class HBlockView : public ViewWidget
{
    Q_OBJECT

public:
    explicit HBlockView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {200, 180}; }
};
