/*
 * Starts each amplitude mode at its initial low and high thresholds and lets them be read and
 * replaced one at a time; the index must be LowThreshold or HighThreshold.
 */
#include "analysis/AnalysisSettings.h"

AnalysisSettings::AnalysisSettings()
{
    for (int mode = 0; mode < amplitudeModeCount; ++mode) {
        for (const int index : {LowThreshold, HighThreshold})
            modeThresholds_[mode][index] = amplitudeModes[mode].initialThresholds[index];
    }
}

double AnalysisSettings::modeThreshold(AmplitudeMode mode, int index) const
{
    return modeThresholds_[mode][index];
}

void AnalysisSettings::setModeThreshold(AmplitudeMode mode, int index, double value)
{
    modeThresholds_[mode][index] = value;
}

bool AnalysisSettings::hasActiveUsers() const
{
    // Three separate reads, not one snapshot, while users come and go.
    return activeAnalysisUsers != 0 || activeSpectrumUsers != 0 || activeCepstrumUsers != 0;
}
