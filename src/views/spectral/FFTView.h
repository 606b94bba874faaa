/*
 * Declares the window that shows the spectrum and holds one analysis user while it exists.
 */
#pragma once

#include "analysis/AnalysisSettings.h"
#include "views/framework/ViewWidget.h"

/// The window of the spectrum.
class FFTView : public ViewWidget
{
    Q_OBJECT

public:
    explicit FFTView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {400, 128}; }

private:
    AnalysisUser spectrumUser_;
};
