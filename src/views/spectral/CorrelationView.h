#pragma once

#include "analysis/AnalysisSettings.h"
#include "views/framework/ViewWidget.h"

/// The correlation curve, above a box that chooses which one.
class CorrelationView : public ViewWidget
{
    Q_OBJECT

public:
    explicit CorrelationView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {400, 128}; }

private:
    AnalysisUser analysisUser_;
};
