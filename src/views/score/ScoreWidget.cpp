/*
 * Keeps the options of the score and turns a click into a jump to the note under it. The setters
 * clamp or translate what the controls send before they store it. For a click, noteStartAt walks
 * the segments that ScoreRowIterator yields for the present size and options.
 */
#include "views/score/ScoreWidget.h"

#include "analysis/MusicTables.h"
#include "app/GData.h"
#include "views/framework/ActiveChannel.h"

#include <QMouseEvent>

ScoreWidget::ScoreWidget(QWidget* parent)
    : DrawWidget(parent)
    , accidentalWidth_(QFontMetrics(font_).horizontalAdvance('#'))
{}

void ScoreWidget::setScaleX(double x)
{
    options_.scaleX = bounded(x, ScoreOptions::minScale, ScoreOptions::maxScaleX);
}

void ScoreWidget::setScaleY(double y)
{
    options_.scaleY = bounded(y, ScoreOptions::minScale, ScoreOptions::maxScaleY);
    // The height of a row follows scaleY, so the layout has to ask for the size again; scaleX does
    // not affect it.
    updateGeometry();
}

void ScoreWidget::setClefMode(int mode)
{
    options_.bothClefs = mode == 0;
    updateGeometry();
}

void ScoreWidget::setTransposeLevel(int index)
{
    // One place before asPlayedIndex gives +12 semitones, and one place after it gives -12.
    options_.transposeLevel = (asPlayedIndex - index) * semitonesPerOctave;
}

void ScoreWidget::mousePressEvent(QMouseEvent* event)
{
    const std::optional<double> start = noteStartAt(event->pos());
    if (!start)
        return;
    gdata->updateActiveChunkTime(*start);
    if (gdata->soundState() == RunStopped)
        gdata->playSound(gdata->activeSoundFile());
}

std::optional<double> ScoreWidget::noteStartAt(QPoint point) const
{
    // Stays in scope to the end, because startOfLatestNote needs the channel's lock held by its
    // caller.
    const ActiveChannel channel;
    if (!channel)
        return std::nullopt;

    // Two rows share the pixels on their border, and there the lower one has the last word.
    std::optional<double> chosen;
    ScoreRowIterator rows(options_, size(), scoreTimes(channel.get()));
    while (const auto segment = rows.next()) {
        // A QRect built from two corners includes both. With rows of 160 pixels the first covers
        // 15 to 175 and the second starts at 175.
        const QRect area(QPoint(truncToInt(segment->x), rows.topOf(*segment)),
                         QPoint(truncToInt(segment->x + segment->width()), rows.bottomOf(*segment)));
        if (!area.contains(point))
            continue;
        if (const auto start = startOfLatestNote(*channel, segment->timeAtX(point.x())))
            chosen = start;
    }
    return chosen;
}
