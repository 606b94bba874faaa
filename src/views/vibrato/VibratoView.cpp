/*
 * Builds the widget tree of the vibrato view and wires it up; after that the signals do the work.
 * A splitter puts three gauges over the trace. The gauges are refreshed on a chunk update, while
 * trace and ruler are repainted together on the view's fast update. Wheels, scroll bar and option
 * buttons act straight on the setters of the widgets that they control. The panels and their
 * contents are made without a parent and get their owner when a layout or splitter takes them in.
 */
#include "views/vibrato/VibratoView.h"

#include "app/GData.h"
#include "views/framework/Controls.h"
#include "views/vibrato/VibratoCircleWidget.h"
#include "views/vibrato/VibratoPeriodWidget.h"
#include "views/vibrato/VibratoSpeedWidget.h"
#include "views/vibrato/VibratoTimeAxis.h"
#include "views/vibrato/VibratoWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <qwt_wheel.h>

namespace {

// Given to both the trace and its ruler, which would not line up if theirs differed.
constexpr int noteLabelOffset = 28;
constexpr int smallestButtonWidth = 30;
/// Of the trace, in pixels.
constexpr int largestShift = 250;
constexpr int shiftPage = 100;

// From left to right, one for each panel. They serve as stretch factors and, times the smallest
// gauge width, as the first sizes. A further panel needs a further entry, or at() throws.
constexpr std::array gaugeStretches = {10, 10, 5};

// A toggle for one period option. The member pointer reads the option's default and the setter
// takes the clicks, so both must name the same option, or the button starts out in the wrong
// state.
struct OptionButton
{
    const char* text;
    const char* toolTip;
    bool PeriodOptions::*option;
    void (VibratoPeriodWidget::*setter)(bool);
};

constexpr auto optionButtons = std::to_array<OptionButton>({
    {"SP", "Use smoothed periods", &PeriodOptions::smoothedPeriods, &VibratoPeriodWidget::setSmoothedPeriods},
    {"DSR", "Draw the reference sinewave", &PeriodOptions::drawSineReference,
     &VibratoPeriodWidget::setDrawSineReference},
    {"SS", R"(Use sine style: /\/ instead of cosine style: \/)", &PeriodOptions::sineStyle,
     &VibratoPeriodWidget::setSineStyle},
    {"DPP", "Draw previous periods", &PeriodOptions::drawPrevPeriods,
     &VibratoPeriodWidget::setDrawPrevPeriods},
    {"PS", "Scale previous periods to the current period", &PeriodOptions::periodScaling,
     &VibratoPeriodWidget::setPeriodScaling},
    {"DC", "Draw comparison between period and sinewave", &PeriodOptions::drawComparison,
     &VibratoPeriodWidget::setDrawComparison},
});

/// A layout with margins and spacing of one pixel.
template <typename Layout>
Layout* snugLayout(QWidget* owner = nullptr)
{
    // With an owner the layout is installed on that widget at once. Without one it must be added
    // to another layout, which then owns it.
    auto* layout = new Layout(owner);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    return layout;
}

/// A gauge under its title, and optionally above a row of controls. It follows the current chunk.
template <typename Gauge>
QWidget* gaugePanel(const QString& title, Gauge* gauge, QLayout* controls = nullptr)
{
    auto* label = new QLabel(title);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);

    auto* panel = new QWidget;
    auto* layout = snugLayout<QVBoxLayout>(panel);
    layout->addWidget(label);
    layout->addWidget(sunkenFrame(gauge), 1);
    if (controls)
        layout->addLayout(controls);

    // The gauge is the receiver, so Qt drops the connection when it is destroyed. A new type of
    // gauge needs a doUpdate() to fit here.
    QObject::connect(gdata, &GData::onChunkUpdate, gauge, &Gauge::doUpdate);
    return panel;
}

QWidget* speedPanel()
{
    auto* gauge = new VibratoSpeedWidget;
    gauge->setWhatsThis("Indicates the instantaneous speed and peek-to-peek amplitude of the vibrato. "
                        "Note: 100 cents = 1 semi-tone (even tempered).");
    return gaugePanel("Vibrato speed & width", gauge);
}

QWidget* circlePanel()
{
    auto* gauge = new VibratoCircleWidget;
    gauge->setWhatsThis(
        "Each cycle of your vibrato is represented by a 2D shape. A current cycle produces a circle if it "
        "has a perfect sine wave shape. Going outside the line indicates your phase is ahead of a sine-wave, "
        "and inside the line slower. Note: The shape of one cycle is blended into the next.");
    return gaugePanel("The Vibrato circle", gauge);
}

QWidget* periodPanel()
{
    auto* gauge = new VibratoPeriodWidget;
    gauge->setWhatsThis("A detailed view of the current vibrato period. "
                        "You can turn on and off some different options with the buttons. ");
    // Another channel's cycle may start at the very same position, which doUpdate() takes for no change.
    QObject::connect(gdata, &GData::activeChannelChanged, gauge, &VibratoPeriodWidget::rebuild);

    auto* buttons = tightLayout<QHBoxLayout>();
    buttons->setSpacing(1);
    for (const auto& [text, toolTip, option, setter] : optionButtons) {
        auto* button = new QPushButton(text);
        button->setToolTip(toolTip);
        button->setCheckable(true);
        // The gauge starts with default options too, so the buttons agree with it. The state is
        // set before the connection below, so building the panel triggers no rebuild.
        button->setChecked(PeriodOptions().*option);
        button->setMinimumWidth(smallestButtonWidth);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QPushButton::toggled, gauge, setter);
        buttons->addWidget(button);
    }
    return gaugePanel("Vibrato period view", gauge, buttons);
}

QWidget* gauges()
{
    auto* splitter = new QSplitter(Qt::Horizontal);
    QList<int> sizes;
    // The list is evaluated from left to right, so the panels are created in the order of
    // gaugeStretches. The count is read before a panel is added, which makes it that panel's own
    // index.
    for (QWidget* panel : {speedPanel(), circlePanel(), periodPanel()}) {
        const int index = splitter->count();
        splitter->addWidget(panel);
        splitter->setStretchFactor(index, gaugeStretches.at(index));
        // The sizes stand as 2 : 2 : 1, and the splitter scales them to the room there is.
        sizes << gaugeStretches.at(index) * smallestGaugeSize.width();
    }
    // A splitter multiplies each stretch by a size hint, and the buttons' hints would take most of the room.
    splitter->setSizes(sizes);
    return splitter;
}

QLayout* verticalControls(VibratoWidget* trace)
{
    // The first value comes from a default TraceLayout, which the trace starts with as well, so no
    // signal is needed to bring the two together.
    QwtWheel* wheel = makeWheel({.orientation = Qt::Vertical,
                                 .minimum = 0.3,
                                 .maximum = 25,
                                 .step = 0.1,
                                 .value = TraceLayout().zoomFactorY,
                                 .toolTip = "Zoom vibrato view vertically"});
    wheel->setFocusPolicy(Qt::NoFocus);
    QObject::connect(wheel, &QwtWheel::valueChanged, trace, &VibratoWidget::setZoomFactorY);

    auto* scrollBar = new QScrollBar(Qt::Vertical);
    // The bar starts at 0, the middle of its range. Dragging it down raises the value, and the
    // trace moves up as a scrolled page would.
    scrollBar->setRange(-largestShift, largestShift);
    scrollBar->setPageStep(shiftPage);
    scrollBar->setToolTip("Scroll vibrato view vertically");
    QObject::connect(scrollBar, &QScrollBar::valueChanged, trace, &VibratoWidget::setOffsetY);

    auto* layout = snugLayout<QVBoxLayout>();
    layout->addWidget(wheel);
    layout->addWidget(scrollBar, 1);
    return layout;
}

QLayout* horizontalControls(VibratoWidget* trace, VibratoTimeAxis* ruler)
{
    QwtWheel* wheel = makeWheel({.orientation = Qt::Horizontal,
                                 .minimum = lowestWheelPosition,
                                 .maximum = highestWheelPosition,
                                 .step = 1,
                                 .value = initialWheelPosition,
                                 .toolTip = "Zoom vibrato view horizontally"});
    wheel->setFocusPolicy(Qt::NoFocus);
    // One wheel drives both, since ticks and pitch line up only at the same zoom.
    QObject::connect(wheel, &QwtWheel::valueChanged, trace, &VibratoWidget::setZoomFactorX);
    QObject::connect(wheel, &QwtWheel::valueChanged, ruler, &VibratoTimeAxis::setZoomFactorX);

    auto* layout = snugLayout<QHBoxLayout>();
    layout->addStretch(1);
    layout->addWidget(wheel);
    layout->addWidget(makeSizeGrip());
    return layout;
}

QWidget* tracePanel()
{
    auto* ruler = new VibratoTimeAxis(nullptr, noteLabelOffset);
    auto* trace = new VibratoWidget(nullptr, noteLabelOffset);
    trace->setWhatsThis(
        "Shows the vibrato of the current note. Grey shading indicates the vibrato envelope. The black line "
        "indicates the center pitch. Other shading indicates half period times. If there is no vibrato (i.e. "
        "no wobbling frequency) it will probably just look a mess. ");
    // QWidget::update() is overloaded, and qOverload<>() picks the form without arguments. Both
    // widgets hang on one signal, so the ruler keeps step as the trace moves.
    QObject::connect(gdata->view(), &View::onFastUpdate, ruler, qOverload<>(&QWidget::update));
    QObject::connect(gdata->view(), &View::onFastUpdate, trace, qOverload<>(&QWidget::update));

    auto* panel = new QWidget;
    auto* layout = snugLayout<QGridLayout>(panel);
    // The ruler shares a column with the framed trace and so spans the frame too, which its label
    // offset allows for.
    layout->addWidget(ruler, 0, 0);
    layout->addWidget(sunkenFrame(trace), 1, 0);
    layout->addLayout(verticalControls(trace), 1, 1);
    layout->addLayout(horizontalControls(trace, ruler), 2, 0, 1, 2);
    // The trace's row takes the spare height; the ruler and the zoom row keep theirs.
    layout->setRowStretch(1, 1);
    return panel;
}

} // namespace

VibratoView::VibratoView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    // The outer splitter lets the user share out the height between gauges and trace.
    auto* halves = new QSplitter(Qt::Vertical);
    halves->addWidget(gauges());
    halves->addWidget(tracePanel());
    snugLayout<QVBoxLayout>(this)->addWidget(halves);
}
