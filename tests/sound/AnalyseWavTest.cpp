/*
 * Runs the command-line analyser as a separate process on a generated sound and checks its exit
 * codes, the files it leaves and the note it finds.
 */
#include "sound/SoundFixture.h"

#include <QDir>
#include <QProcess>

using testing::ElementsAre;

namespace {

class AnalyseWavTest : public SoundFixture
{
protected:
    int run(const QStringList& arguments)
    {
        QProcess tool;
        tool.setWorkingDirectory(pathOf(""));
        tool.start(ANALYSE_WAV, arguments);
        // A tool that does not start or that crashes gives -1, which none of the expected exit
        // codes equals.
        return tool.waitForFinished(-1) && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }
};

TEST_F(AnalyseWavTest, WritesTheTrackAndTheNotesOrFails)
{
    writeWave(pathOf("a.wav"), {join({silence(0.5), tone(64, 1), silence(0.5)})});
    writeFile(pathOf("b.wav"), "RIFF");
    EXPECT_EQ(run({"b.wav", "none.txt"}), 1);
    ASSERT_EQ(run({"a.wav", "track.txt", "notes.txt"}), 0);
    EXPECT_THAT(QDir(pathOf("")).entryList(QDir::Files),
                ElementsAre("a.wav", "b.wav", "notes.txt", "track.txt"));
    // One line beyond those for the chunks: 2 s at 44100 Hz are 88200 frames, or 86 whole steps of
    // 1024.
    EXPECT_EQ(readFile(pathOf("track.txt")).count('\n'), 1 + 86);

    const QList<QByteArray> note = readFile(pathOf("notes.txt")).simplified().split(' ');
    ASSERT_EQ(note.size(), 3);
    EXPECT_NEAR(note[0].toDouble(), 0.5, 0.06);
    EXPECT_NEAR(note[1].toDouble(), 1.5, 0.06);
    EXPECT_NEAR(note[2].toDouble(), 64, 0.05);
}

} // namespace
