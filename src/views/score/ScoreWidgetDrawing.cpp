/*
 * Paints the score: the staves, the notes, a page label and a line at the current time. A paint
 * takes one segment after another from the row iterator, copies the notes that start in it while
 * the channel is locked, and draws them once the lock is gone. For a note, drawNote works out its
 * place on the staff and hands pixel positions to the helpers for the sign, the ledger lines, the
 * head and the stem. They all share one painter, and a pen set by one step stays for the next, so
 * the order of the calls matters.
 */
#include "app/GData.h"
#include "views/framework/ActiveChannel.h"
#include "views/score/ScoreWidget.h"

#include <QPixmapCache>

namespace {

// In pixels.
constexpr int notePenWidth = 2;
constexpr int accidentalGap = 2;
constexpr int labelRise = 4;

/// In percent of a block's half width and half height.
constexpr double blockRoundness = 3;

// In staff spaces. A head is one space wide and high.
constexpr double stemLength = 3;
constexpr double tailWidth = 0.75;
// Both the step from one tail to the next and the height that each tail falls, so a tail ends
// level with the root of the one after it.
constexpr double tailSpacing = 0.5;
constexpr double ledgerOverhang = 0.5;

// The channel is locked for each look-up, and never while painting.

std::optional<ScoreTimes> activeTimes()
{
    // The temporary lasts to the end of the statement, so the lock covers the whole of scoreTimes.
    return scoreTimes(ActiveChannel().get());
}

std::vector<PlayedNote> activeNotesIn(const ScoreSegment& segment)
{
    // This has a name so that the lock lasts until the notes have been copied into the vector.
    const ActiveChannel channel;
    return channel ? notesStartingIn(*channel, segment.startTime, segment.endTime)
                   : std::vector<PlayedNote>();
}

QPen notePen(double opacity)
{
    QColor colour = Qt::black;
    colour.setAlphaF(bounded(opacity, 0.0, 1.0));
    return {colour, notePenWidth};
}

/// A head `side` pixels across, with a margin of the pen's width. Its smooth outline is the slowest part of a
/// note to draw, so the pictures are kept.
QPixmap headPicture(int side, bool hollow, const QPen& pen, double pixelRatio)
{
    // The colour goes in with its alpha, so heads of different opacity get pictures of their own.
    const QString key = QString::asprintf("head %d %d %x %g", side, hollow, pen.color().rgba(), pixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    // The picture is sized in device pixels, while the painter below works in logical ones: a side
    // of 8 at a ratio of 1.5 gives (8 + 2 * 2) * 1.5 = 18.
    const int extent = ceilToInt((side + 2 * notePenWidth) * pixelRatio);
    picture = QPixmap(extent, extent);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, GData::scoreAntialiasing());
    painter.setPen(pen);
    painter.setBrush(hollow ? QBrush() : pen.brush());
    painter.drawEllipse(notePenWidth, notePenWidth, side, side);
    // The painter must let go of the picture before it is copied into the cache.
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

void ScoreWidget::paintEvent(QPaintEvent* /*event*/)
{
    const std::optional<ScoreTimes> times = activeTimes();
    ScoreRowIterator rows(options_, size(), times);

    beginDrawing();
    painter.setFont(font_);
    // This fills the blocks that drawNote paints when heads are off; no later step of the paint
    // changes it.
    painter.setBrush(Qt::black);
    if (times)
        drawPageLabel(rows);
    while (const auto segment = rows.next()) {
        drawScoreSegment(*segment, activeNotesIn(*segment));
        if (times)
            drawTimeLine(rows, *segment, times->currentTime);
    }
    endDrawing();
}

void ScoreWidget::drawPageLabel(const ScoreRowIterator& rows)
{
    painter.setPen(Qt::black);
    // The iterator counts pages from 0, so its page 0 is shown as 1.
    painter.drawText(accidentalWidth_, height() - labelRise,
                     QString::asprintf("Page %d of %d", rows.currentPage() + 1, rows.pageCount()));
}

void ScoreWidget::drawTimeLine(const ScoreRowIterator& rows, const ScoreSegment& segment, double time)
{
    // Both ends count as inside, so a time that falls exactly on the end of a segment still gets
    // its line.
    if (time < segment.startTime || time > segment.endTime)
        return;
    const int x = roundToInt(segment.xOfTime(time));
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(x, rows.topOf(segment), x, rows.bottomOf(segment));
}

void ScoreWidget::drawScoreSegment(const ScoreSegment& segment, std::span<const PlayedNote> notes)
{
    drawStaff(roundToInt(segment.x), segment.y, roundToInt(segment.width()));
    // This has to follow drawStaff, which leaves a blue pen behind; the first note's sign may be
    // written before drawNote sets a pen.
    painter.setPen(notePen(1));
    for (const PlayedNote& note : notes)
        drawNote(roundToInt(segment.xOfTime(note.startTime)), segment.y, note);
}

void ScoreWidget::drawStaff(int x, int y, int width)
{
    const auto rowOf = [&](int line) { return y - options_.spaces(line); };
    const int lowestLine = options_.bothClefs ? -linesPerStaff : 1;

    painter.setPen(Qt::blue);
    painter.drawLine(x, rowOf(linesPerStaff), x, rowOf(lowestLine));
    for (int line = lowestLine; line <= linesPerStaff; ++line) {
        if (line != 0)
            painter.drawLine(x, rowOf(line), x + width, rowOf(line));
    }
}

void ScoreWidget::drawNote(int x, int y, const PlayedNote& note)
{
    const std::optional<WrittenNote> written = writeNote(note.pitch, note.length, options_);
    if (!written)
        return;

    // A position counts half spaces, since notes sit on lines and between them: position 3 is 1.5
    // spaces above middle C.
    const int middle = y - options_.spaces(written->position / 2.0);
    if (written->accidental)
        drawAccidental(x, middle, written->accidental);
    drawLedgerLines(x, y, written->position);

    // Set only now because drawLedgerLines leaves a black pen. The head and the stem, or the
    // block, are drawn with it.
    painter.setPen(notePen(options_.opaqueNotes ? 1 : note.loudness));
    if (options_.showNotes) {
        drawNoteHead(x, middle, written->shape.hollow);
        drawStem(x, middle, written->shape);
    } else {
        // The block is one space high about the note's middle, and its width follows the time
        // scale: a length of 0.5 at a scaleX of 40 gives 20 - 1 = 19 pixels.
        const QRect block(x, middle - options_.spaces(0.5), roundToInt(note.length * options_.scaleX) - 1,
                          options_.spaces(1));
        painter.drawRoundedRect(block, blockRoundness, blockRoundness, Qt::RelativeSize);
    }
}

void ScoreWidget::drawLedgerLines(int x, int y, int position)
{
    painter.setPen(Qt::black);
    for (const int line : ledgerLines(position, options_.bothClefs)) {
        // The head covers one space from x, so with the overhang on both sides the line is two
        // spaces long.
        const int row = y - options_.spaces(line);
        painter.drawLine(x - options_.spaces(ledgerOverhang), row, x + options_.spaces(1 + ledgerOverhang),
                         row);
    }
}

// Before a head the sign is written with the pen in hand, which is that of the note before.
void ScoreWidget::drawAccidental(int x, int y, const char* sign)
{
    if (!options_.showNotes)
        painter.setPen(Qt::red);
    const int gap = options_.showNotes ? accidentalGap : 0;
    // Text is placed by its baseline, so it goes half the font size below the note's middle to
    // bring the sign level with it.
    painter.drawText(x - gap - accidentalWidth_, y + fontSize / 2, sign);
}

void ScoreWidget::drawNoteHead(int x, int y, bool hollow)
{
    // The picture has a margin of the pen's width on every side; moving it back by that much puts
    // the head's own left edge at x and its middle at y.
    painter.drawPixmap(x - notePenWidth, y - options_.spaces(0.5) - notePenWidth,
                       headPicture(options_.spaces(1), hollow, painter.pen(), devicePixelRatioF()));
}

void ScoreWidget::drawStem(int x, int y, const NoteShape& shape)
{
    if (shape.stem == Stem::None)
        return;

    const bool up = shape.stem == Stem::Up;
    // A stem that goes up stands at the head's right edge, one that goes down at its left.
    // Distances in rowAt are measured from the head's middle towards the tip, whichever way that
    // is.
    const int stemX = up ? x + options_.spaces(1) : x;
    const auto rowAt = [&](double distance) { return y + options_.spaces(up ? -distance : distance); };

    painter.drawLine(stemX, rowAt(stemLength), stemX, y);
    for (int tail = 0; tail < shape.tailCount; ++tail) {
        // The first tail runs from 3 spaces to 2.5, the second from 2.5 to 2: each starts nearer
        // the head and slants back towards it.
        const double root = stemLength - tail * tailSpacing;
        painter.drawLine(stemX, rowAt(root), stemX + options_.spaces(tailWidth), rowAt(root - tailSpacing));
    }
}
