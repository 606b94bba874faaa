#include "mainwindow/FileDialogs.h"
#include "support/SoundServer.h"
#include "support/WindowFixture.h"

namespace {

/// A base class, so that the server outlives the application.
struct Server
{
    SoundServer server;
};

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
    const QAction& record = item("File", "Record");
    pressKey(Qt::Key_Return);
    // The labels follow the recording.
    ASSERT_TRUE(waitUntil([] { return labelText("notelabel") != "Note:    "; }));
    const double onset = view().currentTime();
    ASSERT_TRUE(waitUntil([onset] { return view().currentTime() > onset + 1; }));
    EXPECT_EQ(record.text(), "Stop");

    pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&record] { return record.text() == "Record"; }));
    const int chunks = gdata->activeSoundFile()->totalChunks();

    expectDialog(saveDialogCaption, chooseFile("first take"));
    pressKey(Qt::Key_S, Qt::ControlModifier);
    pressKey(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(QDir(tempFolder()).isEmpty());

    expectDialog("Open File", chooseFile("first take.wav"));
    pressKey(Qt::Key_O, Qt::ControlModifier);
    const Channel* channel = gdata->activeChannel();
    ASSERT_TRUE(channel);
    const ChannelLock lock(*channel);
    EXPECT_EQ(channel->chunkCount(), chunks);
    EXPECT_NEAR(channel->weightedAveragePitch(channel->parent->chunkAtTime(onset), chunks), pitch, 0.05);
}

} // namespace
