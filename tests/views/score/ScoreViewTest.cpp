/*
 * Drives the score window through its boxes, wheels and mouse, and judges it by the pixels of its
 * canvas and by the player's time. The fixture opens a known scale in a window of fixed size, so a
 * time maps to a column and a staff position to a row. The tests change one option after another
 * on the same window, so the order of their steps matters.
 */
#include "views/score/ScoreView.h"

#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/score/ScoreWidget.h"

#include <QComboBox>
#include <qwt_wheel.h>

namespace {

/// Crotchets on E3, middle C, F sharp and D5, one each second from 1 s on.
constexpr std::array scalePitches = {52, 60, 66, 74};

class ScoreViewTest : public AppFixture
{
protected:
    // One second of silence comes first, and each tone fills its second with 0.4 s of sound and
    // 0.6 s of rest, so note n, counted from zero, starts at n + 1 seconds. Opaque notes give
    // heads of pure black, which `headPositions` looks for.
    ScoreViewTest()
    {
        Samples samples = silence(1);
        for (const int pitch : scalePitches)
            samples = join({samples, tone(pitch, 0.4), silence(0.6)});
        openSound(samples);
        showAt(window, {800, 240});
        choose("opaqueModeComboBox", "Opaque notes");
    }

    // Qt sends `activated` for a user's choice and not when code sets the index, so the signal is
    // emitted by hand. The choice must also lead to a repaint.
    void choose(const char* boxName, const char* item)
    {
        auto* box = window.findChild<QComboBox*>(boxName);
        ASSERT_GE(box->findText(item), 0) << item;
        EXPECT_TRUE(repaintsAfter(canvas, [&] { emit box->activated(box->findText(item)); }));
    }

    // At the default zoom a second is 40 pixels wide after a margin of 15, so 4 s lies in column
    // 175.
    [[nodiscard]] static int columnOf(double time) { return roundToInt(15 + 40 * time); }

    /// The staff position of each note's head, read from the picture; `hidden` where there is none.
    [[nodiscard]] std::vector<int> headPositions(int middleCRow) const
    {
        const QImage picture = grabPicture(canvas);
        std::vector<int> positions(scalePitches.size(), hidden);
        for (int note = 0; note < std::ssize(positions); ++note) {
            for (int position = -16; position <= 16; ++position) {
                // A staff step is 5 rows. With middle C on row 95, D5 at position 8 is centred on
                // row 55, and its core covers rows 52 to 57. The whole core must be black, so a
                // thin line through it does not pass for a head.
                const QRect core(columnOf(note + 1) + 3, middleCRow - 5 * position - 3, 3, 6);
                if (countPixels(picture, Qt::black, core) == core.width() * core.height())
                    positions[note] = position;
            }
        }
        return positions;
    }

    // Lies outside the searched range of -16 to 16, so it cannot be mistaken for a position.
    static constexpr int hidden = 99;
    ScoreView window{ViewScore};
    ScoreWidget& canvas = *window.findChild<ScoreWidget*>();
};

TEST_F(ScoreViewTest, WritesAScaleOnTheRightLines)
{
    using testing::ElementsAre;
    EXPECT_THAT(headPositions(95), ElementsAre(-5, 0, 3, 8));

    // Looks in the ten columns ahead of a head, where an accidental stands: note 2 is the F sharp,
    // note 3 the plain D5.
    const auto inkBefore = [this](int note) {
        return countPixels(grabPicture(canvas), Qt::black, QRect(columnOf(note + 1) - 18, 20, 10, 150), 90);
    };
    EXPECT_GT(inkBefore(2), 0);
    EXPECT_EQ(inkBefore(3), 0);

    choose("sharpsModeComboBox", "Flats");
    EXPECT_THAT(headPositions(95), ElementsAre(-5, 0, 4, 8));
    // An octave adds seven steps. D5 becomes pitch 86, above the limit of 84, and stays hidden
    // until all notes are asked for.
    choose("transposeComboBox", "Up 1 octave");
    EXPECT_THAT(headPositions(95), ElementsAre(2, 7, 11, hidden));
    choose("showAllModeComboBox", "Show all notes");
    EXPECT_THAT(headPositions(95), ElementsAre(2, 7, 11, 15));

    choose("showAllModeComboBox", "Hide extream notes");
    choose("transposeComboBox", "As played");
    // The treble clef alone moves middle C from row 95 to 85 and drops E3, which lies below its
    // range.
    choose("clefModeComboBox", "Treble clef");
    EXPECT_THAT(headPositions(85), ElementsAre(hidden, 0, 4, 8));
}

TEST_F(ScoreViewTest, BlocksAreAsLongAsTheNotesAndHeadsAsFaintAsTheyAreQuiet)
{
    // D5 sounds from 4 to 4.4 s, columns 175 to 191; these columns, 163 to 202, leave room on both
    // sides to find its ends.
    const QRect roundD5(columnOf(3.7), 52, 40, 2);
    choose("opaqueModeComboBox", "See-through notes");
    EXPECT_EQ(countPixels(grabPicture(canvas), Qt::black, QRect(columnOf(4) + 3, 53, 3, 2)), 0);

    choose("notesModeComboBox", "MIDI blocks");
    const QImage picture = grabPicture(canvas);
    const QRect block = boundsOfPixels(picture, Qt::black, roundD5);
    EXPECT_NEAR(block.left(), columnOf(4), 2);
    EXPECT_NEAR(block.right(), columnOf(4.4), 3);
    EXPECT_GT(countPixels(picture, Qt::red, {}, 60), 0);
}

TEST_F(ScoreViewTest, TheTimeLineFollowsTheSoundAndTheZoom)
{
    const auto lineColumn = [this] {
        // Row 16 lies above the staves and the notes of this scale, so black there belongs to the
        // time line.
        return boundsOfPixels(grabPicture(canvas), Qt::black, QRect(0, 16, canvas.width(), 1)).left();
    };
    for (const double time : {1.5, 2.5})
        EXPECT_TRUE(repaintsAfter(canvas, [time] { gdata->updateActiveChunkTime(time); }));
    EXPECT_NEAR(lineColumn(), columnOf(2.5), 1);

    for (QwtWheel* wheel : window.findChildren<QwtWheel*>())
        wheel->setValue(wheel->orientation() == Qt::Horizontal ? 80 : 5);
    // The wheel doubles the scale from 40 to 80 pixels a second, so 2.5 s now lies where 5 s did:
    // 15 + 80 * 2.5 = 215.
    EXPECT_NEAR(lineColumn(), columnOf(5), 1);
    EXPECT_EQ(canvas.options().scaleY, 5);
}

TEST_F(ScoreViewTest, AClickPlaysFromTheStartOfTheNote)
{
    // Before the first note, after the last, and above the row of staves. These come first, while
    // the time is still 0, which shows that nothing was started.
    for (const QPoint miss : {QPoint(columnOf(0.5), 95), QPoint(columnOf(9), 95), QPoint(columnOf(2.2), 5)}) {
        pressMouse(canvas, miss);
        EXPECT_FALSE(gdata->isSoundRunning());
        EXPECT_EQ(view().currentTime(), 0);
    }
    // On a note, and in the rest after one.
    for (const double time : {2.2, 1.8}) {
        // Row 30 is far from the heads of both notes, so the column alone picks the note.
        pressMouse(canvas, {columnOf(time), 30});
        EXPECT_NEAR(view().currentTime(), std::floor(time), 0.05);
        EXPECT_TRUE(waitUntil([&] { return view().currentTime() > time; }));
        gdata->stop();
    }
}

TEST_F(ScoreViewTest, ASegmentGetsTheNotesThatStartInItOrOnItsEnds)
{
    const Channel& channel = *gdata->activeChannel();
    // Held for as long as the channel's notes are read.
    const ChannelLock lock(channel);
    const std::vector<PlayedNote> all = notesStartingIn(channel, 0, 10);
    ASSERT_EQ(all.size(), scalePitches.size());

    using testing::Field;
    // Both bounds are exact start times, and both notes are returned.
    EXPECT_THAT(notesStartingIn(channel, all[1].startTime, all[2].startTime),
                ElementsAre(Field(&PlayedNote::pitch, 60), Field(&PlayedNote::pitch, 66)));
    // D5 still sounds at 4.2 s but started at 4 s, so it does not belong here.
    EXPECT_THAT(notesStartingIn(channel, 4.2, 10), testing::IsEmpty());
}

TEST_F(ScoreViewTest, AtItsSmallestTheWindowStillHoldsARowOfStaves)
{
    // From the top line of the treble staff to the bottom line of the lowest staff.
    const auto stavesAtSmallest = [this] {
        // The layout holds the window at its minimum size, and the events must run before the
        // canvas has its final size.
        window.resize(1, 1);
        QApplication::processEvents();
        const QRect staves = boundsOfPixels(grabPicture(canvas), Qt::blue);
        return std::pair(staves.top(), staves.bottom());
    };
    EXPECT_EQ(stavesAtSmallest(), std::pair(45, 145));
    choose("clefModeComboBox", "Treble clef");
    EXPECT_EQ(stavesAtSmallest(), std::pair(35, 75));

    // A staff step grows from 5 to 10 rows, so the eight steps of the treble staff span 80 rows,
    // 55 to 135.
    findControl<QwtWheel>(window, "Zoom vertically").setValue(20);
    EXPECT_EQ(stavesAtSmallest(), std::pair(55, 135));
}

TEST_F(ScoreViewTest, PaintsAtAnyZoomAndSizeAndKeepsItsStavesWithoutASound)
{
    ScoreWidget loose;
    for (const double scale : {0.0, 1e9, std::nan("")}) {
        loose.setScaleX(scale);
        loose.setScaleY(scale);
        for (const QSize size : {QSize(1, 1), QSize(31, 900), QSize(900, 900)}) {
            loose.resize(size);
            EXPECT_EQ(grabPicture(loose).size(), size);
        }
    }

    // With the file closed, a click where a note was must do no harm, and the staves remain
    // without notes or time line.
    gdata->closeActiveFile();
    pressMouse(canvas, {columnOf(2.2), 95});
    const QImage picture = grabPicture(canvas);
    EXPECT_EQ(boundsOfPixels(picture, Qt::blue), QRect(QPoint(15, 45), QPoint(canvas.width() - 15, 145)));
    EXPECT_EQ(countPixels(picture, Qt::black), 0);
}

} // namespace
