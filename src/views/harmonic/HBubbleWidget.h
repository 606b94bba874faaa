#pragma once

#include "views/framework/DrawWidget.h"
#include "views/harmonic/HarmonicHistory.h"

#include <vector>

struct Bubble
{
    QRect rect;
    QColor colour;
};

/// A row for each of the first `rowCount` harmonics and a column for each chunk, in the order of drawing.
/// A bubble grows with the level, turns red when sharp and blue when flat, and fades with age.
[[nodiscard]] std::vector<Bubble> layOutBubbles(const HarmonicHistory& history, int rowCount, QSize canvas,
                                                const QColor& background);

/// The harmonics of the chunks up to the current one as rows of bubbles. The setters keep their values within
/// the range of the wheels.
class HBubbleWidget : public DrawWidget
{
    Q_OBJECT

public:
    static constexpr int maxHarmonics = 40;

    explicit HBubbleWidget(QWidget* parent = nullptr);

    [[nodiscard]] int numHarmonics() const { return numHarmonics_; }
    void setNumHarmonics(double count);

    [[nodiscard]] int historyChunks() const { return historyChunks_; }
    void setHistoryChunks(double chunks);

    [[nodiscard]] QSize sizeHint() const override { return {300, 200}; }

signals:
    /// Both carry what the setter was given, before rounding.
    void numHarmonicsChanged(double count);
    void historyChunksChanged(double chunks);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int historyChunks_ = minHistoryChunks;
    int numHarmonics_ = maxHarmonics;
};
