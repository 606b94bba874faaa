/*
 * Holds the commands of the random user and what they need to find a target. The table binds names
 * and weights to closures, which look up their views, tool bars and channels only when they run,
 * since earlier commands may have closed or replaced them. Choices go through the seeded dice, so
 * lists are put in a fixed order where Qt promises none. Sounds are kept short enough for the
 * analysis settings in force, which the preferences command may have changed.
 */
#include "app/PelmoraSettingsDialog.h"
#include "e2e/RandomUser.h"
#include "mainwindow/PitchPage.h"
#include "views/framework/ViewWidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace {

/// The most frames that the preferences let a file have if its analysis is to be brief.
int affordableFrames(int rate)
{
    constexpr int mostChunks = 400;
    constexpr int mostWindowFrames = 500'000;
    // The smaller limit counts. With a step of 1000 and a window of 2000 frames, 500,000 / 2000 =
    // 250 chunks are allowed, which makes 250,000 frames. A window of 1000 would allow 500 chunks,
    // but 400 is the most. A window above 500,000 gives 0, which leaves only empty sounds.
    return gdata->analysisStepSize(rate)
           * std::min(mostChunks, mostWindowFrames / gdata->analysisBufferSize(rate));
}

/// The frames in the workspace and the top-level views, in an order that is the same on every run.
std::vector<QWidget*> viewWindows()
{
    std::vector<QWidget*> windows;
    for (QMdiSubWindow* frame : mainWindow->findChildren<QMdiSubWindow*>())
        windows.push_back(frame);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<ViewWidget*>(window))
            windows.push_back(window);
    }
    std::erase_if(windows, std::mem_fn(&QWidget::isHidden));
    // Qt gives top-level widgets in no promised order, and the same draw would then pick another
    // view on the next run.
    std::ranges::stable_sort(windows, {}, &QWidget::windowTitle);
    return windows;
}

} // namespace

// The weights add up to 334, so a sound is opened by 14 commands in 334 on average and the program
// quits by one. A new entry makes the others rarer and changes what a given seed does.
std::vector<RandomUser::Command> RandomUser::commandTable()
{
    const auto menuItem = [](const char* menuTitle, const char* text) {
        return [=] { trigger(menuTitle, text); };
    };
    // The items for these are all called "Stop" while sound runs.
    const auto shortcut = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return [=] { pressKey(key, modifiers); };
    };
    const auto inView = [this](void (RandomHands::*action)(QWidget&)) {
        return [this, action] { withView([&](QWidget& view) { (hands_.*action)(view); }); };
    };
    // Picks the tool bar when the command runs. One picked here would be gone after the program
    // has started again.
    const auto inToolBar = [this](void (RandomHands::*action)(QWidget&)) {
        return [this, action] { (hands_.*action)(*dice.pick(mainWindow->findChildren<QToolBar*>())); };
    };

    // clang-format off
    return {
        {"opens a sound",          14, [this] { openSound(); }},
        {"opens by the dialog",     1, menuItem("File", "Open")},
        {"saves",                   6, menuItem("File", "Save")},
        {"closes a sound",         14, menuItem("File", "Close")},
        {"closes all sounds",       3, menuItem("File", "Close All")},
        {"exports",                 2, [this] { chooseFrom("Channel"); }},
        {"prints",                  1, [this] { print(); }},
        {"quits",                   1, menuItem("File", "Quit")},
        {"plays",                  14, shortcut(Qt::Key_Space)},
        {"records",                10, shortcut(Qt::Key_Return)},
        {"plays and records",       6, shortcut(Qt::Key_Return, Qt::ShiftModifier)},
        {"stops",                   3, [] { gdata->stop(); }},
        {"waits",                  10, [this] { QTest::qWait(dice.between(1, 160)); }},
        {"seeks",                  24, [this] { seek(); }},
        {"chooses a channel",       8, [this] { chooseChannel(); }},
        {"presses a key",          16, [this] { hands_.pressKey(*mainWindow); }},
        {"works a tool bar",       12, inToolBar(&RandomHands::operateControl)},
        {"drags in a tool bar",     3, inToolBar(&RandomHands::drag)},
        {"opens a view",           20, [this] { chooseFrom("Create"); }},
        {"closes a view",          10, [this] { withView(&QWidget::close); }},
        {"arranges the views",      4, [this] { chooseFrom("Windows"); }},
        {"resizes a view",         20, [this] { withView([this](QWidget& view) { resize(view); }); }},
        {"resizes the window",      3, [this] { resize(*mainWindow); }},
        {"clicks in a view",       20, inView(&RandomHands::click)},
        {"drags in a view",        30, inView(&RandomHands::drag)},
        {"turns the wheel",        24, inView(&RandomHands::turnWheel)},
        {"types in a view",        10, inView(&RandomHands::pressKey)},
        {"works a view's control", 36, inView(&RandomHands::operateControl)},
        {"changes preferences",     9, [this] { changePreferences(); }},
    };
    // clang-format on
}

QString RandomUser::soundToOpen()
{
    // An earlier file may be open already, or be a recording under way, or a temporary copy.
    if (const QStringList files = filesUnder(pathOf({}), "*.wav"); !files.empty() && dice.oneIn(4)) {
        QString path = dice.pick(files);
        const std::optional<Wave> wave = readWave(path);
        // Half the bytes is the number of 16-bit samples in all channels together, so a stereo
        // file may have half as many frames as a mono one. A damaged file gives no wave and is
        // passed over.
        if (wave && wave->data.size() / 2 <= affordableFrames(wave->rate))
            return path;
    }

    // Braces evaluate their contents from left to right, so the three draws keep their order with
    // any compiler.
    const PcmFormat format{dice.pick({8000, 11'025, 22'050, 44'100, 44'100, 96'000}), dice.pick({1, 1, 2, 3}),
                           dice.pick({8, 16, 16})};
    // Three seconds at most, or less if the analysis would take too long. For stereo at 44,100 Hz
    // and 250,000 affordable frames, that is the smaller of 132,300 and 125,000.
    const int longest = std::min(3 * format.freq, affordableFrames(format.freq) / format.channels);
    const int frames = dice.oneIn(4) ? dice.awkward(0, longest) : dice.between(0, longest);
    QByteArray bytes = randomWave(dice, format, frames).bytes();
    // Cuts the finished file, header included, so that the program also meets damaged and even
    // empty files.
    if (dice.oneIn(15))
        bytes.truncate(dice.awkward(0, bytes.size()));
    QString path = pathOf(QString("sound%1.wav").arg(++soundCount_));
    writeFile(path, bytes);
    return path;
}

void RandomUser::openSound()
{
    // The analysis runs the event loop, so the user can go on meanwhile.
    QTimer meanwhile;
    // The timer fires once, when the analysis first lets events through, and gives at most one
    // command. That command may open a sound in turn and so nest further. A modal dialog would
    // block the user, so nothing is given then. As a local object, the timer cannot fire after the
    // sound has been opened.
    QObject::connect(&meanwhile, &QTimer::timeout, [this] {
        if (gdata->isAnalysing() && !QApplication::activeModalWidget())
            giveCommand();
    });
    meanwhile.setSingleShot(true);
    meanwhile.start(0);
    mainWindow->openFile(soundToOpen());
}

void RandomUser::chooseChannel()
{
    if (!gdata->channels().empty())
        gdata->setActiveChannel(dice.pick(gdata->channels()));
}

void RandomUser::seek()
{
    const SoundFile* sound = gdata->activeSoundFile();
    const double end = sound ? sound->timeOfChunk(sound->totalChunks()) : gdata->rightTime();
    // Reaches beyond both ends on purpose: in a sound of 20 s the target lies between -1 s and 22
    // s.
    moveTo(end * dice.between(-5, 110) / 100);
}

void RandomUser::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a file needs no printer and brings up no print dialog.
    printer.setOutputFileName(pathOf("page.pdf"));
    EXPECT_TRUE(printPitchPage(printer));
}

void RandomUser::chooseFrom(const QString& menuTitle)
{
    // A disabled item is not replaced by another draw; the command then does nothing.
    if (QAction* action = dice.pick(menuItems(menu(menuTitle))); action->isEnabled())
        action->trigger();
}

void RandomUser::withView(const std::function<void(QWidget&)>& action)
{
    const std::vector<QWidget*> windows = viewWindows();
    if (windows.empty())
        return;
    QWidget* window = dice.pick(windows);
    std::printf("    %s\n", qPrintable(window->windowTitle()));
    // A view that has been dragged out of sight would take no further part.
    if (!window->isWindow() && !window->parentWidget()->rect().contains(window->geometry().center()))
        window->move(0, 0);
    window->raise();
    // Nothing may touch the window after this, since the action may have closed it.
    action(*window);
}

void RandomUser::resize(QWidget& window)
{
    constexpr QSize largest(1100, 800);
    // Only views framed in the workspace change their state this way. The main window and
    // top-level views go on to the sizes below.
    if (dice.oneIn(6) && !window.isWindow()) {
        (window.*dice.pick({&QWidget::showMinimized, &QWidget::showMaximized, &QWidget::showNormal}))();
    } else if (dice.oneIn(3)) {
        // A tiling window manager takes no notice of a smallest size.
        window.setMinimumSize(1, 1);
        // The minimum of 1 by 1 stays with the window, so later ordinary sizes are no longer held
        // back by its own minimum either.
        window.resize(QSize{dice.awkward(0, largest.width()), dice.awkward(0, largest.height())});
    } else {
        window.resize(QSize{dice.between(0, largest.width()), dice.between(0, largest.height())});
    }
}

void RandomUser::changePreferences()
{
    // One may be open still, from an earlier command or because the temporary folder was no good.
    if (!mainWindow->findChild<PelmoraSettingsDialog*>())
        trigger("Options", "Preferences");
    const auto* dialog = mainWindow->findChild<PelmoraSettingsDialog*>();

    // The missing folder comes rarely, because the dialog may then stay open and hold up later
    // changes.
    dialog->findChild<QLineEdit*>("tempFilesFolder")
        ->setText(dice.oneIn(20) ? pathOf("missing") : dice.pick<QString>({tempFolder(), "temp/", {}}));
    // The fourth name has a place marker of QString::arg, one of printf and an HTML tag, which
    // would show up code that takes the name for a format or for rich text.
    dialog->findChild<QLineEdit*>("filenameGeneratingString")
        ->setText(dice.pick({"Untitled", "take", "temp", "%1 %s <b>", ""}));
    // Only the custom range lets the sizes be changed.
    auto* range = dialog->findChild<QComboBox*>("noteRangeChoice");
    const int choice = dice.oneIn(2) ? 0 : dice.between(1, range->count() - 1);
    range->setCurrentIndex(choice);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices by the user. This
    // has to come before the loop below, so that the size controls are already enabled or disabled
    // to suit the range.
    emit range->activated(choice);

    // Buttons are left out because they could close the dialog or undo the changes halfway. The
    // range is left out because another choice would change which controls can be used.
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (control != range && !qobject_cast<QPushButton*>(control) && dice.oneIn(4))
            hands_.operate(*control);
    }
    // OK comes three times in four, and the other three buttons share the rest, one time in twelve
    // each.
    const char* button =
        dice.oneIn(4) ? dice.pick({"cancelButton", "resetDefaultsButton", "backgroundButton"}) : "okButton";
    dialog->findChild<QPushButton*>(button)->click();
}
