/*
 * Builds note labels and works out from the font where they go and how wide their column is.
 */
#include "views/framework/NoteLabel.h"

#include "analysis/MusicTables.h"

QString noteLabel(int note)
{
    return noteName(note) + QString::number(noteOctave(note));
}

int noteLabelColumnWidth(const QFontMetrics& metrics)
{
    constexpr int gap = 3;
    return metrics.horizontalAdvance("C#0") + gap;
}

QPoint noteLabelBaseline(const QFontMetrics& metrics, int y)
{
    constexpr int indent = 2;
    // Lowering the baseline by a quarter of the font's height roughly centres the text on the
    // line: height 16 and row 100 give 104.
    return {indent, y + metrics.height() / 4};
}
