/*
 * Chooses which correlation curve to show and works out the marks that explain how the period was
 * picked from it. The base class calls plot, which gets its array from shownCurve and, in
 * ChunkCurve mode, its marks from estimateMarks. The chosen mode lasts between paints, and a
 * change of it asks for a new one.
 */
#include "views/spectral/CorrelationWidget.h"

#include "app/GData.h"
#include "views/spectral/Curves.h"

void CorrelationWidget::setAggregateMode(int mode)
{
    aggregateMode_ = mode;
    update();
}

CurveCanvas::Plot CorrelationWidget::plot(const Channel* channel, QPolygon& curvePoints)
{
    Plot plot;
    // Set before the channel is checked, so the line is there even when no sound is open.
    plot.centreLine = guideLine(rowOfLevel(0, height()));
    if (!channel)
        return plot;

    // Without frequency analysis the curve keeps the empty points it came with.
    if (gdata->doingFreqAnalysis())
        traceCorrelation(shownCurve(*channel), size(), fitBuffer_, curvePoints);
    plot.curveColour = channel->colour;

    if (const ChunkAnalysis* record = channel->currentChunkData()) {
        showPeriod(plot, *channel, *record);
        if (aggregateMode_ == ChunkCurve)
            plot.marks = estimateMarks(*channel, *record);
    }
    return plot;
}

std::span<const float> CorrelationWidget::shownCurve(const Channel& channel) const
{
    // The aggregates belong to a note, so with no note there is only the chunk's curve to fall
    // back on.
    const NoteRecord* note = channel.noteOfCurrentChunk();
    if (!note || aggregateMode_ == ChunkCurve)
        return channel.nsdfData;
    return aggregateMode_ == NoteAggregate ? note->aggregateCorrelation : note->aggregateCorrelationScaled;
}

std::vector<CurveCanvas::Mark> CorrelationWidget::estimateMarks(const Channel& channel,
                                                                const ChunkAnalysis& record) const
{
    // Lags are spread over the width as the curve is: lag 256 of 1024 on 400 columns gives column
    // 100.
    const auto columnOf = [&](double lag) { return roundToInt(lag * width() / channel.nsdfData.size()); };
    const auto dot = [&](int estimate, const QColor& colour) {
        return Mark{colour,
                    {columnOf(record.periodEstimates[estimate]),
                     rowOfLevel(record.periodEstimatesAmp[estimate], height())}};
    };

    const auto estimateCount = std::ssize(record.periodEstimates);
    // -1, or any other index that names none of the record's estimates, marks nothing.
    const auto isEstimate = [estimateCount](int index) { return index >= 0 && index < estimateCount; };

    // Room for the threshold line, the two dots drawn again in other colours and the line of the
    // octave estimate.
    constexpr int furtherMarks = 4;
    std::vector<Mark> marks;
    marks.reserve(record.periodEstimates.size() + furtherMarks);
    for (int estimate = 0; estimate < estimateCount; ++estimate)
        marks.push_back(dot(estimate, Qt::blue));

    if (const int highest = record.highestCorrelationIndex; isEstimate(highest)) {
        // The threshold is a share of the highest estimate: 0.8 with an intThreshold of 0.9 puts
        // the line at 0.72.
        const double threshold = record.periodEstimatesAmp[highest] * channel.intThreshold;
        marks.push_back(guideLine(rowOfLevel(threshold, height())));
        marks.push_back(dot(highest, Qt::black));
    }
    // Marks are painted in the order of the list, so the red dot covers the black one when the
    // highest estimate was also the chosen one.
    if (isEstimate(record.chosenCorrelationIndex)) {
        marks.push_back(dot(record.chosenCorrelationIndex, Qt::red));
        const int x = columnOf(channel.periodOctaveEstimate(channel.parent->currentChunk()));
        marks.push_back({Qt::green, {x, 0}, QPoint(x, height())});
    }
    return marks;
}
