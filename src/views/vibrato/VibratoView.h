#pragma once

#include "views/framework/ViewWidget.h"

/// Three gauges of the current note's vibrato, above the trace of its pitch.
class VibratoView : public ViewWidget
{
    Q_OBJECT

public:
    explicit VibratoView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {500, 300}; }
};
