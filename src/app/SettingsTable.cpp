/*
 * Reads single settings with their defaults, completes a store that lacks some, and builds the
 * names of recordings. The type of a row selects the readSetting overload, and with it the default
 * and the checks. writeMissingSettings runs those same readers over the whole table, so the
 * default it stores is the value a reader would have returned anyway.
 */
#include "app/SettingsTable.h"

#include "analysis/Numeric.h"

#include <QDir>
#include <QSettings>

#include <tuple>

namespace {

using namespace setting;

// A tuple, because the rows differ in type. A setting left out here can still be read with its
// default, but that default is not written, and the preferences dialog, which reads the store
// directly, would show an empty value.
constexpr std::tuple allSettings{bindOpenSaveFolders,
                                 tempFilesFolder,
                                 filenameGeneratingString,
                                 fileGeneratingNumber,
                                 fileNumberOfDigits,
                                 noteRangeChoice,
                                 autoFollow,
                                 backgroundShading,
                                 freqA,
                                 soundInput,
                                 soundOutput,
                                 numberOfBuffers,
                                 numberOfChannels,
                                 sampleRate,
                                 bitsPerSample,
                                 muteOutput,
                                 bufferSizeValue,
                                 bufferSizeUnit,
                                 bufferSizeRound,
                                 stepSizeValue,
                                 stepSizeUnit,
                                 stepSizeRound,
                                 doingHarmonicAnalysis,
                                 doingFreqAnalysis,
                                 doingEqualLoudness,
                                 doingAutoNoiseFloor,
                                 doingDetailedPitch,
                                 analysisType,
                                 thresholdValue,
                                 fastUpdateSpeed,
                                 slowUpdateSpeed,
                                 theBackgroundColor,
                                 shading1Color,
                                 shading2Color,
                                 displayBackgroundShading,
                                 useTopLevelWidgets,
                                 rememberOpenFolder,
                                 openFilesFolder,
                                 rememberSaveFolder,
                                 saveFilesFolder,
                                 appendWav,
                                 showMeanVarianceBars,
                                 savingMode,
                                 vibratoSineStyle,
                                 mouseWheelZooms};

// Only the key's presence counts: a stored number outside its range stays in the store, and
// readSetting replaces it at each reading.
template <typename Row>
void writeIfMissing(QSettings& store, const Row& row)
{
    if (!store.contains(row.key))
        store.setValue(row.key, readSetting(store, row));
}

} // namespace

bool readSetting(const QSettings& store, const BoolSetting& row)
{
    // QVariant takes "1" as true, unlike Settings::getBool.
    return store.value(row.key, row.initial).toBool();
}

int readSetting(const QSettings& store, const IntSetting& row)
{
    // Read as a real number, because the reference A is stored as one.
    bool isNumber = false;
    // isNumber is needed because unreadable text converts to 0, which some rows allow. A value out
    // of range is not clamped: 25 for fileNumberOfDigits, which allows 0 to 20, gives the default
    // 2.
    const int value = roundToInt(store.value(row.key).toDouble(&isNumber));
    return isNumber && value >= row.low && value <= row.high ? value : row.initial;
}

QString readSetting(const QSettings& store, const TextSetting& row)
{
    return store.value(row.key, row.initial).toString();
}

QString readSetting(const QSettings& store, const FolderSetting& row)
{
    // The default is the working folder at the time of the call, so it can vary until
    // writeMissingSettings has stored one.
    return store.value(row.key, QDir::toNativeSeparators(QDir::currentPath())).toString();
}

void writeMissingSettings(QSettings& store)
{
    // std::apply unpacks the tuple, and the fold calls writeIfMissing for each row with that row's
    // own type, in table order.
    std::apply([&store](const auto&... row) { (writeIfMissing(store, row), ...); }, allSettings);
}

QString recordingName(const QString& base, int number, int digits)
{
    // Padding does not shorten: with 2 digits, 1 becomes "01" and 123 stays "123", so "Untitled"
    // gives "Untitled01.wav" and "Untitled123.wav".
    const QString numberText = digits > 0 ? QString::number(number).rightJustified(digits, '0') : QString();
    return base + numberText + ".wav";
}
