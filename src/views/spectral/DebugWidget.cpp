/*
 * Lists the analysis of the current chunk as lines of text and paints them from the top down. The
 * overloads of line format one name and value each, debugLines gathers them from the record, and
 * activeLines calls it under the channel's lock. The widget only paints the finished strings, so
 * it needs no lock while drawing.
 */
#include "views/spectral/DebugWidget.h"

#include "views/framework/ActiveChannel.h"

namespace {

QString line(const char* name, int value)
{
    return QString::asprintf("%s = %d", name, value);
}

// A float argument is promoted to double and so comes here, not to the int overload.
QString line(const char* name, double value)
{
    return QString::asprintf("%s = %f", name, value);
}

QString line(const char* name, const char* value)
{
    return QString::asprintf("%s = %s", name, value);
}

QStringList activeLines()
{
    // The lock lasts until the list is built, and the strings in it are copies that outlive it.
    const ActiveChannel channel;
    return channel ? debugLines(*channel) : QStringList();
}

} // namespace

QStringList debugLines(const Channel& channel)
{
    const int chunk = channel.parent->currentChunk();
    const ChunkAnalysis* record = channel.chunkData(chunk);
    // With no record the list is empty, and the widget paints no text.
    if (!record)
        return {};
    // The list has 30 entries, the same as debugLineCount, from which sizeHint works out the
    // height. A line added or removed here needs that number changed too.
    return {
        line("Chunk", chunk),
        line("period", record->period),
        line("fundamentalFreq", record->fundamentalFreq),
        line("pitch", record->pitch),
        line("pitchSum", record->pitchSum),
        line("pitch2Sum", record->pitch2Sum),
        line("_freqCentroid", record->_freqCentroid),
        line("shortTermMean", record->shortTermMean),
        line("shortTermDeviation", record->shortTermDeviation),
        line("longTermMean", record->longTermMean),
        line("longTermDeviation", record->longTermDeviation),
        line("highestCorrelationIndex", record->highestCorrelationIndex),
        line("chosenCorrelationIndex", record->chosenCorrelationIndex),
        line("periodOctaveEstimate", channel.periodOctaveEstimate(chunk)),
        line("noteIndex", record->noteIndex),
        line("done", record->done ? "true" : "false"),
        line("reason", record->reason),
        line("notePlaying", record->notePlaying),
        line("spread", record->spread),
        line("spread2", record->spread2),
        line("logrms", record->levels[AmpRms]),
        line("normalised_logrms", dbToUnit(record->levels[AmpRms])),
        line("detailedPeriod.size()", channel.detailedPeriod.size()),
        line("vibratoPitch", record->vibratoPitch),
        line("vibratoWidth", record->vibratoWidth),
        line("vibratoSpeed", record->vibratoSpeed),
        line("vibratoPhase", record->vibratoPhase),
        line("vibratoError", record->vibratoError),
        line("vibratoWidthAdjust", record->vibratoWidthAdjust),
        line("periodRatio", record->periodRatio),
    };
}

QSize DebugWidget::sizeHint() const
{
    constexpr QSize usual(250, 500);
    // With a font height of 20 and a descent of 4 the hint grows to 30 * 20 + 4 = 604 rows; at 15
    // and 3 the lines need 453, and the usual 500 stands.
    return usual.expandedTo({0, debugLineCount * fontMetrics().height() + fontMetrics().descent()});
}

void DebugWidget::paintEvent(QPaintEvent* /*event*/)
{
    const QStringList lines = activeLines();

    beginDrawing();
    painter.setPen(Qt::black);
    // Text is placed by its baseline, so the first line goes one line height down. What hangs
    // below the last baseline is the descent that sizeHint adds.
    const int lineHeight = painter.fontMetrics().height();
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(0, (i + 1) * lineHeight, lines[i]);
    endDrawing();
}
