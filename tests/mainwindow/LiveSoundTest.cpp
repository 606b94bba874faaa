/*
 * Records and plays through the platform's sound system, with a SoundServer supplying a synthetic
 * tone as the input. Keys start and stop the runs, and the tests poll the View, the labels and the
 * menu texts, which follow a run with some delay.
 */
#include "mainwindow/FileDialogs.h"
#include "support/SoundServer.h"
#include "support/WindowFixture.h"

namespace {

/// A base class, so that the server outlives the application.
struct Server
{
    SoundServer server;
};

// Server has to stay first in the list of bases, as that order decides what is built first and
// destroyed last.
class LiveSoundTest : protected Server, public WindowFixture
{
protected:
    LiveSoundTest()
        : WindowFixture(platformSoundSystem())
    {}
};

TEST_F(LiveSoundTest, ARecordingFromTheMicrophoneIsSavedAndOpensAgain)
{
    constexpr double pitch = 64;
    server.feed(toPcm({tone(pitch, 60)}));
    // The reference is fetched before the run, because the text by which the action is found
    // changes to "Stop".
    const QAction& record = item("File", "Record");
    pressKey(Qt::Key_Return);
    // The labels follow the recording.
    ASSERT_TRUE(waitUntil([] { return labelText("notelabel") != "Note:    "; }));
    // By now a note has been recognised. Another second is recorded from here, so the average at
    // the end has enough chunks to work on.
    const double onset = view().currentTime();
    ASSERT_TRUE(waitUntil([onset] { return view().currentTime() > onset + 1; }));
    EXPECT_EQ(record.text(), "Stop");

    pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&record] { return record.text() == "Record"; }));
    // Counted before the file is saved and closed, to be compared with the file that is opened
    // again.
    const int chunks = gdata->activeSoundFile()->totalChunks();

    expectDialog(saveDialogCaption, chooseFile("first take"));
    pressKey(Qt::Key_S, Qt::ControlModifier);
    // The recording has just been saved, so closing it asks nothing and leaves no temporary file.
    pressKey(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(QDir(tempFolder()).isEmpty());

    expectDialog("Open File", chooseFile("first take.wav"));
    pressKey(Qt::Key_O, Qt::ControlModifier);
    const Channel* channel = gdata->activeChannel();
    ASSERT_TRUE(channel);
    const ChannelLock lock(*channel);
    EXPECT_EQ(channel->chunkCount(), chunks);
    // Averaging from the onset leaves out the chunks recorded before the first note was shown.
    EXPECT_NEAR(channel->weightedAveragePitch(channel->parent->chunkAtTime(onset), chunks), pitch, 0.05);
}

TEST_F(LiveSoundTest, WhenARunEndsTheViewsShowTheChunkWhereItLeftTheSound)
{
    using namespace std::chrono_literals;
    server.feed(toPcm({tone(64, 60)}));
    const QAction& play = item("File", "Play");
    // Starts a run and waits until its time lies between the limits. The upper limit matters when
    // the View still shows a later time from the run before: playback has to be seen between 0.3
    // and 0.6 after a recording that went beyond 1.
    const auto run = [&play](double from, double to, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        pressKey(key, modifiers);
        return waitUntil([&] {
            const double time = view().currentTime();
            return play.text() == "Stop" && time > from && time < to;
        });
    };

    // The debug view and the spectral views repaint when the View changes, and then read the current chunk.
    int refreshedChunk = -1;
    // Declared after refreshedChunk and so destroyed before it, which ends the connection while
    // the lambda's reference is still valid.
    const QObject connection;
    QObject::connect(&view(), &View::viewChanged, &connection, [&refreshedChunk] {
        if (const SoundFile* sound = gdata->activeSoundFile())
            refreshedChunk = sound->currentChunk();
    });
    const auto expectViewsOnCurrentChunk = [&](const char* ending) {
        SCOPED_TRACE(ending);
        ASSERT_TRUE(waitUntil([&play] { return play.text() == "Play"; }));
        const SoundFile& sound = *gdata->activeSoundFile();
        const int chunk = sound.currentChunk();
        // The menu text can change before the views do, so they get a short wait of their own.
        const auto caughtUp = [&] {
            return refreshedChunk == chunk && labelText("chunklabel") == QString("Chunk: %1").arg(chunk);
        };
        EXPECT_TRUE(waitUntil(caughtUp, 2s)) << "the views show chunk " << refreshedChunk << " of " << chunk;
        // The View has to rest exactly on the time of the chunk, not somewhere within it.
        EXPECT_EQ(view().currentTime(), sound.timeOfChunk(chunk));
    };

    ASSERT_TRUE(run(1, 2, Qt::Key_Return));
    pressKey(Qt::Key_Return);
    expectViewsOnCurrentChunk("recording stopped");

    ASSERT_TRUE(run(1, 2, Qt::Key_Return, Qt::ShiftModifier));
    pressKey(Qt::Key_Return);
    expectViewsOnCurrentChunk("play and record stopped");

    ASSERT_TRUE(run(0.3, 0.6, Qt::Key_Space));
    pressKey(Qt::Key_Space);
    expectViewsOnCurrentChunk("playback stopped");

    // No key stops this run. The sound is only a second or two long, so playback soon reaches its
    // end by itself.
    ASSERT_TRUE(run(0.3, 2, Qt::Key_Space));
    expectViewsOnCurrentChunk("playback run out");
}

} // namespace
