/*
 * Checks what becomes of a recording's file when it is saved, closed or left behind at quitting.
 * The mocked prompts stand in for the user: a test first sets the answers, then calls gdata, then
 * looks at the outcome, the open sounds and the files on disk. A table of closings covers the
 * combinations of saving mode and answer, and the later tests cover name clashes, repeated saves
 * and closing several sounds.
 */
#include "support/RecordingFixture.h"

#include <QSignalSpy>

namespace {

using testing::_;
using testing::Return;

using Answer = UserPrompts::SaveAnswer;
using Outcome = GData::Outcome;
using GDataSavingTest = RecordingFixture;

// Where the take is found after the close: at its original path, at the chosen path, or at
// neither.
enum class Fate { Stays, Moved, Deleted };

// One row of the table: the saving mode, the answers the user would give, and the expected result.
struct Closing
{
    const char* name;
    SavingMode mode;
    // Read only under SavingAsk. The other rows leave it value-initialised.
    Answer answer;
    /// Null cancels the save dialog. "taken.wav" exists, and the folder "missing" does not.
    const char* chosenName;
    // Doubles as the expectation for "taken.wav", which keeps its old content unless this is true.
    bool overwrite;
    Outcome outcome;
    Fate fate;
};

// clang-format off
constexpr std::array<Closing, 9> closings = {{
    {"Discard",          SavingDiscard, {},             nullptr,         false, Outcome::Done,      Fate::Deleted},
    {"Keep",             SavingKeep,    {},             nullptr,         false, Outcome::Done,      Fate::Stays},
    {"No",               SavingAsk,     Answer::No,     nullptr,         false, Outcome::Done,      Fate::Deleted},
    {"Cancel",           SavingAsk,     Answer::Cancel, nullptr,         false, Outcome::Cancelled, Fate::Stays},
    {"Yes",              SavingAsk,     Answer::Yes,    "Этюд 1.wav",    false, Outcome::Done,      Fate::Moved},
    {"YesThenCancel",    SavingAsk,     Answer::Yes,    nullptr,         false, Outcome::Cancelled, Fate::Stays},
    {"Overwrite",        SavingAsk,     Answer::Yes,    "taken.wav",     true,  Outcome::Done,      Fate::Moved},
    {"OverwriteRefused", SavingAsk,     Answer::Yes,    "taken.wav",     false, Outcome::Cancelled, Fate::Stays},
    {"MoveFails",        SavingAsk,     Answer::Yes,    "missing/a.wav", false, Outcome::Cancelled, Fate::Stays},
}};
// clang-format on

class ClosingTest : public RecordingFixture, public testing::WithParamInterface<Closing>
{
};

// The take is not stopped first, so closing also has to end the recording, even when the user then
// cancels.
TEST_P(ClosingTest, ARunningRecordingMeetsTheFateTheUserChose)
{
    const Closing& row = GetParam();
    writeFile(pathOf("taken.wav"), "older");
    SoundFile& sound = record();
    const QString original = fileOf(sound);
    // A null name gives a null string, for which QFile::exists is false, so no overwrite question
    // is expected after a cancelled save dialog.
    const QString chosen = row.chosenName ? pathOf(row.chosenName) : QString();

    // Each expectation is set only if the row leads to that prompt. WillOnce also makes the test
    // fail when the prompt does not appear.
    if (row.mode == SavingAsk)
        EXPECT_CALL(prompts, askSaveChanges(QString("Untitled01.wav"))).WillOnce(Return(row.answer));
    if (row.mode == SavingAsk && row.answer == Answer::Yes)
        EXPECT_CALL(prompts, askSaveFileName()).WillOnce(Return(chosen));
    if (QFile::exists(chosen))
        EXPECT_CALL(prompts, askOverwrite(chosen)).WillOnce(Return(row.overwrite));
    if (chosen.contains("missing/"))
        EXPECT_CALL(prompts, showError("Error saving file '" + original + "'"));

    EXPECT_EQ(gdata->closeFile(&sound, row.mode), row.outcome);
    EXPECT_FALSE(gdata->isSoundRunning());
    // A cancelled close leaves the recording open and unsaved, though no longer running.
    const bool stillOpen = row.outcome == Outcome::Cancelled;
    EXPECT_EQ(gdata->activeSoundFile() && !gdata->activeSoundFile()->saved(), stillOpen);
    EXPECT_EQ(holdsTake(original), row.fate == Fate::Stays);
    EXPECT_EQ(holdsTake(chosen), row.fate == Fate::Moved);
    // A recording that is still open has a second file in the temp folder. "Cancel" therefore
    // leaves 1 + 1 = 2 files, "Keep" leaves 1 and "Discard" none.
    EXPECT_EQ(tempFiles().size(), (row.fate == Fate::Stays) + stillOpen);
    EXPECT_EQ(readFile(pathOf("taken.wav")) == "older", !row.overwrite);
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingTest, testing::ValuesIn(closings),
                         [](const auto& row) { return row.param.name; });

// No answers are prepared here, since no mode should lead to a question about a sound that was
// opened rather than recorded.
TEST_F(GDataSavingTest, AFileFromDiskIsNeverSavedAskedAboutOrDeleted)
{
    const QString path = writeSound("mine.wav", {tone(69, 0.1)});
    for (const SavingMode mode : {SavingAsk, SavingDiscard, SavingKeep}) {
        SoundFile* sound = gdata->openFile(path);
        gdata->saveActiveFile();
        EXPECT_EQ(gdata->closeFile(sound, mode), Outcome::Done);
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_EQ(gdata->closeFile(nullptr, SavingAsk), Outcome::Failed);
}

TEST_F(GDataSavingTest, AFailedSaveCanBeTriedAgain)
{
    const SoundFile& sound = record();
    const QString original = fileOf(sound);
    const QSignalSpy listChanges(gdata, &GData::channelsChanged);
    // The answers are used in order: the first save fails in a folder that does not exist, the
    // second succeeds.
    EXPECT_CALL(prompts, askSaveFileName())
        .WillOnce(Return(pathOf("missing/take.wav")))
        .WillOnce(Return(pathOf("take.wav")));
    EXPECT_CALL(prompts, showError("Error saving file '" + original + "'"));

    gdata->saveActiveFile();
    EXPECT_FALSE(sound.saved());
    gdata->saveActiveFile();
    EXPECT_EQ(sound.channel(0).displayTitle().trimmed(), "take.wav");
    // Two saves give one signal, so the failed one did not announce a change. This is counted
    // before the close below, which may change the list itself.
    EXPECT_EQ(listChanges.count(), 1);

    // Once saved, the take is no longer the program's to delete, so even SavingDiscard leaves it
    // in place.
    gdata->closeFile(gdata->activeSoundFile(), SavingDiscard);
    EXPECT_TRUE(holdsTake(pathOf("take.wav")));
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(GDataSavingTest, ARecordingMayKeepItsNameButNotTakeThatOfAnotherRecording)
{
    const SoundFile& first = record();
    gdata->stop();
    SoundFile& second = record();
    gdata->stop();

    // The first recording is still open and its file is in use, so the second may not replace it.
    EXPECT_EQ(gdata->saveFile(&second, fileOf(first)), Outcome::Failed);

    // Choosing the file's present name is a valid answer: the take stays where it is and counts as
    // saved.
    const QString own = fileOf(second);
    EXPECT_CALL(prompts, askSaveChanges(_)).WillOnce(Return(Answer::Yes));
    EXPECT_CALL(prompts, askSaveFileName()).WillOnce(Return(own));
    gdata->closeActiveFile();
    EXPECT_EQ(gdata->activeSoundFile(), &first);
    EXPECT_TRUE(holdsTake(own));
}

TEST_F(GDataSavingTest, ARecordingSavedOverItsTemporaryCopyOutlivesTheClose)
{
    SoundFile& sound = record();
    // An open recording also has a filtered copy. Saving over that path makes it the user's file,
    // which the close must then leave alone.
    const QString copy = QFile::decodeName(sound.filteredFilename().c_str());
    ASSERT_EQ(gdata->saveFile(&sound, copy), Outcome::Done);
    gdata->closeActiveFile();
    EXPECT_TRUE(holdsTake(copy));
}

TEST_F(GDataSavingTest, ClosingAllStopsAtTheFirstCancelAndQuittingKeepsTheRest)
{
    for (int i = 0; i < 3; ++i) {
        // Stopping at the top of the loop leaves the third recording running when the closing
        // begins.
        gdata->stop();
        record();
    }
    // No deletes the first recording and Cancel ends the loop at the second, so the third is never
    // asked about and two sounds stay open.
    EXPECT_CALL(prompts, askSaveChanges(_)).WillOnce(Return(Answer::No)).WillOnce(Return(Answer::Cancel));
    EXPECT_FALSE(gdata->closeAllFiles());
    EXPECT_EQ(gdata->soundFiles().size(), 2);

    restart();
    // Only the two takes are left, without their extra temporary files, and quitting asked no
    // further question.
    EXPECT_EQ(tempFiles(), QStringList({"Untitled02.wav", "Untitled03.wav"}));
    EXPECT_TRUE(holdsTake(tempFolder() + "/Untitled03.wav"));
}

} // namespace
