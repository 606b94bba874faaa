/*
 * Builds the tool bars and wraps the top ones onto two rows when the window is narrow. The helpers
 * make buttons, toggles and choice boxes that send the user's input to `gdata` or its view; the
 * boxes also listen for changes made elsewhere. Starting values are set before the signals are
 * connected, so building a bar does not write anything back. createToolBars() needs the actions to
 * exist already, because some bars share them with the menus.
 */
#include "analysis/MusicTables.h"
#include "analysis/Numeric.h"
#include "app/GData.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/TimeSlider.h"
#include "views/pitch/VolumeMeterView.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

constexpr QSize pictureSize(32, 32);

// The texts of a button that belongs to one tool bar alone, without a shared action behind it.
struct ButtonRow
{
    const char* text;
    const char* objectName;
    const char* picture;
    const char* statusTip;
    const char* whatsThis;
};

constexpr ButtonRow beginningButton{"Beginning", "Beginning", "beginning", "Rewind to the beginning",
                                    "Jump to the beginning of the sound"};
constexpr ButtonRow rewindButton{"Rewind", "rewind", "rewind", "Rewind", "Rewind the sound"};
constexpr ButtonRow fastforwardButton{"Fast-forward", "fastforward", "fastforward", "Fast-forward",
                                      "Fastfoward the sound"};
constexpr ButtonRow autoFollowButton{
    "Auto Follow", "autoFollow", "autofollow",
    "Moves the view up and down automaticlly with the active channel when playing or recording",
    "Scrolls the Pitch Contour view up and down automaticlly with the active channel when playing or "
    "recording. Note: Manual scrolling (vertically) will be disabled during this time."};
constexpr ButtonRow shadingButton{"Background Shading", "backgroundShading", "shading-off",
                                  "Toggle background shading on/off",
                                  "Draw solid color underneath the Pitch Contour, to help you find the line"};

QToolButton* addButton(QToolBar* bar, const ButtonRow& row)
{
    // The bar is the parent and owns the button.
    auto* button = new QToolButton(bar);
    button->setObjectName(row.objectName);
    button->setIcon(picture(row.picture));
    button->setText(row.text);
    button->setToolTip(row.text);
    button->setStatusTip(row.statusTip);
    button->setWhatsThis(row.whatsThis);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

/// A button that steps at once when pressed, and then at the pace of the fast updates while it is held.
void addRepeatingButton(QToolBar* bar, const ButtonRow& row, void (GData::*step)())
{
    QToolButton* button = addButton(bar, row);
    // As a child of the button, the timer goes away together with it.
    auto* timer = new QTimer(button);
    QObject::connect(timer, &QTimer::timeout, gdata, step);
    QObject::connect(button, &QToolButton::pressed, gdata, step);
    // The first step comes from the press itself, the next one a full interval later. The interval
    // is read at each press, so a changed update speed takes effect the next time the button is
    // held.
    QObject::connect(button, &QToolButton::pressed, timer,
                     [timer] { timer->start(gdata->fastUpdateSpeed()); });
    QObject::connect(button, &QToolButton::released, timer, &QTimer::stop);
}

QToolButton* addToggle(QToolBar* bar, const ButtonRow& row, bool checked, void (View::*set)(bool))
{
    QToolButton* button = addButton(bar, row);
    button->setCheckable(true);
    // Set before connecting, or the view would be handed its own state back.
    button->setChecked(checked);
    QObject::connect(button, &QToolButton::toggled, gdata->view(), set);
    return button;
}

/// A box that makes one of GData's musical choices and follows it.
QComboBox* addChoice(QToolBar* bar, const char* title, const QStringList& items, int current,
                     void (GData::*set)(int), void (GData::*changed)(int))
{
    auto* box = new QComboBox(bar);
    box->setWindowTitle(title);
    box->addItems(items);
    box->setCurrentIndex(current);
    // After a click the arrow keys should go on moving the view, not change the choice.
    box->setFocusPolicy(Qt::TabFocus);
    bar->addWidget(box);

    // activated() is emitted for the user's choices only, not for setCurrentIndex(). So when GData
    // reports a change and the box follows, the value is not sent back and no loop arises.
    QObject::connect(box, qOverload<int>(&QComboBox::activated), gdata, set);
    QObject::connect(gdata, changed, box, &QComboBox::setCurrentIndex);
    // The box is the context object, so the connection ends when the box is deleted.
    QObject::connect(gdata, changed, box, [] { gdata->view()->doUpdate(); });
    return box;
}

// Works for a table whose rows have a `name` of type std::string. The order is kept, since a
// name's position in the box is the number passed to GData's setter.
template <typename Row>
QStringList namesOf(const std::vector<Row>& table)
{
    QStringList names;
    for (const Row& row : table)
        names.append(QString::fromStdString(row.name));
    return names;
}

void fillKeyBar(QToolBar* bar)
{
    bar->setWhatsThis("Used to set which reference lines are drawn in the Pitch Contour View.");
    auto* label = new QLabel("Key", bar);
    label->setContentsMargins(2, 0, 2, 0);
    bar->addWidget(label);

    addChoice(bar, "Key", QStringList(keyNames.begin(), keyNames.end()), gdata->currentMusicKey(),
              &GData::setMusicKey, &GData::musicKeyChanged);
    // Holds the names of all scales, while the box offers just the first scaleCount() of them.
    // Cutting from the end leaves the index of the remaining ones unchanged.
    const QStringList scales = namesOf(scalePatterns());
    QComboBox* scaleBox =
        addChoice(bar, "Scale type", scales.mid(0, gdata->scaleCount()), gdata->musicKeyType(),
                  &GData::setMusicKeyType, &GData::musicKeyTypeChanged);
    addChoice(bar, "Tempered type", namesOf(tuningSystems()), gdata->temperedType(), &GData::setTemperedType,
              &GData::temperedTypeChanged);

    // Refills the box when the number of scales on offer changes. The list is captured by value
    // because the local one is gone by then. Clearing and refilling loses the selection, so it is
    // set again from GData, and none of this emits activated().
    QObject::connect(gdata, &GData::scaleCountChanged, scaleBox, [scaleBox, scales](int count) {
        scaleBox->clear();
        scaleBox->addItems(scales.mid(0, count));
        scaleBox->setCurrentIndex(gdata->musicKeyType());
    });
}

void fillFrequencyBar(QToolBar* bar)
{
    constexpr int lowestA = 400;
    constexpr int highestA = 600;

    bar->setWhatsThis("The frequency of an even-tempered 'A' used for reference lines in the Pitch Contour "
                      "View. Default 440 Hz.Note: For other scales the root note is chosen from the "
                      "even-tempered scale with that 'A'.");
    auto* box = new QSpinBox(bar);
    box->setObjectName("freqASpinBox");
    // The range has to come before the value: a new spin box ends at 99 and would cut 440 down to
    // that.
    box->setRange(lowestA, highestA);
    box->setPrefix("A=");
    box->setSuffix(" Hz");
    // Keeps the keyboard with the rest of the window, so that clicking the box does not take the
    // arrow keys away from the view.
    box->setFocusPolicy(Qt::NoFocus);
    // Not yet connected, so rounding for display leaves the stored frequency alone.
    box->setValue(roundToInt(gdata->freqA()));
    bar->addWidget(box);

    QObject::connect(box, qOverload<int>(&QSpinBox::valueChanged), gdata, &GData::setFreqA);
    // Resetting the preferences changes it too.
    QObject::connect(gdata, &GData::freqAChanged, box, [box](double frequency) {
        // Unlike activated() of a combo box, valueChanged() is also emitted for changes made by
        // the program. Without the blocker a frequency of 442.6 would show as 443 and then be
        // stored as 443.
        const QSignalBlocker notTheUser(box);
        box->setValue(roundToInt(frequency));
        gdata->view()->doUpdate();
    });
}

void fillVolumeBar(QToolBar* bar)
{
    auto* meter = new VolumeMeterView(ViewVolumeMeter, bar);
    meter->setWhatsThis("Shows the volume (in dB) of the left and right channels of the active sound. Note: "
                        "If a mono sound the both are the same");
    bar->addWidget(meter);
}

} // namespace

// Bars in the same area line up in the order of these calls. The frequency bar comes after the key
// bar, so a break before the key bar takes both to the second row.
void MainWindow::createToolBars()
{
    setIconSize(pictureSize);

    addCommands(addBar("File Actions", Qt::TopToolBarArea), {Open, Save, Close, Record, PlayRecord});
    fillSoundBar(addBar("Sound Actions", Qt::BottomToolBarArea));
    fillAnalysisBar(addBar("Analysis Toobar", Qt::TopToolBarArea));
    QToolBar* timeBar = addBar("Time-axis Slider", Qt::BottomToolBarArea);
    timeBar->addWidget(new TimeSlider(timeBar));
    fillVolumeBar(addBar("Volume Meter", Qt::TopToolBarArea));
    keyBar_ = addBar("Key Toolbar", Qt::TopToolBarArea);
    fillKeyBar(keyBar_);
    fillFrequencyBar(addBar("Frequency Offset Toolbar", Qt::TopToolBarArea));
}

QToolBar* MainWindow::addBar(const QString& title, Qt::ToolBarArea area)
{
    auto* bar = new QToolBar(title, this);
    addToolBar(area, bar);
    // Records only where a bar starts. The user can drag it away later, so wrapToolBars() checks
    // where it is now.
    if (area == Qt::TopToolBarArea)
        topBars_.push_back(bar);
    return bar;
}

void MainWindow::fillSoundBar(QToolBar* bar)
{
    // Jumping to the beginning needs no repetition, so this is a plain button that acts once on
    // the press.
    connect(addButton(bar, beginningButton), &QToolButton::pressed, gdata, &GData::beginning);
    addRepeatingButton(bar, rewindButton, &GData::rewind);
    // The shared action, so the button turns into "Stop" along with the menu entry.
    addCommands(bar, {Play});
    addRepeatingButton(bar, fastforwardButton, &GData::fastforward);
    addCommands(bar, {End});
}

void MainWindow::fillAnalysisBar(QToolBar* bar)
{
    const View* view = gdata->view();
    addToggle(bar, autoFollowButton, view->autoFollow(), &View::setAutoFollow);

    QToolButton* shading =
        addToggle(bar, shadingButton, view->backgroundShading(), &View::setBackgroundShading);
    // The button's icon so far has one picture, the one for shading off. icon() returns a copy, so
    // the picture for the checked state is added to that copy and the result is set again; Qt then
    // switches pictures with the button.
    QIcon pictures = shading->icon();
    pictures.addFile(picturePath("shading-on"), {}, QIcon::Normal, QIcon::On);
    shading->setIcon(pictures);

    addCommands(bar, {WhatsThis});
}

/// In a narrow window the musical choices move to a second row, where they would otherwise be cut off.
void MainWindow::wrapToolBars()
{
    // Adds up the widths the bars would like to have in a single row, whichever row they are in
    // now. The result therefore does not change through the wrapping itself, and the bars do not
    // flip back and forth.
    int needed = 0;
    for (QToolBar* bar : topBars_) {
        // Hidden and floating bars, and those dragged to another side, take no room at the top.
        if (!bar->isHidden() && !bar->isFloating() && toolBarArea(bar) == Qt::TopToolBarArea)
            needed += bar->sizeHint().width();
    }
    // With bars of 1200 pixels in total, a window 1000 wide wraps and one exactly 1200 wide does
    // not.
    const bool wrap = needed > width();
    // Stores the new state and compares it with the old one, so that the break is inserted or
    // removed only when the state changes.
    if (std::exchange(barsWrapped_, wrap) == wrap)
        return;
    if (wrap)
        insertToolBarBreak(keyBar_);
    else
        removeToolBarBreak(keyBar_);
}
