/*
 * Drives the about, licence, preferences and save dialogs and checks what the user sees or gets
 * back. An expected dialog is announced before the action that opens it, because its answer runs
 * while that action is still in progress. Changed preferences are read back through gdata and
 * polled, as they may arrive there after saveSettings() has returned.
 */
#include "app/PelmoraSettingsDialog.h"
#include "mainwindow/FileDialogs.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

namespace {

using DialogsTest = WindowFixture;

TEST_F(DialogsTest, AboutShowsTheLogoAndLeadsToTheLicence)
{
    expectDialog("About Pelmora - Version 1.2.0", [](QDialog& about) {
        EXPECT_FALSE(about.findChild<QLabel*>("PelmoraPicture")->pixmap(Qt::ReturnByValue).isNull());
        clickButton("Read License")(about);
        // The click that leads to the licence has to leave this dialog open; the Ok that follows
        // closes it.
        EXPECT_TRUE(about.isVisible());
        clickButton("Ok")(about);
    });
    expectDialog("GPL Licence", [](QDialog& licence) {
        // The beginning, a heading and the last line are sampled, so a text that is cut off fails.
        EXPECT_THAT(licence.findChild<QTextEdit*>("GPLTextEdit")->toPlainText().toStdString(),
                    testing::AllOf(testing::StartsWith("Pelmora"),
                                   testing::HasSubstr("Version 2, June 1991\n"),
                                   testing::HasSubstr("END OF TERMS AND CONDITIONS")));
        clickButton("Ok")(licence);
    });
    trigger("Help", "About Pelmora");
}

TEST_F(DialogsTest, ThePreferencesReachTheCachedSettingsThroughTheWindow)
{
    trigger("Options", "Preferences");
    auto& preferences = *mainWindow->findChild<PelmoraSettingsDialog*>();
    preferences.findChild<QCheckBox*>("mouseWheelZooms")->setChecked(true);
    preferences.saveSettings();
    EXPECT_TRUE(waitUntil([] { return gdata->mouseWheelZooms(); }));
}

TEST_F(DialogsTest, TheReferenceABoxShowsAResetOfThePreferences)
{
    auto& box = *mainWindow->findChild<QSpinBox*>("freqASpinBox");
    // Any value other than the default of 440 would do; it proves that the reset changed the box.
    box.setValue(415);
    trigger("Options", "Preferences");
    auto& preferences = *mainWindow->findChild<PelmoraSettingsDialog*>();
    preferences.resetDefaults();
    preferences.saveSettings();
    ASSERT_TRUE(waitUntil([] { return gdata->freqA() == 440; }));
    EXPECT_EQ(box.value(), 440);
}

TEST_F(DialogsTest, SavingAppendsTheExtensionOnlyWhereItIsMissing)
{
    // "take" gains the extension, "take.WAV" already has it whatever the case, and the suffix of
    // "take.2" is a different one, so it becomes "take.2.wav".
    for (const auto& [typed, chosen] : {std::pair{"take", "take.wav"}, std::pair{"take.WAV", "take.WAV"},
                                        std::pair{"take.2", "take.2.wav"}}) {
        expectDialog(saveDialogCaption, chooseFile(typed));
        EXPECT_EQ(SaveDialog::getSaveWaveFileName(mainWindow), pathOf(chosen));
    }
}

TEST_F(DialogsTest, TheSaveDialogRemembersItsFolderAndOptionsUnlessCancelled)
{
    const auto save = [this](std::initializer_list<DialogAnswer> steps) {
        // Copying an initializer_list doesn't copy its elements. They live until the full
        // expression that calls save() ends, which suffices because the dialog is answered within
        // getSaveWaveFileName().
        expectDialog(saveDialogCaption, [steps](QDialog& dialog) {
            for (const DialogAnswer& step : steps)
                step(dialog);
        });
        return SaveDialog::getSaveWaveFileName(mainWindow);
    };
    const DialogAnswer toggleAppend = clickButton("Append .wav extension if needed");
    const DialogAnswer toggleRemember = clickButton("Remember current folder");
    QDir().mkpath("one/two");

    // Cancelling drops both the toggled option and the change of folder, so the next call still
    // appends ".wav" and doesn't start in "temp".
    EXPECT_TRUE(save({toggleAppend, chooseFile("temp"), cancelDialog()}).isNull());
    EXPECT_EQ(save({chooseFile("one"), chooseFile("a")}), pathOf("one/a.wav"));
    // Starts in the remembered "one" and goes on to "one/two". With appending switched off the
    // name stays "b".
    EXPECT_EQ(save({toggleAppend, toggleRemember, chooseFile("two"), chooseFile("b")}), pathOf("one/two/b"));
    // Remembering was switched off in the call before, so this one starts in "one" again and not
    // in "one/two", while the choice not to append has been kept.
    EXPECT_EQ(save({chooseFile("c")}), pathOf("one/c"));
    EXPECT_FALSE(gdata->settingValue(setting::rememberSaveFolder));
}

} // namespace
