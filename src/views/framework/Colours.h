#pragma once

#include <QColor>

/// The opaque colour that lies `ratio` of the way from c1 to c2. The ratio is kept in 0 ... 1.
[[nodiscard]] QColor blendColors(const QColor& c1, const QColor& c2, double ratio);

/// `alpha` is 0 ... 255.
[[nodiscard]] QColor withAlpha(QColor colour, int alpha);
