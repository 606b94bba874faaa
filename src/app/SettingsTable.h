#pragma once

#include <QString>

class QSettings;

/// Every persistent setting, with its key and its default. A key that the preferences dialog edits is the
/// text of the widget's tab, a slash, and the widget's object name.

struct BoolSetting
{
    const char* key;
    bool initial;
};

struct IntSetting
{
    const char* key;
    int initial;
    /// The values that work. Anything else in the store reads as `initial`.
    int low;
    int high;
};

struct TextSetting
{
    const char* key;
    const char* initial;
};

/// A path whose default is the working folder.
struct FolderSetting
{
    const char* key;
};

/// The unit of an analysis size. Any other text means samples.
inline constexpr const char* millisecondsUnit = "milli-seconds";

namespace setting {

// clang-format off
inline constexpr BoolSetting   bindOpenSaveFolders      {"General/bindOpenSaveFolders", true};
inline constexpr FolderSetting tempFilesFolder          {"General/tempFilesFolder"};
inline constexpr TextSetting   filenameGeneratingString {"General/filenameGeneratingString", "Untitled"};
inline constexpr IntSetting    fileGeneratingNumber     {"General/fileGeneratingNumber", 1, 0, 99'999'999};
inline constexpr IntSetting    fileNumberOfDigits       {"General/fileNumberOfDigits", 2, 0, 20};
inline constexpr TextSetting   noteRangeChoice          {"General/noteRangeChoice",
    "Notes F1 and higher - Cello, Guitar, Bass Clarinet, General sounds ..."};

inline constexpr BoolSetting   autoFollow               {"View/autoFollow", false};
inline constexpr BoolSetting   backgroundShading        {"View/backgroundShading", true};
inline constexpr IntSetting    freqA                    {"View/freqA", 440, 1, 99'999};

inline constexpr TextSetting   soundInput               {"Sound/soundInput", "Default"};
inline constexpr TextSetting   soundOutput              {"Sound/soundOutput", "Default"};
inline constexpr IntSetting    numberOfBuffers          {"Sound/numberOfBuffers", 4, 1, 63};
inline constexpr TextSetting   numberOfChannels         {"Sound/numberOfChannels", "Mono"};
inline constexpr IntSetting    sampleRate               {"Sound/sampleRate", 44'100, 1000, 768'000};
inline constexpr IntSetting    bitsPerSample            {"Sound/bitsPerSample", 16, 8, 32};
inline constexpr BoolSetting   muteOutput               {"Sound/muteOutput", true};

inline constexpr IntSetting    bufferSizeValue          {"Analysis/bufferSizeValue", 48, 1, 99'999};
inline constexpr TextSetting   bufferSizeUnit           {"Analysis/bufferSizeUnit", millisecondsUnit};
inline constexpr BoolSetting   bufferSizeRound          {"Analysis/bufferSizeRound", true};
inline constexpr IntSetting    stepSizeValue            {"Analysis/stepSizeValue", 24, 1, 99'999};
inline constexpr TextSetting   stepSizeUnit             {"Analysis/stepSizeUnit", millisecondsUnit};
inline constexpr BoolSetting   stepSizeRound            {"Analysis/stepSizeRound", true};
inline constexpr BoolSetting   doingHarmonicAnalysis    {"Analysis/doingHarmonicAnalysis", true};
inline constexpr BoolSetting   doingFreqAnalysis        {"Analysis/doingFreqAnalysis", true};
inline constexpr BoolSetting   doingEqualLoudness       {"Analysis/doingEqualLoudness", true};
inline constexpr BoolSetting   doingAutoNoiseFloor      {"Analysis/doingAutoNoiseFloor", true};
inline constexpr BoolSetting   doingDetailedPitch       {"Analysis/doingDetailedPitch", true};
inline constexpr TextSetting   analysisType             {"Analysis/analysisType", "CPM"};
inline constexpr IntSetting    thresholdValue           {"Analysis/thresholdValue", 93, 1, 100};

inline constexpr IntSetting    fastUpdateSpeed          {"Display/fastUpdateSpeed", 75, 0, 99'999};
inline constexpr IntSetting    slowUpdateSpeed          {"Display/slowUpdateSpeed", 150, 0, 99'999};
inline constexpr TextSetting   theBackgroundColor       {"Display/theBackgroundColor", "#BBCDE2"};
inline constexpr TextSetting   shading1Color            {"Display/shading1Color", "#BBCDEF"};
inline constexpr TextSetting   shading2Color            {"Display/shading2Color", "#CBCDE2"};
inline constexpr BoolSetting   displayBackgroundShading {"Display/displayBackgroundShading", true};
inline constexpr BoolSetting   useTopLevelWidgets       {"Display/useTopLevelWidgets", false};

inline constexpr BoolSetting   rememberOpenFolder       {"Dialogs/rememberOpenFolder", true};
inline constexpr FolderSetting openFilesFolder          {"Dialogs/openFilesFolder"};
inline constexpr BoolSetting   rememberSaveFolder       {"Dialogs/rememberSaveFolder", true};
inline constexpr FolderSetting saveFilesFolder          {"Dialogs/saveFilesFolder"};
inline constexpr BoolSetting   appendWav                {"Dialogs/appendWav", true};

inline constexpr BoolSetting   showMeanVarianceBars     {"Advanced/showMeanVarianceBars", false};
inline constexpr TextSetting   savingMode               {"Advanced/savingMode",
    "Ask when closing unsaved files (normal)"};
inline constexpr BoolSetting   vibratoSineStyle         {"Advanced/vibratoSineStyle", false};
inline constexpr BoolSetting   mouseWheelZooms          {"Advanced/mouseWheelZooms", false};
// clang-format on

} // namespace setting

/// A missing key reads as its default.
[[nodiscard]] bool readSetting(const QSettings& store, const BoolSetting& row);
[[nodiscard]] int readSetting(const QSettings& store, const IntSetting& row);
[[nodiscard]] QString readSetting(const QSettings& store, const TextSetting& row);
[[nodiscard]] QString readSetting(const QSettings& store, const FolderSetting& row);

/// Writes the default of every key that the store lacks, and leaves the others as they are.
void writeMissingSettings(QSettings& store);

/// The file name of a recording: `base`, then `number` padded to `digits` places, then ".wav".
/// With 0 digits there is no number.
[[nodiscard]] QString recordingName(const QString& base, int number, int digits);
