/*
 * Drives the settings dialog through its widgets and compares the store and the cached values of
 * gdata. A test opens the dialog, finds widgets by object name, edits them, and closes with OK or
 * Cancel. Store and cache are checked separately, because OK updates both while a reset writes to
 * the store at once. The object names matter: they match the part of each key after the group,
 * which lets one test walk through the whole store.
 */
#include "app/PelmoraSettingsDialog.h"

#include "support/AppFixture.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

class PreferencesTest : public AppFixture
{
protected:
    // Runs before the base fixture is taken down, so the dialog goes first. Deleting a null
    // pointer does nothing.
    ~PreferencesTest() override { delete dialog; }

    void open()
    {
        // Lets a test open the dialog again without having closed the last one.
        delete dialog;
        dialog = new PelmoraSettingsDialog;
        dialog->show();
    }

    template <typename Widget>
    Widget& find(const QString& name) const
    {
        auto* widget = dialog->findChild<Widget*>(name);
        // The function returns a reference, so a missing widget has to end the test here.
        if (!widget)
            throw std::runtime_error("No widget " + name.toStdString());
        return *widget;
    }

    void closeWith(const char* button)
    {
        find<QPushButton>(button).click();
        // The dialog deletes itself some time after the click. Waiting for that keeps the next
        // open() from meeting a dialog that is half closed.
        ASSERT_TRUE(waitUntil([this] { return dialog.isNull(); }));
    }

    void chooseNoteRange(int index) const
    {
        auto& box = find<QComboBox>("noteRangeChoice");
        box.setCurrentIndex(index);
        // Qt sends activated only when a user picks an item, not from setCurrentIndex, so it is
        // sent by hand.
        emit box.activated(index);
    }

    /// Every value as lower-case text, since the dialog changes the type of numbers and the case of colours.
    static QMap<QString, QString> storedTexts()
    {
        QMap<QString, QString> texts;
        for (const QString& key : gdata->settings()->allKeys())
            texts[key] = gdata->settings()->value(key).toString().toLower();
        return texts;
    }

    // Becomes null by itself when the dialog is destroyed, which closeWith waits for.
    QPointer<PelmoraSettingsDialog> dialog;
};

/// Gives an editing widget another value, and returns it as text.
QString edit(QWidget& widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        line->setText(line->text() + " é");
        return line->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        // The extra item guarantees a next entry, even in a box that offers only one choice.
        combo->addItem("another");
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        return combo->currentText();
    }
    if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        check->toggle();
        // Gives "true" or "false", the same text as a stored boolean.
        return QVariant(check->isChecked()).toString();
    }
    if (auto* spin = qobject_cast<QSpinBox*>(&widget)) {
        spin->stepUp();
        return spin->text();
    }
    // What remains are the colour fields, which show their value as the window colour, the second
    // argument of the palette.
    widget.setPalette(QPalette(Qt::white, QColor(0x12, 0x34, 0xab)));
    return "#1234ab";
}

TEST_F(PreferencesTest, EveryKeyMakesTheRoundTrip)
{
    QMap<QString, QString> expected = storedTexts();
    open();
    // Pressing OK without an edit must leave every stored value as it was.
    closeWith("okButton");
    EXPECT_EQ(storedTexts(), expected);

    open();
    QStringList withoutWidget;
    for (const QString& key : expected.keys()) {
        // "Display/fastUpdateSpeed" gives the object name "fastUpdateSpeed".
        if (auto* widget = dialog->findChild<QWidget*>(key.section('/', 1)))
            expected[key] = edit(*widget).toLower();
        else if (!key.startsWith("View/") && !key.startsWith("Dialogs/"))
            withoutWidget << key;
    }
    // The list is exact, so a new setting without a widget fails here unless it belongs to one of
    // the two exempt groups.
    EXPECT_EQ(withoutWidget,
              QStringList({"Display/displayBackgroundShading", "General/bindOpenSaveFolders"}));
    closeWith("okButton");
    EXPECT_EQ(storedTexts(), expected);

    // Shows that the edited values survive in the store and are loaded into the widgets and
    // written back unchanged.
    restart();
    open();
    closeWith("okButton");
    EXPECT_EQ(storedTexts(), expected);
}

TEST_F(PreferencesTest, OkReachesTheCachedSettingsAndCancelNothing)
{
    const std::array types = {AnalysisType::Cpm, AnalysisType::Autocorrelation,
                              AnalysisType::CpmModifiedCepstrum};
    const std::array modes = {SavingAsk, SavingDiscard, SavingKeep};
    // Each round picks another item than the one before, so item 0 has to be stored too and cannot
    // pass merely by being the initial choice.
    for (const int item : {2, 0, 1}) {
        open();
        find<QComboBox>("analysisType").setCurrentIndex(item);
        find<QComboBox>("savingMode").setCurrentIndex(item);
        find<QSpinBox>("slowUpdateSpeed").setValue(200 + item);
        closeWith("okButton");
        EXPECT_EQ(gdata->analysisType(), types[item]);
        EXPECT_EQ(gdata->savingMode(), modes[item]);
        EXPECT_EQ(gdata->slowUpdateSpeed(), 200 + item);
    }

    const auto before = storedTexts();
    open();
    // A preset changes several widgets at once, none of which may reach the store after Cancel.
    chooseNoteRange(4);
    closeWith("cancelButton");
    EXPECT_EQ(storedTexts(), before);
}

TEST_F(PreferencesTest, ANoteRangeSetsAndLocksTheSizes)
{
    // These values match no preset, so the check after opening would notice if loading applied
    // one.
    changeSetting(setting::bufferSizeValue, 1000);
    changeSetting(setting::bufferSizeUnit, "samples");
    changeSetting(setting::stepSizeRound, false);
    open();
    EXPECT_EQ(find<QSpinBox>("bufferSizeValue").value(), 1000) << "loading applies no preset";

    // Choices 1 to 4 halve the window each time. Choice 0 only unlocks the fields, so the 512 of
    // the round before remains.
    for (const auto& [choice, window] : {std::pair{1, 4096}, {2, 2048}, {3, 1024}, {4, 512}, {0, 512}}) {
        open();
        chooseNoteRange(choice);
        EXPECT_EQ(find<QSpinBox>("bufferSizeValue").isEnabled(), choice == 0);
        EXPECT_EQ(find<QSpinBox>("stepSizeValue").isEnabled(), choice == 0);
        closeWith("okButton");
        EXPECT_EQ(gdata->analysisBufferSize(44100), window);
        EXPECT_EQ(gdata->analysisStepSize(44100), window / 2);
    }
}

TEST_F(PreferencesTest, ResetDefaultsEmptiesTheStoreButLeavesTheCacheUntilOk)
{
    changeSetting(setting::fastUpdateSpeed, 20);
    // A key that the dialog has no widget for, to show that the reset empties the whole store and
    // not just the dialog's own settings.
    gdata->settings()->setValue("geometry/FreqView/visible", true);
    open();
    find<QPushButton>("resetDefaultsButton").click();
    EXPECT_EQ(find<QSpinBox>("fastUpdateSpeed").value(), 75);
    EXPECT_EQ(find<QComboBox>("soundInput").currentText(), "Default");
    closeWith("cancelButton");

    EXPECT_FALSE(gdata->settings()->contains("geometry/FreqView/visible"));
    // The reset has written the default of 75 to the store, and Cancel does not take it back. The
    // cached speed stays at 20, as only OK reads the store again.
    EXPECT_EQ(gdata->settings()->value("Display/fastUpdateSpeed"), 75);
    EXPECT_EQ(gdata->fastUpdateSpeed(), 20);
}

TEST_F(PreferencesTest, TheExampleNameFollowsTheTypingAndReturnMeansOk)
{
    open();
    EXPECT_EQ(find<QLabel>("filenameExample").text(), "Untitled01.wav");
    find<QSpinBox>("fileNumberOfDigits").setValue(3);
    auto& base = find<QLineEdit>("filenameGeneratingString");
    // With the old text selected, the typing replaces it. Sending real key presses also triggers
    // the signals that setText would leave out.
    base.selectAll();
    QTest::keyClicks(&base, "take");
    EXPECT_EQ(find<QLabel>("filenameExample").text(), "take001.wav");

    QTest::keyClick(&base, Qt::Key_Return);
    EXPECT_EQ(gdata->generatedFilename(), "take001.wav");
}

TEST_F(PreferencesTest, AChosenColourIsKeptAndACancelledOneIsNot)
{
    open();
    for (const auto& [button, answer] :
         {std::pair{"shading1Button", QDialog::Accepted}, {"backgroundButton", QDialog::Rejected}}) {
        // The click below does not return until the colour dialog closes, so the answer is queued
        // beforehand and runs inside that dialog's own event loop.
        QTimer::singleShot(0, [result = answer] {
            auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            chooser->setCurrentColor(Qt::red);
            // done is protected in QColorDialog but public in QDialog. The call is virtual, so the
            // cast still reaches the colour dialog's version.
            static_cast<QDialog*>(chooser)->done(result);
        });
        find<QPushButton>(button).click();
    }
    closeWith("okButton");
    EXPECT_EQ(gdata->shading1Color(), QColor(Qt::red));
    // Red was set in this chooser too, but the rejected dialog leaves the old colour.
    EXPECT_EQ(gdata->backgroundColor(), QColor("#BBCDE2"));
}

} // namespace
