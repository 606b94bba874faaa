/*
 * Analyses synthetic vibrato in memory and checks the geometry that is worked out for drawing a
 * note: its pitch curve, turning points, bands, centre line, envelope and semitone lines. Notes
 * come from a `MemorySound`, and a layout gives the canvas, margins, zoom and offset. Nothing is
 * painted; the tests look at coordinates alone. A semitone is 100 pixels high at the default zoom,
 * and y grows with pitch.
 */
#include "views/vibrato/NoteTrace.h"

#include "support/MemorySound.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// Each analysis replaces the sound, so a note from an earlier call must not be used after the next
// one.
class NoteTraceTest : public testing::Test
{
protected:
    /// Swings 40 cents each way, six times a second.
    NoteRecord& analyseVibrato(double seconds)
    {
        sound = std::make_unique<MemorySound>(settings);
        return sound->analyse(vibratoTone(69, 0.4, 6, seconds)).notes.element(0);
    }

    AnalysisSettings settings;
    std::unique_ptr<MemorySound> sound;
    // The offset is kept free on both sides, which leaves 400 - 2 * 28 = 344 columns for the
    // trace.
    TraceLayout layout{.size = {400, 300}, .noteLabelOffset = 28};
};

TEST(NoteWindowTest, ALongNoteScrollsOnlyBetweenItsEnds)
{
    NoteRecord note;
    note.startChunk = 1000;
    const auto xOf = [&](int chunk, int current) {
        return NoteWindow(note, current, 2, 400, 28).xOfChunk(chunk);
    };

    // 172 chunks of 2 pixels are exactly the 344 columns between the margins, so the note need not
    // scroll even with the player near its end.
    note.endChunk = 1172;
    EXPECT_EQ(xOf(1000, 1171), 28) << "it just fits";

    // 500 chunks need 1000 pixels. At chunk 1085 the note still stands at the left, as 28 + 2 * 85
    // = 198 is short of the middle. From 1087 the current chunk stays at 200. At 1415 the end
    // would move to 200 + 2 * 85 = 370, so it is held at 371.
    note.endChunk = 1500;
    EXPECT_EQ(xOf(1000, 1085), 28);
    EXPECT_EQ(xOf(1087, 1087), 200);
    EXPECT_EQ(xOf(1414, 1414), 200);
    EXPECT_EQ(xOf(1500, 1415), 371);
}

TEST_F(NoteTraceTest, TurningPointsLieOnTheExtremesAndBandsRunBetweenThem)
{
    layout.zoomFactorX = pixelsPerChunk(50);
    const NoteTrace trace = traceNote(analyseVibrato(3), 1.5, layout);
    // One point for each column between the margins, so the point at column x has index x - 28.
    ASSERT_EQ(trace.pitch.size(), 400 - 2 * 28);
    EXPECT_EQ(trace.currentTimeX, 200);
    EXPECT_EQ(trace.analysisWindow.left, 180);
    EXPECT_EQ(trace.analysisWindow.right, 220);

    const QRectF extent = trace.pitch.boundingRect();
    EXPECT_NEAR(extent.center().y(), 150, 1);
    // A swing of 0.4 semitones each way is 80 pixels in all, and the analysis brings it out
    // slightly smaller.
    EXPECT_NEAR(extent.height(), 75, 5);
    EXPECT_NEAR(trace.envelope.boundingRect().height(), extent.height(), 5);
    EXPECT_LT(trace.centreLine.boundingRect().height(), 2);

    // Since y grows with pitch, the highest pitches lie on the bottom edge of the rectangle and
    // the lowest on its top edge.
    for (const auto& [turns, y] : {std::pair(trace.peaks, extent.bottom()), {trace.troughs, extent.top()}}) {
        ASSERT_GE(turns.size(), 2);
        for (const QPointF turn : turns) {
            EXPECT_NEAR(turn.y(), y, 1);
            EXPECT_NEAR(trace.pitch[truncToInt(turn.x()) - 28].y(), y, 1);
        }
    }

    double covered = 0;
    for (const auto& [bands, sign] : {std::pair(trace.risingBands, 1), {trace.fallingBands, -1}}) {
        for (const auto [left, right] : bands) {
            const auto yAt = [&](double x) { return trace.pitch[truncToInt(x) - 28].y(); };
            // The right end of a band is exclusive, so its last column is `right - 1`. The sign
            // turns the check round for falling bands.
            EXPECT_GT(sign * (yAt(right - 1) - yAt(left)), 0);
            covered += right - left;
        }
    }
    // The widths add up to the whole trace, which rules out gaps between bands that do not
    // overlap.
    EXPECT_NEAR(covered, 400 - 2 * 28, 1e-6);
}

TEST_F(NoteTraceTest, TheTraceStartsWithAStraightLineFromTheFirstChunksPitch)
{
    layout.zoomFactorX = pixelsPerChunk(50);
    const NoteRecord& note = analyseVibrato(1);
    const QPolygonF pitch = traceNote(note, 0, layout).pitch;
    const float first = note.channel->chunkData(note.startChunk)->pitch;
    EXPECT_NEAR(pitch[0].y(), 150 + 100 * (first - note.meanPitch()), 0.01);
    // Point 25 lies midway between points 0 and 50, so on a straight line its height is their
    // average.
    EXPECT_NEAR(pitch[25].y(), (pitch[0].y() + pitch[50].y()) / 2, 0.05);
}

TEST_F(NoteTraceTest, WithoutDetailedPitchItRunsThroughTheChunks)
{
    // Has to be set before the note is analysed.
    settings.doingDetailedPitch = false;
    const NoteRecord& note = analyseVibrato(1);
    const NoteTrace trace = traceNote(note, 0.5, layout);
    // There is one point for each chunk here, `endChunk` itself not counted, instead of one for
    // each column.
    EXPECT_EQ(trace.pitch.size(), note.endChunk - note.startChunk);
    EXPECT_NEAR(trace.pitch.boundingRect().height(), 75, 8);
    EXPECT_TRUE(trace.peaks.empty() && trace.fallingBands.empty());
}

TEST_F(NoteTraceTest, TheCentreStaysOnTheNoteFromItsFirstChunkToItsLast)
{
    const auto sung = [](double pitch) { return vibratoTone(pitch, 0.4, 6, 1.5); };
    // With the silence the sound holds two notes five semitones, or 500 pixels, apart. A centre
    // taken from the wrong note would fall far outside the allowed 50 pixels, and the first and
    // last chunks are where that could happen.
    for (const bool withSilence : {false, true}) {
        SCOPED_TRACE(withSilence);
        sound = std::make_unique<MemorySound>(settings);
        const Channel& channel =
            withSilence ? sound->analyse(join({sung(69), silence(0.3), sung(64)})) : sound->analyse(sung(69));
        ASSERT_EQ(channel.notes.size(), withSilence ? 2 : 1);
        for (int index = 0; index < channel.notes.size(); ++index) {
            const NoteRecord& note = channel.notes.element(index);
            // At mid-height a semitone is 100 pixels away, whatever the note.
            for (const int chunk : {note.startChunk, (note.startChunk + note.endChunk) / 2, note.endChunk}) {
                const NoteTrace trace = traceNote(note, sound->timeOfChunk(chunk), layout);
                ASSERT_FALSE(trace.centreLine.empty());
                for (const QPointF point : trace.centreLine + trace.envelope)
                    ASSERT_NEAR(point.y(), 150, 50) << "at x " << point.x() << " of chunk " << chunk;
            }
        }
    }
}

TEST_F(NoteTraceTest, SemitoneLinesSurroundTheMeanPitch)
{
    NoteRecord& note = analyseVibrato(0.5);
    const auto lines = [&](float meanPitch) {
        // Sets the mean directly, so the heights follow by arithmetic: with a mean of 69.3, A4 at
        // 69 lies at 150 + 100 * (69 - 69.3) = 120.
        note.avgPitch = meanPitch;
        std::string text;
        for (const auto& [label, y] : traceNote(note, 0, layout).semitoneLines)
            text += label.toStdString() + "@" + std::to_string(roundToInt(y)) + " ";
        return text;
    };
    EXPECT_EQ(lines(69.3F), "A4@120 A#4@220 G#4@20 ");
    EXPECT_EQ(lines(12), "C0@150 C#0@250 B @50 ");
    // The nearest line moves to 150 + 250 = 400, below the canvas, and is still listed; from there
    // the lines go down in pitch until they reach row 0.
    layout.offsetY = 250;
    EXPECT_EQ(lines(60), "C4@400 B3@300 A#3@200 A3@100 G#3@0 ");
    // With no height between semitones the lines would never leave the canvas, so their number
    // stops at 100.
    layout.zoomFactorY = 0;
    EXPECT_EQ(traceNote(note, 0, layout).semitoneLines.size(), 100);
}

TEST_F(NoteTraceTest, AtAnyZoomAndSizeItHoldsOnlyWhatTheCanvasCanShow)
{
    const NoteRecord& note = analyseVibrato(30);
    // The margins take 56 columns, so widths 0 and 40 leave no trace and 57 leaves a single
    // column.
    for (const int width : {0, 40, 57, 100}) {
        for (const double wheel : {-1.0, 1.0, 12.0, 25.0, 100.0, 1e300}) {
            for (const double time : {-1e7, 0.0, 15.0, 30.0, 1e7}) {
                layout.size.setWidth(width);
                layout.zoomFactorX = pixelsPerChunk(wheel);
                const NoteTrace trace = traceNote(note, time, layout);
                for (const QPointF point : trace.pitch + trace.envelope + trace.centreLine + trace.peaks)
                    ASSERT_TRUE(point.x() >= 28 && point.x() <= width - 28 && std::isfinite(point.y()));
                // The bound depends on the canvas and not on the thirty seconds of the note, even
                // when zoomed far out.
                ASSERT_LE(trace.centreLine.size(), 2 * width);
                ASSERT_EQ(trace.pitch.empty(), width <= 56);
            }
        }
    }
}

} // namespace
