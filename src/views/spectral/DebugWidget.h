#pragma once

#include "views/framework/DrawWidget.h"

#include <QStringList>

inline constexpr int debugLineCount = 30;

/// What the analysis found in a channel's current chunk, one value to a line; empty when there is no record.
/// The caller holds the channel's lock.
[[nodiscard]] QStringList debugLines(const Channel& channel);

/// Lists those lines for the active channel.
class DebugWidget : public DrawWidget
{
    Q_OBJECT

public:
    using DrawWidget::DrawWidget;

    /// Taller than usual where the font needs it to show every line.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
