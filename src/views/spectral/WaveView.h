#pragma once

#include "views/framework/ViewWidget.h"

/// The oscilloscope, with a wheel that magnifies it.
class WaveView : public ViewWidget
{
    Q_OBJECT

public:
    explicit WaveView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {400, 128}; }
};
