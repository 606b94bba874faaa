#pragma once

#include "views/framework/DrawWidget.h"
#include "views/score/Notation.h"
#include "views/score/PlayedNotes.h"

/// The active channel's notes on staves. A click on a note, or in the rest after it, plays from its start.
class ScoreWidget : public DrawWidget
{
    Q_OBJECT

public:
    explicit ScoreWidget(QWidget* parent = nullptr);

    [[nodiscard]] const ScoreOptions& options() const { return options_; }

    /// Both are kept within the limits of ScoreOptions.
    void setScaleX(double x);
    void setScaleY(double y);

    /// Each takes the index of an item in the window's box for it.
    void setSharpsMode(int mode) { options_.useFlats = mode != 0; }
    void setNotesMode(int mode) { options_.showNotes = mode == 0; }
    void setClefMode(int mode);
    void setOpaqueMode(int mode) { options_.opaqueNotes = mode != 0; }
    void setShowAllMode(int mode) { options_.showAllNotes = mode != 0; }
    /// An octave lower for each item; this one leaves the notes as they were played.
    static constexpr int asPlayedIndex = 2;
    void setTransposeLevel(int index);

    [[nodiscard]] QSize sizeHint() const override { return {300, 200}; }
    /// Room for one row of staves, which is the least that shows any music.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, oneRowHeight(options_)}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static constexpr int fontSize = 14;

    /// The start of the note that a click at this point chooses.
    [[nodiscard]] std::optional<double> noteStartAt(QPoint point) const;

    // ScoreWidgetDrawing.cpp

    void drawPageLabel(const ScoreRowIterator& rows);
    void drawTimeLine(const ScoreRowIterator& rows, const ScoreSegment& segment, double time);
    void drawScoreSegment(const ScoreSegment& segment, std::span<const PlayedNote> notes);
    /// In these three `y` is the row of middle C.
    void drawStaff(int x, int y, int width);
    void drawNote(int x, int y, const PlayedNote& note);
    void drawLedgerLines(int x, int y, int position);
    /// In these three `x` is the note's left edge and `y` the row of its middle.
    void drawAccidental(int x, int y, const char* sign);
    void drawNoteHead(int x, int y, bool hollow);
    void drawStem(int x, int y, const NoteShape& shape);

    ScoreOptions options_;
    QFont font_{"AnyStyle", fontSize};
    int accidentalWidth_;
};
