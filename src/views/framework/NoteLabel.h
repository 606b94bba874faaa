#pragma once

#include <QFontMetrics>
#include <QString>

/// The note's name and octave, such as "C#4".
[[nodiscard]] QString noteLabel(int note);

/// The width in pixels of a column of note labels, with a gap to whatever follows it.
[[nodiscard]] int noteLabelColumnWidth(const QFontMetrics& metrics);

/// Where the label of a horizontal line in row `y` starts, at the left edge of a canvas.
[[nodiscard]] QPoint noteLabelBaseline(const QFontMetrics& metrics, int y);
