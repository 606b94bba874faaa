/*
 * Copies the stored settings into typed fields for the views and the analysis, and passes a change
 * on to what was derived from it. Texts become enums, clock intervals get a lower limit, and sizes
 * are worked out in frames once a sample rate is known. A change that affects colours or scores
 * also invalidates the channels' drawing caches, which would otherwise keep showing the old
 * values. Thresholds and weights are shared by all channels, so setting one rescores every chunk
 * of each.
 */
#include "analysis/MusicTables.h"
#include "analysis/Numeric.h"
#include "app/GData.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

constexpr double standardFreqA = 440;

/// A clock of no interval would keep a processor busy for as long as the program runs.
constexpr int shortestInterval = 1;

// A text that matches neither comparison gives CpmModifiedCepstrum.
AnalysisType analysisTypeNamed(const QString& text)
{
    if (text == setting::analysisType.initial)
        return AnalysisType::Cpm;
    return text == "Autocorrelation" ? AnalysisType::Autocorrelation : AnalysisType::CpmModifiedCepstrum;
}

/// An unknown text gives the mode that can lose nothing.
SavingMode savingModeNamed(const QString& text)
{
    if (text == setting::savingMode.initial)
        return SavingAsk;
    return text == "Don't ask when closing unsaved files (use with care)" ? SavingDiscard : SavingKeep;
}

SizeSetting readSize(const QSettings& store, const IntSetting& value, const TextSetting& unit,
                     const BoolSetting& round)
{
    // The unit is compared in lower case, so capitals in the stored text do not matter. Text other
    // than millisecondsUnit leaves inMilliseconds false.
    return {.value = readSetting(store, value),
            .inMilliseconds = readSetting(store, unit).toLower() == millisecondsUnit,
            .roundToPowerOfTwo = readSetting(store, round)};
}

} // namespace

void GData::updateQuickRefSettings()
{
    // Kept for the comparison below, because the new colour is read into the same field.
    const QColor oldBackground = backgroundColor_;
    backgroundColor_.setNamedColor(settingValue(setting::theBackgroundColor));
    shading1Color_.setNamedColor(settingValue(setting::shading1Color));
    shading2Color_.setNamedColor(settingValue(setting::shading2Color));

    analysisSettings_.doingHarmonicAnalysis = settingValue(setting::doingHarmonicAnalysis);
    analysisSettings_.doingFreqAnalysis = settingValue(setting::doingFreqAnalysis);
    analysisSettings_.doingEqualLoudness = settingValue(setting::doingEqualLoudness);
    analysisSettings_.doingAutoNoiseFloor = settingValue(setting::doingAutoNoiseFloor);
    analysisSettings_.doingDetailedPitch = settingValue(setting::doingDetailedPitch);
    analysisSettings_.analysisType = analysisTypeNamed(settingValue(setting::analysisType));

    control_.fastUpdateSpeed = std::max(settingValue(setting::fastUpdateSpeed), shortestInterval);
    control_.slowUpdateSpeed = std::max(settingValue(setting::slowUpdateSpeed), shortestInterval);

    vibratoSineStyle_ = settingValue(setting::vibratoSineStyle);
    showMeanVarianceBars_ = settingValue(setting::showMeanVarianceBars);
    savingMode_ = savingModeNamed(settingValue(setting::savingMode));
    mouseWheelZooms_ = settingValue(setting::mouseWheelZooms);
    // Goes through the setter so that the pitch offset follows. The setter also writes the value
    // back to the store.
    setFreqA(settingValue(setting::freqA));

    // The contours' caches hold colours blended with the background.
    if (backgroundColor_ != oldBackground)
        clearPitchLookups();
    // Whatever is on the screen was drawn with the old settings, and a view that waits for its reading to
    // move might keep it for long.
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

void GData::setFreqA(double frequency)
{
    // Compared before the field is overwritten. freqA_ starts at 0, so the first frequency read
    // from the settings counts as a change.
    const bool changed = frequency != freqA_;
    freqA_ = frequency;
    // An A of 440 Hz gives 0, and one of 880 Hz gives 12 semitones.
    pitchOffset_ = freqToPitch(frequency) - freqToPitch(standardFreqA);
    setSettingValue(setting::freqA, frequency);
    if (changed)
        emit freqAChanged(frequency);
}

ChunkSizes GData::chunkSizes() const
{
    return {readSize(*settings_, setting::bufferSizeValue, setting::bufferSizeUnit, setting::bufferSizeRound),
            readSize(*settings_, setting::stepSizeValue, setting::stepSizeUnit, setting::stepSizeRound)};
}

int GData::analysisBufferSize(int rate) const
{
    // A size in milliseconds depends on the rate: before any rounding, 50 ms is 2400 frames at
    // 48000 Hz but 400 at 8000 Hz. The step size takes the same route, so both come from one
    // geometry.
    return workingGeometry(chunkSizes().geometryAt(rate)).windowSize;
}

int GData::analysisStepSize(int rate) const
{
    return workingGeometry(chunkSizes().geometryAt(rate)).stepSize;
}

PcmFormat GData::recordingFormat() const
{
    const int bits = settingValue(setting::bitsPerSample);
    // Other depths, such as 24, fall back to the setting's initial value. In the same way, a
    // channel text other than "mono" gives two channels.
    const bool writable = bits == 8 || bits == 16 || bits == 32;
    return {.freq = settingValue(setting::sampleRate),
            .channels = settingValue(setting::numberOfChannels).toLower() == "mono" ? 1 : 2,
            .bits = writable ? bits : setting::bitsPerSample.initial};
}

QString GData::generatedFilename() const
{
    // Passes the number of digits on as stored, whereas freeRecordingPath() raises it to at least
    // 1 when it has to look for another name.
    return recordingName(settingValue(setting::filenameGeneratingString),
                         settingValue(setting::fileGeneratingNumber),
                         settingValue(setting::fileNumberOfDigits));
}

double GData::modeThreshold(AmplitudeMode mode, int index) const
{
    return analysisSettings_.modeThreshold(mode, index);
}

void GData::setModeThreshold(AmplitudeMode mode, int index, double value)
{
    analysisSettings_.setModeThreshold(mode, index, value);
    rescore();
}

void GData::setModeWeight(int index, double value)
{
    // at() throws for an index outside 0 ... 4, before anything is rescored.
    modeWeights_.at(index) = value;
    rescore();
}

void GData::rescore()
{
    clearPitchLookups();
    // The amplitude strip can show the scores themselves.
    clearAmplitudeLookups();
    recomputeChannelScores();
}

void GData::setAmplitudeMode(int mode)
{
    if (mode == amplitudeMode_)
        return;
    // Bounded before the cast, so the enum stays within the known modes. The test above sees the
    // raw value: with mode 0 set, -1 passes it, becomes 0 again and merely clears the caches.
    amplitudeMode_ = static_cast<AmplitudeMode>(bounded(mode, 0, amplitudeModeCount - 1));
    clearAmplitudeLookups();
}

void GData::setPitchContourMode(int mode)
{
    if (mode == pitchContourMode_)
        return;
    pitchContourMode_ = mode;
    clearPitchLookups();
}

void GData::clearPitchLookups()
{
    // During construction the list is still empty, so the call from updateQuickRefSettings() has
    // nothing to clear.
    for (Channel* channel : channels_)
        channel->invalidatePitchCaches();
}

void GData::clearAmplitudeLookups()
{
    for (Channel* channel : channels_)
        channel->invalidateAmplitudeCache();
}

void GData::recomputeChannelScores()
{
    for (Channel* channel : channels_)
        channel->rescoreAllChunks();
}

int GData::activeIntThreshold() const
{
    const Channel* channel = activeChannel();
    // The setting is already in percent, while a channel keeps a fraction.
    if (!channel)
        return settingValue(setting::thresholdValue);
    const ChannelLock lock(*channel);
    // 0.93 gives 93. Rounding keeps a product that falls just below a whole number from losing one
    // percent.
    return roundToInt(channel->intThreshold * 100.0);
}

void GData::resetActiveIntThreshold(int thresholdPercentage) const
{
    // Changes the active channel only. The stored default stays as it is, and without an active
    // channel nothing happens.
    if (Channel* channel = activeChannel())
        channel->applyThresholdPercentage(thresholdPercentage);
}
