/*
 * Assembles the pitch pane and the amplitude pane in a splitter and ties their wheels, scroll bars
 * and mode boxes to the shared View, to the global settings and to the amplitude strip. A wheel or
 * scroll bar changes the View or the strip, whose signals then bring the controls up to date and
 * repaint the canvases. The panes must be built before the connections are made, because building
 * them creates the controls that get connected.
 */
#include "views/pitch/FreqView.h"

#include "analysis/MusicTables.h"
#include "app/GData.h"
#include "views/framework/Controls.h"
#include "views/framework/MyScrollBar.h"
#include "views/framework/TimeAxis.h"
#include "views/pitch/AmplitudeWidget.h"
#include "views/pitch/FreqWidgetGL.h"

#include <QComboBox>
#include <QSizeGrip>
#include <QSplitter>
#include <qwt_wheel.h>

namespace {

/// What a zoom key adds to the logarithmic zooms.
constexpr double zoomStep = 0.1;

/// Scroll bar positions for each semitone, or for the whole amplitude scale.
constexpr double positionsPerUnit = 20;

constexpr const char* verticalZoomTip = "Zoom pitch contour view vertically";

constexpr const char* contourHelp =
    "The line represents the musical pitch of the sound. A higher pitch moves up, with note names shown at "
    "the left, with octave numbers. The black vertical line shows the current time. This line's position "
    "can be moved. Pitch-lines are drawn connected only because they change a small amount over a small "
    "time step. Note: This may cause semi-tone note changes appear to be joined. Clicking the background "
    "and dragging moves the view. Clicking a pitch-line selects it. Mouse-Wheel scrolls. Shift-Mouse-Wheel "
    "zooms";

constexpr const char* amplitudeHelp =
    "Shows the volume (or other parameters) at time lined up with the pitch above. Note: You can move the "
    "lines to change some thresholds.";

constexpr std::array contourModeNames = {"Clarity fading", "Note grouping"};

// The index is set before the caller connects anything, so filling the box changes no setting.
QComboBox* makeModeBox(const char* name, std::span<const char* const> modes, int current, const char* help)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setWhatsThis(help);
    for (const char* mode : modes)
        box->addItem(mode);
    box->setCurrentIndex(current);
    return box;
}

QVBoxLayout* controlColumn(QwtWheel* wheel, MyScrollBar* scrollBar)
{
    auto* column = tightLayout<QVBoxLayout>();
    column->addWidget(wheel);
    column->addWidget(scrollBar, 4);
    return column;
}

/// The View zooms further than a wheel turns, so a wheel that merely follows must not answer with its limit.
void showOnWheel(QwtWheel& wheel, double value)
{
    // If the View stands at a zoom of 9.4, the horizontal wheel can only show its maximum of 9.
    // Its valueChanged signal would then set the View back to 9.
    const QSignalBlocker blocker(wheel);
    wheel.setValue(value);
}

// Zoom keys bring no mouse position with them, so the global cursor position is converted to the
// widget's own coordinates.
QPoint pointerIn(const QWidget& widget)
{
    return widget.mapFromGlobal(QCursor::pos());
}

} // namespace

FreqView::FreqView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
    , freqWidgetGL_(new FreqWidgetGL)
    , amplitudeWidget_(new AmplitudeWidget)
{
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(buildPitchPane());
    splitter->addWidget(buildAmplitudePane());
    fillWith(splitter);
    // Keeps the layout from forcing the minimum sizes of its contents on the window.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    connectPitchControls();
    connectAmplitudeControls();
}

QWidget* FreqView::buildPitchPane()
{
    auto* pane = new QWidget;
    timeAxis_ = new TimeAxis(pane, gdata->leftTime(), gdata->rightTime(), true);
    timeAxis_->setWhatsThis("The time in seconds");
    freqWidgetGL_->setWhatsThis(contourHelp);
    freqWheelY_ = makeWheel({.minimum = 1.6,
                             .maximum = 5,
                             .step = 0.001,
                             .value = gdata->view()->logZoomY(),
                             .toolTip = verticalZoomTip});
    freqScrollBar_ = new MyScrollBar(0, 0, 0.5, 0, 0, positionsPerUnit, Qt::Vertical);
    // The bar was created with an empty range and page; this gives it the real ones, and the
    // position, from the View.
    showPitchWindow();

    auto* canvasColumn = tightLayout<QVBoxLayout>();
    canvasColumn->addWidget(timeAxis_);
    canvasColumn->addWidget(sunkenFrame(freqWidgetGL_));
    QVBoxLayout* controls = controlColumn(freqWheelY_, freqScrollBar_);
    // Moves the wheel and the scroll bar down by the height of the time ruler, so that they start
    // level with the canvas.
    controls->insertSpacing(0, timeAxis_->sizeHint().height());

    auto* row = tightLayout<QHBoxLayout>(pane);
    row->addLayout(canvasColumn, 1);
    row->addLayout(controls);
    return pane;
}

QWidget* FreqView::buildAmplitudePane()
{
    const double range = amplitudeWidget_->range();
    amplitudeWidget_->setWhatsThis(amplitudeHelp);
    amplitudeWheelY_ =
        makeWheel({.minimum = 0.2, .maximum = 1, .step = 0.01, .value = range, .toolTip = verticalZoomTip});
    // The same limits that setAmplitudeZoom sets later. They are needed here because no
    // rangeChanged signal is emitted for the starting range. A range of 0.8 leaves offsets of 0
    // ... 0.2.
    amplitudeScrollBar_ = new MyScrollBar(0, 1 - range, 0.2, range, 0, positionsPerUnit, Qt::Vertical);

    // The row starts without a parent. Adding it to the pane's layout below makes the pane the
    // parent of the widgets in it.
    auto* row = tightLayout<QHBoxLayout>();
    row->addWidget(sunkenFrame(amplitudeWidget_), 1);
    row->addLayout(controlColumn(amplitudeWheelY_, amplitudeScrollBar_));

    auto* pane = new QWidget;
    auto* column = tightLayout<QVBoxLayout>(pane);
    column->addLayout(row, 1);
    column->addLayout(buildBottomRow());
    return pane;
}

QLayout* FreqView::buildBottomRow()
{
    QComboBox* amplitudeModeBox =
        makeModeBox("amplitudeTypeModeBox", amplitudeModeNames, gdata->amplitudeMode(),
                    "Select different algorithm parameters to view in the bottom pannel");
    // Every contour mode other than 0 is shown as the second entry.
    QComboBox* contourModeBox = makeModeBox(
        "pitchContourModeComboBox", contourModeNames, gdata->pitchContourMode() == 0 ? 0 : 1,
        "Select whether the Pitch Contour line fades in/out with clarity/loudness of the sound or "
        "is a solid dark line");
    freqWheelX_ = makeWheel({.orientation = Qt::Horizontal,
                             .wheelWidth = 16,
                             .minimum = 0.5,
                             .maximum = 9,
                             .step = 0.001,
                             .value = gdata->view()->logZoomX(),
                             .toolTip = "Zoom horizontally"});

    // Emitted when the user picks an entry, not when the code sets the index, so setting a box
    // never writes back to the settings.
    const auto activated = qOverload<int>(&QComboBox::activated);
    // The index in the box is passed on as the mode itself, so the order of the names must match
    // the order of the modes.
    connect(amplitudeModeBox, activated, gdata, &GData::setAmplitudeMode);
    connect(contourModeBox, activated, gdata, &GData::setPitchContourMode);

    auto* row = tightLayout<QHBoxLayout>();
    for (QComboBox* box : {amplitudeModeBox, contourModeBox}) {
        // Connected after the two setters. Qt calls slots in the order of their connection, so the
        // new mode is in place when the repaint is requested.
        connect(box, activated, this, &FreqView::updateCanvases);
        row->addStretch(2);
        row->addWidget(box);
    }
    row->addStretch(2);
    row->addWidget(freqWheelX_, 1);
    row->addSpacing(16);
    row->addWidget(makeSizeGrip());
    return row;
}

void FreqView::connectPitchControls()
{
    View* view = gdata->view();
    // The order matters here too: the View is moved first, and the slow update then works with the
    // new position.
    connect(freqScrollBar_, &MyScrollBar::sliderMoved, view, &View::changeViewY);
    connect(freqScrollBar_, &MyScrollBar::sliderMoved, view, &View::doSlowUpdate);
    connect(view, &View::viewBottomChanged, freqScrollBar_, &MyScrollBar::setValue);
    // A change of height alters both the page and the limits of the scroll bar, so setting its
    // value alone would not do.
    connect(view, &View::viewHeightChanged, this, &FreqView::showPitchWindow);

    connect(freqWheelX_, &QwtWheel::valueChanged, view, qOverload<double>(&View::setZoomFactorX));
    connect(freqWheelY_, &QwtWheel::valueChanged, view, qOverload<double>(&View::setZoomFactorY));
    // The way back from the View to the wheels, for zooms that start elsewhere, such as with the
    // keys or the mouse.
    connect(view, &View::logZoomXChanged, this, [this](double zoom) { showOnWheel(*freqWheelX_, zoom); });
    connect(view, &View::logZoomYChanged, this, [this](double zoom) { showOnWheel(*freqWheelY_, zoom); });

    connect(view, &View::timeViewRangeChanged, timeAxis_, &TimeAxis::setRange);
    // A zoom does not wait for the slow clock, which would make the wheels feel jerky.
    for (const auto signal : {&View::onSlowUpdate, &View::logZoomXChanged, &View::logZoomYChanged})
        connect(view, signal, this, &FreqView::updateCanvases);
}

void FreqView::connectAmplitudeControls()
{
    connect(amplitudeWheelY_, &QwtWheel::valueChanged, amplitudeWidget_, &AmplitudeWidget::setRange);
    connect(amplitudeScrollBar_, &MyScrollBar::sliderMoved, amplitudeWidget_, &AmplitudeWidget::setOffset);
    // AmplitudeWidget::setRange announces the offset before the range, so the scroll bar receives
    // the offset under its old limits. It still fits, since a new range leaves the offset as it is
    // or lowers it.
    connect(amplitudeWidget_, &AmplitudeWidget::rangeChanged, this, &FreqView::setAmplitudeZoom);
    connect(amplitudeWidget_, &AmplitudeWidget::rangeChanged, this,
            [this](double range) { showOnWheel(*amplitudeWheelY_, range); });
    connect(amplitudeWidget_, &AmplitudeWidget::offsetChanged, amplitudeScrollBar_, &MyScrollBar::setValue);
}

// The pointer's position counts only while the sound is not running. Over the contour it steers
// both zooms, over the strip only the time zoom.
void FreqView::zoomIn()
{
    View& view = *gdata->view();
    const bool running = gdata->soundState() == RunActive;
    if (!running && freqWidgetGL_->underMouse()) {
        const QPoint pointer = pointerIn(*freqWidgetGL_);
        view.setZoomFactorX(view.logZoomX() + zoomStep, pointer.x());
        // Rows are counted from the top, but this position is passed on from the bottom: at a
        // height of 400, row 100 becomes 300.
        view.setZoomFactorY(view.logZoomY() + zoomStep, freqWidgetGL_->height() - pointer.y());
    } else if (!running && amplitudeWidget_->underMouse()) {
        view.setZoomFactorX(view.logZoomX() + zoomStep, pointerIn(*amplitudeWidget_).x());
    } else {
        view.setZoomFactorX(view.logZoomX() + zoomStep);
        view.setZoomFactorY(view.logZoomY() + zoomStep);
    }
}

// Passes no position to the View, unlike zoomIn. The pointer only decides whether the pitch zoom
// changes as well.
void FreqView::zoomOut()
{
    View& view = *gdata->view();
    view.setZoomFactorX(view.logZoomX() - zoomStep);
    if (!amplitudeWidget_->underMouse())
        view.setZoomFactorY(view.logZoomY() - zoomStep);
}

void FreqView::setAmplitudeZoom(double range)
{
    // The offset can move only through the part of the scale that is out of sight. At a range of 1
    // that is nothing, and the bar has no room to move.
    amplitudeScrollBar_->setRange(0, 1 - range);
    amplitudeScrollBar_->setPageStep(range);
}

void FreqView::showPitchWindow()
{
    const View& view = *gdata->view();
    // A window higher than the whole pitch scale would give a negative limit, so the range becomes
    // 0 ... 0 instead.
    freqScrollBar_->setRange(0, std::max(0.0, maxPitch - view.viewHeight()));
    freqScrollBar_->setPageStep(view.viewHeight());
    freqScrollBar_->setValue(view.scrollPositionY());
}

// These calls only schedule a repaint. Several signals within one turn of the event loop, such as
// those of a zoom in both directions, are merged into one.
void FreqView::updateCanvases()
{
    timeAxis_->update();
    freqWidgetGL_->update();
    amplitudeWidget_->update();
}
