/*
 * Declares the window that shows the cepstrum and holds its two analysis users for as long as it
 * exists.
 */
#pragma once

#include "analysis/AnalysisSettings.h"
#include "views/framework/ViewWidget.h"

/// The window of the cepstrum.
class CepstrumView : public ViewWidget
{
    Q_OBJECT

public:
    explicit CepstrumView(int viewID, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {400, 128}; }

private:
    AnalysisUser cepstrumUser_;
    AnalysisUser spectrumUser_;
};
