#pragma once

#include "views/framework/ViewWidget.h"

/// The musical score, with its two zoom wheels and a box for each way of writing it.
class ScoreView : public ViewWidget
{
    Q_OBJECT

public:
    explicit ScoreView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {800, 240}; }
};
