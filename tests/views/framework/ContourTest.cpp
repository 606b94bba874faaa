/*
 * Checks how a channel's analysed chunks become a pitch contour on the screen, and how the
 * reference lines behind it are drawn. Most tests fill a channel with made-up chunks through
 * channelOf(), choose a window with mappingAt(), and look at the points or columns that
 * traceContour() returns. Others count how often cached columns are computed, compare them with
 * fresh ones during a live analysis, or inspect painted pixels.
 */
#include "support/AppFixture.h"
#include "support/MemorySound.h"
#include "support/Pictures.h"
#include "views/framework/DrawWidget.h"
#include "views/framework/NoteLabel.h"

#include <cmath>
#include <limits>

namespace {

class ContourTest : public AppFixture
{
protected:
    /// A red channel of loud, clear chunks; a pitch of 0 makes a silent one.
    Channel& channelOf(const std::vector<float>& pitches)
    {
        // Chunks are appended to the same channel on each call, so a test calls this once.
        Channel& channel = sound_.channel(0);
        channel.colour = Qt::red;
        channel.rmsCeiling = 0;
        for (const float pitch : pitches) {
            ChunkAnalysis record;
            record.pitch = pitch;
            // A sounding chunk lies exactly at the ceiling of 0 dB and so counts as fully loud.
            record.levels[AmpRms] = pitch > 0 ? 0 : floorDb;
            record.levels[AmpCorrelation] = record.levels[AmpNoteScore] = pitch > 0 ? 1 : 0;
            channel.chunkRecords.pushBack(record);
        }
        return channel;
    }

    /// Pitches 60 to 70 on 200 by 100 pixels.
    CanvasMapping mappingAt(double chunksPerPixel, double leftChunk = 0) const
    {
        // At 0.1 semitones a pixel, pitch 65 is 50 pixels above the bottom row 99, which is row
        // 49.
        return {
            leftChunk * sound_.chunkDuration(), chunksPerPixel * sound_.chunkDuration(), 60, 0.1, 200, 100};
    }

    // Without a channel it paints the reference lines alone, on white, so that any other colour
    // comes from the code under test.
    static QImage paint(Channel* channel, const CanvasMapping& m, ContourViewType viewType = ContourPrint)
    {
        QImage picture(m.width, m.height, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        if (channel)
            DrawWidget::drawPitchContour(picture, channel, painter, m.leftTime, 0, m.zoomX, m.viewBottom,
                                         m.zoomY, viewType);
        else
            DrawWidget::drawReferenceLines(picture, painter, m.leftTime, 0, m.zoomX, m.viewBottom, m.zoomY,
                                           viewType);
        painter.end();
        return picture;
    }

    // Its settings come from gdata, which the base class must have set up by the time this member
    // is built.
    MemorySound sound_{gdata->analysisSettings()};
};

TEST_F(ContourTest, ZoomedInJoinsNeighboursWithinASemitone)
{
    Channel& channel = channelOf({69, 69.5, 68.5, 68.6, 0, 68.6});
    // Each chunk is 16 pixels wide and the window starts one chunk early, so chunk 0 is at x = 16.
    const Contour contour = traceContour(channel, mappingAt(1.0 / 16, -1), ContourNormal);

    using testing::FieldsAre;
    const QColor red = Qt::red;
    // The flag tells whether a point is joined to the one before. From 69 to 69.5 it is, but the
    // full semitone from 69.5 to 68.5 is too much, and the silent chunk at x = 80 breaks the line.
    EXPECT_THAT(contour.points, testing::ElementsAre(FieldsAre(QPoint(16, 9), red, false),
                                                     FieldsAre(QPoint(32, 4), red, true),
                                                     FieldsAre(QPoint(48, 14), red, false),
                                                     FieldsAre(QPoint(64, 13), red, true),
                                                     FieldsAre(QPoint(96, 13), red, false)));
    EXPECT_EQ(contour.dotSize, 5);
    EXPECT_EQ(traceContour(channel, mappingAt(1.0 / 8), ContourNormal).dotSize, 0);
}

TEST_F(ContourTest, ZoomedOutLeavesJumpsAndSilenceBlank)
{
    Channel& channel = channelOf({65, 65.5, 65.25, 65, 67, 67, 67, 0, 0, 0, 0, 62, 62, 62});
    // With 2 chunks a pixel and a start 20 chunks early, chunk 0 falls on column 10.
    const Contour contour = traceContour(channel, mappingAt(2, -20), ContourNormal);

    using testing::_;
    using testing::FieldsAre;
    // Column 11 is left out because the pitch jumps from 65 to 67 at its end, and column 13
    // because its second chunk is silent. The closing chunks at 62 are not expected to show
    // either.
    EXPECT_THAT(contour.columns, testing::ElementsAre(FieldsAre(10, 65, 65.5, _), FieldsAre(12, 67, 67, _)));
}

TEST_F(ContourTest, ClarityFadesTowardsTheBackgroundOrThePaper)
{
    Channel& channel = channelOf(std::vector<float>(20, 65));
    const auto colours = [&](ContourViewType viewType) {
        // Half a chunk a pixel yields points and two chunks a pixel yield columns, so each call
        // covers both ways of tracing.
        return std::pair(traceContour(channel, mappingAt(0.5), viewType).points.at(0).colour,
                         traceContour(channel, mappingAt(2), viewType).columns.at(0).colour);
    };
    const std::pair<QColor, QColor> solid(Qt::red, Qt::red);
    EXPECT_EQ(colours(ContourNormal), solid);

    // A louder moment later on fades the columns that are cached by now, too.
    channel.rmsCeiling = -floorDb;
    // With the ceiling at -floorDb, a level of 0 dB lies midway between floor and ceiling, hence
    // the equal blend.
    const QColor faded = blendColors(gdata->backgroundColor(), Qt::red, 0.5);
    EXPECT_EQ(colours(ContourNormal), std::pair(faded, faded));
    // For print, points fade towards white while columns keep the background colour.
    EXPECT_EQ(colours(ContourPrint), std::pair(blendColors(Qt::white, Qt::red, 0.5), faded));

    // In this mode the loudness no longer matters, and the colours are solid again.
    gdata->setPitchContourMode(1);
    EXPECT_EQ(colours(ContourPrint), solid);
}

TEST_F(ContourTest, ColumnsAreComputedOnceForEachZoom)
{
    Channel& channel = channelOf(std::vector<float>(5000, 65));
    ASSERT_EQ(traceContour(channel, mappingAt(4), ContourNormal).columns.size(), 200);
    // The sound has 1250 columns at this zoom, so the limit proves that those outside the window
    // are not computed.
    EXPECT_LE(channel.normalZoomLookup.size(), 200);

    // A planted value that the chunks could not produce shows whether a later call reads the cache
    // or computes the column again.
    channel.normalZoomLookup[10].low = 64.5;
    ASSERT_FALSE(traceContour(channel, mappingAt(25), ContourSummary).columns.empty());
    // Column 10 covers chunks 40 to 43, so a window from chunk 41 begins with it. The summary
    // drawn in between must not have disturbed it.
    EXPECT_EQ(traceContour(channel, mappingAt(4, 41), ContourNormal).columns.at(0).low, 64.5);
    // Even a slightly different zoom makes the cached columns invalid, so the planted value is
    // gone.
    EXPECT_EQ(traceContour(channel, mappingAt(4.01, 41), ContourNormal).columns.at(0).low, 65);
}

TEST_F(ContourTest, CachedColumnsFollowTheAnalysisAsItRevisesItself)
{
    // A note that turns out to be an octave lower than it began, then a slur whose boundary is moved back.
    Samples samples = join({tone(69, 2), silence(0.2), glide([](double t) { return t < 1 ? 57 : 58.5; }, 2)});
    const Samples fundamental = tone(57, 2, {.partials = {0.3}});
    // The lower octave fades in from nothing to full strength over the first two seconds, which
    // gives the analysis a reason to change its mind about chunks already drawn.
    for (size_t i = 0; i < fundamental.size(); ++i)
        samples[i] += fundamental[i] * i / fundamental.size();
    Channel& channel = sound_.channel(0);
    int columnsChecked = 0;
    sound_.analyse(samples, [&](int chunk) {
        // Runs after each analysed chunk, so columns cached earlier are compared with the records
        // as they stand now.
        const ChannelWalk walk(channel, mappingAt(1.5));
        forEachPitchColumn(channel, walk, ContourNormal, [&](int, int column, const ZoomElement& cached) {
            ZoomElement fresh;
            ASSERT_TRUE(computeZoomElement(channel, fresh, column, 1 / walk.pixelsPerChunk()));
            ASSERT_THAT(
                std::tuple(cached.low, cached.high, cached.corr, cached.noteIndex, cached.midChunk),
                testing::FieldsAre(fresh.low, fresh.high, fresh.corr, fresh.noteIndex, fresh.midChunk))
                << "column " << column << " after chunk " << chunk;
            ++columnsChecked;
        });
    });
    // Guards against a pass in which hardly any column was visited.
    EXPECT_GT(columnsChecked, 1000);
}

TEST_F(ContourTest, SteadyColumnsOutlastACreepingZoomAndLeaveNoGaps)
{
    Channel& channel = channelOf(std::vector<float>(8000, 65));
    int fills = 0;
    // A thousand steps widen the window from 20 to nearly 40 chunks a pixel, as in a recording
    // that keeps growing.
    for (int chunks = 4000; chunks < 8000; chunks += 4) {
        ChannelWalk walk(channel, mappingAt(chunks / 200.0));
        // The columns have to be made steady before the walk begins.
        walk.steadyColumns();
        int lastX = -1;
        walk.forEachColumn(
            channel.summaryZoomLookup,
            [&](ZoomElement& element, int, double) {
                ++fills;
                // Marking the element as existing is what lets a later step find it in the cache
                // and skip this function.
                return element.exists = true;
            },
            [&](int x, int, const ZoomElement&) { ASSERT_LE(x - std::exchange(lastX, x), 1); });
        // Steps of at most one pixel, from -1 to about 199, mean that the whole width was covered.
        ASSERT_NEAR(lastX, 199, 1);
    }
    // Without reuse there would be about 200 fills in each of the 1000 steps, or 200,000.
    EXPECT_LT(fills, 2500);
}

TEST_F(ContourTest, ThePainterDrawsAtTheSharedLineWidth)
{
    Channel& channel = channelOf(std::vector<float>(1000, 65));
    DrawWidget::setLineWidth(9);
    // One zoom on either side of a chunk a pixel, since points and columns are drawn differently.
    for (const double chunksPerPixel : {0.25, 3.0}) {
        const QRect line = boundsOfPixels(paint(&channel, mappingAt(chunksPerPixel)), Qt::red);
        EXPECT_EQ(line.width(), 200);
        EXPECT_NEAR(line.height(), 9, 1);
        EXPECT_NEAR(line.center().y(), 49, 1);
    }
}

TEST_F(ContourTest, ReferenceLinesThinOutAndKeepClearOfTheirLabels)
{
    struct Case
    {
        double bottom;
        double pixelsPerSemitone;
        std::vector<int> rows;
    };
    const int labelWidth = noteLabelColumnWidth(QFontMetrics(QFont()));
    // The lowest line is a C in each case. At 20 pixels a semitone each semitone has a line, at 8
    // they are 6 semitones apart, and at 4 a whole octave, which makes 48 pixels both times.
    for (const Case& c : {Case{59, 20, {20, 40, 60, 80}}, Case{59, 8, {44, 92}}, Case{-2.5, 4, {42, 90}}}) {
        const QImage picture = paint(nullptr, {0, 1, c.bottom, 1 / c.pixelsPerSemitone, 200, 100});
        std::vector<int> rows;
        for (int y = 1; y < picture.height(); ++y) {
            // The strip lies to the right of the labels, and a row without a single white pixel
            // there is a line. Row 0 is left out, as note 64 would fall right on it in the first
            // case.
            if (countPixels(picture, Qt::white, {labelWidth + 10, y, 100, 1}) == 0)
                rows.push_back(y);
        }
        EXPECT_EQ(rows, c.rows);
        // The leftmost pixels stay white because the lines start beyond the label column.
        EXPECT_EQ(countPixels(picture, Qt::white, {0, 0, 1, 100}), 100);
        EXPECT_EQ(picture.pixelColor(150, c.rows.back()), Qt::black) << "C";
        EXPECT_GT(countPixels(picture, Qt::black, {0, c.rows.back() - 8, labelWidth, 16}, 100), 10);
    }
}

TEST_F(ContourTest, AnyWindowCanBePainted)
{
    Channel& channel = channelOf(std::vector<float>(300, 65));
    // Every pairing of these values is tried, as a window's edges and as its zooms.
    const std::array extremes = {0.0,
                                 -1.0,
                                 1e-300,
                                 0.01,
                                 1e300,
                                 -1e300,
                                 std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
    for (const double edge : extremes) {
        for (const double zoom : extremes) {
            const CanvasMapping mapping{edge, zoom, edge, zoom, 40, 30};
            // The bound follows the width of 40 pixels with a margin of 3, not the 300 chunks.
            EXPECT_LE(traceContour(channel, mapping, ContourNormal).points.size(), 43);
            // Nothing is compared here: painting just has to come to an end without a crash.
            paint(&channel, mapping);
            paint(nullptr, mapping, ContourNormal);
        }
    }
}

} // namespace
