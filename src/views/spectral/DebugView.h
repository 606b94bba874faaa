#pragma once

#include "views/framework/ViewWidget.h"

/// The current chunk's analysis as plain text.
class DebugView : public ViewWidget
{
    Q_OBJECT

public:
    explicit DebugView(int viewID, QWidget* parent = nullptr);
};
