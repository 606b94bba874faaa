/*
 * Runs the commands that open, export, close and quit, and checks the files, titles and messages
 * they leave behind. A sound is analysed inside openFile(), which still handles events meanwhile.
 * A test that wants to interfere therefore calls duringAnalysis() first, and the openFile() that
 * follows lets the timer fire.
 */
#include "mainwindow/FileDialogs.h"
#include "support/WaveFiles.h"
#include "support/WindowFixture.h"

#include <QProgressBar>
#include <QStatusBar>

namespace {

class FileCommandsTest : public WindowFixture
{
protected:
    /// Runs `action` from the event loop as soon as an analysis shows its progress.
    static void duringAnalysis(const std::function<void()>& action)
    {
        // The interval is zero, so the timer fires as soon as events are handled. Connecting after
        // start() loses nothing, because no events are handled in between.
        auto* timer = new QTimer(mainWindow);
        timer->setSingleShot(true);
        timer->start();
        timer->callOnTimeout([action] {
            // A failure here leaves only the lambda: the action is skipped, but the test itself
            // goes on.
            ASSERT_TRUE(gdata->isAnalysing());
            EXPECT_TRUE(mainWindow->findChild<QProgressBar*>("progress bar")->isVisible());
            action();
        });
    }
};

TEST_F(FileCommandsTest, OpensAndExportsUnderNamesInAnyScript)
{
    const QString name = "Этюд 第1番 ré.wav";
    // Makes about 3073 samples: three chunks of 1024 and a rest too short for a fourth. The
    // exports below therefore have three rows, 1024 / 44100 = 0.02322 seconds apart.
    const QString path = writeSound(name, {silence(3 * 1024.5 / 44100)});
    expectDialog("Open File", chooseFile(name));
    pressKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(mainWindow->windowTitle(), "Pelmora - " + name);
    EXPECT_EQ(gdata->settingValue(setting::openFilesFolder), path);
    EXPECT_FALSE(mainWindow->findChild<QProgressBar*>());

    const auto chunk = [] { return gdata->activeSoundFile()->currentChunk(); };
    pressKey(Qt::Key_Right, Qt::ShiftModifier);
    // Chunks count from 0, so this is the last of the three.
    EXPECT_EQ(chunk(), 2);
    pressKey(Qt::Key_Left);
    EXPECT_EQ(chunk(), 1);

    expectDialog(saveDialogCaption, chooseFile("тишина.m"));
    trigger("Channel", "Export to matlab");
    EXPECT_EQ(readFile("тишина.m").toStdString(),
              "t = [0, 0.02322, 0.0464399];\npitch = [0, 0, 0];\nvolume = [-150, -150, -150];\n");

    // A name without an extension is used as typed, unlike in the dialog for wave files.
    expectDialog(saveDialogCaption, chooseFile("静 か"));
    trigger("Channel", "Export to plain text");
    EXPECT_EQ(readFile("静 か").toStdString(),
              "        Time(secs) Pitch(semi-tones)       Volume(rms)\n"
              "                 0                 0              -150                 \n"
              "           0.02322                 0              -150                 \n"
              "         0.0464399                 0              -150                 \n");
}

TEST_F(FileCommandsTest, AFailedExportIsReportedAndOneWithoutASoundAsksNothing)
{
    // No dialog is announced, since without a sound the command ends before it asks for a name.
    trigger("Channel", "Export to plain text");

    openSound(tone(69, 0.5));
    // Nobody can create files in /proc, not even root, so the export fails whatever rights the
    // tests run with.
    expectDialog(saveDialogCaption, chooseFile("/proc/track.txt"));
    expectDialog("Error",
                 withText(testing::StartsWith("Error exporting to '/proc/track.txt'\n"), clickButton("OK")));
    trigger("Channel", "Export to plain text");
}

TEST_F(FileCommandsTest, ARefusedFileStaysInTheStatusBarWhileTheNextOneOpens)
{
    mainWindow->openFile("missing.wav");
    mainWindow->openFile(writeSound("good.wav", {tone(69, 0.5)}));
    EXPECT_EQ(mainWindow->statusBar()->currentMessage(), "Error opening missing.wav");
    EXPECT_EQ(gdata->soundFiles().size(), 1);
}

TEST_F(FileCommandsTest, AnUnwritableTemporaryFolderLeadsToThePreferences)
{
    // The folder is never created, so no temporary file can be written there.
    changeSetting(setting::tempFilesFolder, pathOf("nowhere"));
    expectDialog("Error",
                 withText(testing::EndsWith("Please select a writable Temp Folder"), clickButton("OK")));
    mainWindow->openFile(writeSound("a.wav", {tone(69, 0.5)}));
    EXPECT_TRUE(mainWindow->findChild<QDialog*>()->inherits("PelmoraSettingsDialog"));
}

TEST_F(FileCommandsTest, OpeningRecordingAndClosingWaitForTheAnalysis)
{
    openSound(tone(60, 0.5));
    duringAnalysis([] {
        // None of these may take effect now: a Close would lower the count checked below, and Open
        // would ask for a file.
        for (const char* command : {"Open", "Record", "Play and Record", "Close", "Close All"})
            trigger("File", command);
    });
    mainWindow->openFile(writeSound("second.wav", {tone(69, 2)}));
    EXPECT_EQ(gdata->soundFiles().size(), 2);

    // The same command works once the analysis is over.
    trigger("File", "Close All");
    EXPECT_TRUE(gdata->soundFiles().empty());
}

TEST_F(FileCommandsTest, AQuitWaitsForTheAnalysisAndSkipsFurtherFiles)
{
    const QString path = writeSound("a.wav", {tone(69, 2)});
    duringAnalysis([] { trigger("File", "Quit"); });
    mainWindow->openFile(path);
    // The quit is already pending, so this call returns without adding a sound.
    mainWindow->openFile(path);
    EXPECT_EQ(gdata->soundFiles().size(), 1);

    // The window goes only when events are handled again, after both calls have returned.
    EXPECT_TRUE(waitUntil([] { return !mainWindow; }));
    EXPECT_TRUE(QDir(tempFolder()).isEmpty());
}

} // namespace
