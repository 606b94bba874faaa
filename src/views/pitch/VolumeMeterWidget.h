#pragma once

#include "views/framework/DrawWidget.h"

/// The peak level at the current chunk, as a bar for each of the active sound's first two channels with a
/// scale between them. A sound with one channel shows it on both.
class VolumeMeterWidget : public DrawWidget
{
    Q_OBJECT

public:
    explicit VolumeMeterWidget(QWidget* parent = nullptr);

    /// In points.
    void setFontSize(int size);

    [[nodiscard]] QSize sizeHint() const override { return {256, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawScale(int meterWidth, int baseline);
    /// The segments start at the left of `bar` and no further than its right.
    void drawBar(const QRect& bar, double levelDb);

    QFont font_;
};
