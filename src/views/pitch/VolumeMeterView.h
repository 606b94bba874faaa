#pragma once

#include "views/framework/ViewWidget.h"

/// The volume meter, as a window or in a tool bar.
class VolumeMeterView : public ViewWidget
{
    Q_OBJECT

public:
    explicit VolumeMeterView(int viewID, QWidget* parent = nullptr);
};
