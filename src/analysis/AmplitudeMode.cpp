/*
 * Converts levels between amplitude, decibels and a scale from 0 to 1, mostly in pairs that undo
 * each other within the clamped range.
 */
#include "analysis/AmplitudeMode.h"

#include "analysis/Numeric.h"

#include <cmath>

double amplitudeToDb(double x)
{
    return x > 0 ? bounded(20 * std::log10(x), floorDb, 0.0) : floorDb;
}

double dbToAmplitude(double db)
{
    return std::pow(10, db / 20);
}

double dbToUnit(double db)
{
    return bounded(1 - db / floorDb, 0.0, 1.0);
}

double unitToDb(double unit)
{
    return (1 - unit) * floorDb;
}

double dbToShade(double db)
{
    return std::pow(10, db / 40 + 1);
}

double identityValue(double x)
{
    return x;
}

double complementValue(double x)
{
    return 1 - x;
}

double fractionInRange(double value, double top, double bottom)
{
    // Halfway from -30 to -20, the value -25 gives -5 / 10 + 1 = 0.5. Top may also be the smaller
    // number.
    return bounded((value - top) / (top - bottom) + 1, 0.0, 1.0);
}
