#pragma once

#include "views/framework/DrawWidget.h"

#include <vector>

struct HarmonicBlock
{
    QRect rect;
    /// The column of the block's middle.
    int centre;
    float phaseDeviation;
};

/// One block for each harmonic, from the bottom of the canvas upwards. It is as wide as the harmonic is
/// strong, and lies to the right when the harmonic is sharp of its multiple of the fundamental.
[[nodiscard]] std::vector<HarmonicBlock> layOutBlocks(const ChunkAnalysis& record, QSize canvas);

/// The harmonics of the current chunk as a column of blocks.
class HBlockWidget : public DrawWidget
{
    Q_OBJECT

public:
    explicit HBlockWidget(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {300, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawBlocks(const ChunkAnalysis& record, const QColor& channelColour);
    void drawMark(int x, int top, int bottom);
};
