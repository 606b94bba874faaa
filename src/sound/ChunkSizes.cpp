/*
 * Turns length settings into frame counts and forces a window and step into the range that can be
 * analysed.
 */
#include "sound/ChunkSizes.h"

#include "analysis/Numeric.h"

#include <algorithm>

int SizeSetting::frames(int rate) const
{
    constexpr double millisecondsPerSecond = 1000;
    // At 48000 Hz, 48 ms are 2304 frames before rounding to a power of two.
    const int count =
        inMilliseconds ? truncToInt(static_cast<double>(value) * rate / millisecondsPerSecond) : value;
    return roundToPowerOfTwo && count > 0 ? truncToInt(nearestPowerOfTwo(count)) : count;
}

ChunkGeometry workingGeometry(ChunkGeometry wanted)
{
    wanted.windowSize = std::clamp(wanted.windowSize, minWindowSize, maxWindowSize);
    // The window is limited first, because it bounds the step.
    wanted.stepSize = std::clamp(wanted.stepSize, 1, wanted.windowSize);
    return wanted;
}
