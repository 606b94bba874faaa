/*
 * Lays out the score's canvas with a row of option boxes and a horizontal zoom wheel below it, and
 * a vertical zoom wheel on its right. The controls call the canvas's setters directly, and the
 * view keeps no state of its own. The canvas has to exist before the controls, since they bind to
 * it and the wheels start from its options.
 */
#include "views/score/ScoreView.h"

#include "app/GData.h"
#include "views/framework/Controls.h"
#include "views/score/ScoreWidget.h"

#include <QComboBox>
#include <qwt_wheel.h>

namespace {

constexpr int trailingStretch = 4;

// One box of the bottom row. The setter receives the index of the chosen item, so the order of the
// items has to match what the setter makes of that index.
struct OptionBox
{
    const char* objectName;
    void (ScoreWidget::*setter)(int);
    QStringList items;
    int firstIndex = 0;
};

std::vector<OptionBox> optionBoxes()
{
    // clang-format off
    return {
        {"sharpsModeComboBox",  &ScoreWidget::setSharpsMode,     {"Sharps", "Flats"}},
        {"notesModeComboBox",   &ScoreWidget::setNotesMode,      {"Notes", "MIDI blocks"}},
        {"clefModeComboBox",    &ScoreWidget::setClefMode,       {"Both clefs", "Treble clef"}},
        {"opaqueModeComboBox",  &ScoreWidget::setOpaqueMode,     {"See-through notes", "Opaque notes"}},
        {"transposeComboBox",   &ScoreWidget::setTransposeLevel, {"Up 2 octaves", "Up 1 octave", "As played",
                                                                  "Down 1 octave", "Down 2 octaves"},
                                                                 ScoreWidget::asPlayedIndex},
        {"showAllModeComboBox", &ScoreWidget::setShowAllMode,    {"Hide extream notes", "Show all notes"}},
    };
    // clang-format on
}

QComboBox* makeOptionBox(const OptionBox& option, ScoreWidget* canvas)
{
    auto* box = new QComboBox;
    box->setObjectName(option.objectName);
    box->addItems(option.items);
    // This does not emit activated, which comes only from the user's choice, so the setter is not
    // called here. The first index must therefore agree with the options that the canvas starts
    // with.
    box->setCurrentIndex(option.firstIndex);
    QObject::connect(box, qOverload<int>(&QComboBox::activated), canvas, option.setter);
    // Setters such as setClefMode and setTransposeLevel only store the option, so the repaint is
    // requested here. This connection is made second, and so it runs after the setter.
    QObject::connect(box, qOverload<int>(&QComboBox::activated), canvas, qOverload<>(&QWidget::update));
    return box;
}

QLayout* makeBottomRow(ScoreWidget* canvas)
{
    // The range is the one to which setScaleX clamps, so the wheel cannot run beyond what the
    // canvas accepts.
    const WheelSettings zoom{.orientation = Qt::Horizontal,
                             .wheelWidth = 16,
                             .minimum = ScoreOptions::minScale,
                             .maximum = ScoreOptions::maxScaleX,
                             .step = 1.1,
                             .value = canvas->options().scaleX,
                             .toolTip = "Zoom horizontally"};
    auto* row = new QHBoxLayout;
    row->addWidget(makeWheel(zoom, canvas, std::bind_front(&ScoreWidget::setScaleX, canvas)));
    for (const OptionBox& option : optionBoxes()) {
        // One share of the spare width goes before each of the six boxes and four shares after the
        // last, which keeps the controls towards the left.
        row->addStretch(1);
        row->addWidget(makeOptionBox(option, canvas));
    }
    row->addStretch(trailingStretch);
    return row;
}

QLayout* makeRightColumn(ScoreWidget* canvas)
{
    const WheelSettings zoom{.minimum = ScoreOptions::minScale,
                             .maximum = ScoreOptions::maxScaleY,
                             .value = canvas->options().scaleY,
                             .toolTip = "Zoom vertically"};
    auto* column = new QVBoxLayout;
    // The wheel gets one part of the column's height and the blank below it four, so it stays in
    // the top fifth.
    column->addWidget(makeWheel(zoom, canvas, std::bind_front(&ScoreWidget::setScaleY, canvas)), 1);
    column->addStretch(trailingStretch);
    return column;
}

} // namespace

ScoreView::ScoreView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
{
    auto* canvas = new ScoreWidget;
    keepFocusOn(canvas);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(canvas, 1);
    leftColumn->addLayout(makeBottomRow(canvas));

    auto* columns = tightLayout<QHBoxLayout>(this);
    columns->addLayout(leftColumn, 1);
    columns->addLayout(makeRightColumn(canvas));

    connect(gdata->view(), &View::onFastUpdate, canvas, qOverload<>(&QWidget::update));
}
