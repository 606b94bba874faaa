#include "analysis/HannAccumulator.h"

#include "analysis/Numeric.h"

HannAccumulator::HannAccumulator(int size)
    : cosAngle_(std::cos(-twoPi / (size + 1)))
    , sinAngle_(std::sin(-twoPi / (size + 1)))
    // The cosines of a full circle cancel, and the one left out, at m = 0, is 1.
    , inverseWeightSum_(1.0 / (size + 1))
{}
