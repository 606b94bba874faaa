/*
 * Mixes two colours component by component, or replaces a colour's alpha.
 */
#include "views/framework/Colours.h"

#include "analysis/Numeric.h"

QColor blendColors(const QColor& c1, const QColor& c2, double ratio)
{
    const double share = bounded(ratio, 0.0, 1.0);
    // Going from 200 to 100 with a share of 0.255, -25.5 is cut to -25, giving 175.
    const auto blend = [share](int from, int to) { return from + truncToInt((to - from) * share); };
    return {blend(c1.red(), c2.red()), blend(c1.green(), c2.green()), blend(c1.blue(), c2.blue())};
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}
