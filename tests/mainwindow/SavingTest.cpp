/*
 * Checks what becomes of a recording when it is saved, closed or cut short, or when the program
 * quits. Scripted devices supply the input, and record() makes an unsaved recording and returns
 * its bytes, which the tests compare with the file that is left at the end. Dialogs are announced
 * in the order in which they will appear, before the command that opens them.
 */
#include "mainwindow/FileDialogs.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingFixture.h"
#include "support/WindowFixture.h"

#include <optional>
#include <thread>

namespace {

// The name holds because record() sets the file number back to 1 each time.
constexpr const char* saveQuestion = "Save changes to file 'Untitled01.wav' ?";

// ScriptedDevices has to be the first base: the window receives the devices in its constructor and
// must be gone before they are.
class SavingTest : protected ScriptedDevices, public WindowFixture
{
protected:
    SavingTest()
        : WindowFixture(devices)
    {
        devices.input = toBytes(uniquePcm(44100));
        // When the input is used up, the recording keeps running until a key stops it. Tests that
        // need a lost device choose another ending.
        devices.inputEnding = ScriptedSoundSystem::Ending::Stall;
    }

    /// Makes an unsaved recording, always under the same name, and returns the contents of its file.
    QByteArray record()
    {
        // Removing the old file and resetting the number gives the same name again, even if an
        // earlier case left its recording behind.
        QFile::remove(recordingPath());
        gdata->setSettingValue(setting::fileGeneratingNumber, 1);
        trigger("File", "Record");
        EXPECT_TRUE(waitUntil([] { return gdata->activeSoundFile()->totalChunks() > 10; }));
        pressKey(Qt::Key_Return);
        // The entry is found by its position, as its text differs during a run.
        EXPECT_TRUE(waitUntil([] { return menuItems(menu("File")).at(4)->text() == "Play"; }));
        return readFile(recordingPath());
    }

    [[nodiscard]] static QString recordingPath()
    {
        // The setting is read on each call, so the path follows a test that changes the folder.
        return QDir(gdata->settingValue(setting::tempFilesFolder)).filePath("Untitled01.wav");
    }
};

TEST_F(SavingTest, ClosingARecordingKeepsMovesOrDeletesItAsTheUserDecides)
{
    using Dialog = std::pair<const char*, DialogAnswer>;
    const Dialog yes{saveQuestion, clickButton("Yes")};
    const Dialog chooseTaken{saveDialogCaption, chooseFile("taken")};
    const char* ask = setting::savingMode.initial;
    // Cases must use this variable and not repeat the text, because the pointers themselves are
    // compared below.
    const char* inTemp = "temp/Untitled01.wav";

    struct Case
    {
        const char* mode;
        std::vector<Dialog> dialogs;
        bool staysOpen;
        /// Null when the recording is deleted.
        const char* endsUpIn;
    };
    // Each row lists its dialogs in order of appearance. A cancel or an error at any stage leaves
    // the recording open and in the temporary folder; only a completed choice moves or deletes it.
    const std::vector<Case> cases = {
        {"Don't ask when closing unsaved files (use with care)", {}, false, nullptr},
        {"Save all unsaved files with their default generated name (uses lots of space)", {}, false, inTemp},
        {ask, {{saveQuestion, clickButton("No")}}, false, nullptr},
        {ask, {{saveQuestion, clickButton("Cancel")}}, true, inTemp},
        {ask, {{saveQuestion, cancelDialog()}}, true, inTemp},
        {ask, {yes, {saveDialogCaption, chooseFile("new")}}, false, "new.wav"},
        {ask, {yes, {saveDialogCaption, cancelDialog()}}, true, inTemp},
        {ask, {yes, chooseTaken, {"Overwrite File?", cancelDialog()}}, true, inTemp},
        {ask, {yes, chooseTaken, {"Overwrite File?", clickButton("Yes")}}, false, "taken.wav"},
        {ask, {yes, {saveDialogCaption, chooseFile("/proc/a")}, {"Error", clickButton("OK")}}, true, inTemp},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases.data());
        // Written anew for each row, since one of them overwrites it.
        writeFile("taken.wav", "precious");
        changeSetting(setting::savingMode, row.mode);
        const QByteArray recording = record();

        for (const auto& [title, answer] : row.dialogs)
            expectDialog(title, answer);
        trigger("File", "Close");

        EXPECT_EQ(gdata->activeSoundFile() != nullptr, row.staysOpen);
        // A comparison of pointers: true only for rows that name inTemp, so in all others the
        // temporary file has to be gone.
        EXPECT_EQ(QFile::exists(inTemp), row.endsUpIn == inTemp);
        EXPECT_TRUE(!row.endsUpIn || readFile(row.endsUpIn) == recording);
        // The other file may change only in the row that confirms overwriting it. A null endsUpIn
        // becomes a null QString, which differs from the name as well.
        EXPECT_EQ(readFile("taken.wav") == "precious", QString(row.endsUpIn) != "taken.wav");
        // Discards a recording that a row left open, so that the next row finds no sound.
        gdata->closeFile(gdata->activeSoundFile(), SavingDiscard);
    }
}

TEST_F(SavingTest, AFailedSaveLosesNothingAndALaterOneRenamesTheWindow)
{
    const QByteArray recording = record();
    expectDialog(saveDialogCaption, chooseFile("/proc/a"));
    // The message names the recording's own path, not the target that was refused.
    expectDialog("Error",
                 withText("Error saving file '" + recordingPath().toStdString() + "'", clickButton("OK")));
    trigger("File", "Save");
    // The asterisk marks unsaved changes, so the failed save has not passed for a success.
    EXPECT_EQ(mainWindow->windowTitle(), "Pelmora - Untitled01.wav*");

    expectDialog(saveDialogCaption, chooseFile(pathOf("kept")));
    trigger("File", "Save");
    EXPECT_EQ(mainWindow->windowTitle(), "Pelmora - kept.wav");

    // No question is announced, because the recording counts as saved by now.
    trigger("File", "Close");
    EXPECT_TRUE(readFile("kept.wav") == recording);
}

TEST_F(SavingTest, ARecordingMovesBetweenFoldersOfAnyScript)
{
    changeSetting(setting::tempFilesFolder, pathOf("временные 一時"));
    // The folder has to exist before the recording starts, as its file is created there.
    QDir().mkpath(gdata->settingValue(setting::tempFilesFolder));
    const QByteArray recording = record();
    expectDialog(saveDialogCaption, chooseFile("запись ré"));
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(mainWindow->windowTitle(), "Pelmora - запись ré.wav");
    // Saving moves the recording and leaves no copy in the temporary folder.
    EXPECT_FALSE(QFile::exists(recordingPath()));
    EXPECT_TRUE(readFile("запись ré.wav") == recording);
}

TEST_F(SavingTest, CancellingTheQuestionCancelsTheQuit)
{
    record();
    expectDialog(saveQuestion, clickButton("Cancel"));
    trigger("File", "Quit");
    EXPECT_TRUE(mainWindow->isVisible());
    // The places of the views are stored only when the quit goes ahead, so a cancelled one must
    // leave no trace in the settings.
    EXPECT_FALSE(gdata->settings()->childGroups().contains("geometry"));

    expectDialog(saveQuestion, clickButton("No"));
    trigger("File", "Quit");
    EXPECT_TRUE(waitUntil([] { return !mainWindow; }));
    EXPECT_TRUE(QDir(tempFolder()).isEmpty());
}

TEST_F(SavingTest, ARecordingCutShortByTheDeviceOrTheDiskIsReportedAndKept)
{
    struct Case
    {
        ScriptedSoundSystem::Ending ending;
        bool diskFills;
        const char* reason;
    };
    for (const Case& row :
         {Case{ScriptedSoundSystem::Ending::Vanish, false, "the sound device stopped working"},
          Case{ScriptedSoundSystem::Ending::Stall, true, "the disk is full"}}) {
        SCOPED_TRACE(row.reason);
        devices.inputEnding = row.ending;
        // Optional, so that only one of the cases sets a limit and can lift it in the middle of
        // the loop.
        std::optional<FileSizeLimit> disk;
        // Room for the 44 bytes of a WAV header and 30,000 bytes of sound, enough for the more
        // than 10 chunks expected below.
        if (row.diskFills)
            disk.emplace(44 + 30'000);
        expectDialog("Error", withText(testing::HasSubstr(row.reason), clickButton("OK")));
        trigger("File", "Record");
        // The limit has to hold until the error has been reported; only then is it lifted.
        ASSERT_TRUE(waitForDialogs());
        disk.reset();

        EXPECT_TRUE(item("File", "Record").isEnabled());
        EXPECT_GT(gdata->activeSoundFile()->totalChunks(), 10);
        // What was recorded before the loss must still be a complete, readable wave file.
        EXPECT_TRUE(readWave(QFile::decodeName(gdata->activeSoundFile()->filename().c_str())));
        gdata->closeFile(gdata->activeSoundFile(), SavingDiscard);
    }
}

TEST_F(SavingTest, NoMessageFollowsAQuitThatOvertookTheLossOfTheDevice)
{
    changeSetting(setting::savingMode, "Save all unsaved files without asking");
    devices.inputEnding = ScriptedSoundSystem::Ending::Vanish;
    trigger("File", "Record");
    // Waits without handling events, so the window cannot learn of the loss before the quit.
    // waitUntil() might let the message through first.
    while (gdata->isSoundRunning())
        std::this_thread::yield();
    trigger("File", "Quit");
    EXPECT_TRUE(waitUntil([] { return !mainWindow; }));
    // In this mode the quit keeps the recording in the temporary folder, even though the device
    // was lost.
    EXPECT_TRUE(readWave(recordingPath()));
}

} // namespace
