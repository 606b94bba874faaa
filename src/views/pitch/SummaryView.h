#pragma once

#include "views/framework/ViewWidget.h"

/// The window of the overview of all open sounds.
class SummaryView : public ViewWidget
{
    Q_OBJECT

public:
    explicit SummaryView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {512, 256}; }
};
