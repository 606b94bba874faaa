#pragma once

#include "analysis/AnalysisSettings.h"
#include "analysis/Channel.h"
#include "app/SettingsTable.h"
#include "app/View.h"
#include "sound/AudioThread.h"
#include "sound/SoundFile.h"

#include <QColor>
#include <QObject>
#include <QSettings>

#include <array>
#include <memory>
#include <vector>

class UserPrompts;

/// What closing an unsaved recording does.
enum SavingMode { SavingAsk, SavingDiscard, SavingKeep };

/// The state that the whole program shares: the settings, the open sounds and their channels, the active
/// channel, the View, and the audio thread. There is one at a time, and `gdata` points to it while it lives.
///
/// GUI thread only, except for doChunkUpdate(). Times are in seconds.
class GData : public QObject
{
    Q_OBJECT

public:
    /// Opens the user's own settings store.
    GData();
    explicit GData(std::unique_ptr<QSettings> settings, SoundSystem& soundSystem = platformSoundSystem());
    /// Stops any sound and closes every file without a question. Recordings stay on disk.
    ~GData() override;

    [[nodiscard]] View* view() const { return view_.get(); }

    /// Connects the main window, which takes both roles; it passes nulls before it is deleted.
    /// `receiver` gets the audio thread's events and SettingsChangedEvent. Without prompts every question
    /// counts as cancelled.
    void attachWindow(QObject* receiver, UserPrompts* prompts);
    /// Posts one of the custom events to that receiver.
    void postEvent(QEvent::Type type) const;

    // Sounds, channels and the time range (GData.cpp).

    [[nodiscard]] const std::vector<std::unique_ptr<SoundFile>>& soundFiles() const { return soundFiles_; }
    /// The channels of all sounds, in the order of soundFiles().
    [[nodiscard]] const std::vector<Channel*>& channels() const { return channels_; }
    SoundFile* addFile(std::unique_ptr<SoundFile> sound);
    /// Hands the sound back, or null if it was not listed, and activates one of the remaining channels.
    std::unique_ptr<SoundFile> removeFile(SoundFile* sound);
    [[nodiscard]] QColor nextChannelColor();

    /// These three are null when there is none. Hold the channel's lock while using the record.
    [[nodiscard]] Channel* activeChannel() const { return control_.activeChannel; }
    [[nodiscard]] SoundFile* activeSoundFile() const;
    [[nodiscard]] const ChunkAnalysis* activeChunkData() const;
    void setActiveChannel(Channel* channel);

    /// The time range of all sounds. It always includes 0.
    [[nodiscard]] double leftTime() const { return leftTime_; }
    [[nodiscard]] double rightTime() const { return rightTime_; }
    void setLeftTime(double x);
    void setRightTime(double x);
    void updateViewLeftRightTimes();

    /// Moves the active sound and the View to a time, clamped to the range. Does nothing during a recording.
    /// The caller holds no channel's lock.
    void updateActiveChunkTime(double t);
    /// Emits onChunkUpdate(). Any thread may call it.
    void doChunkUpdate();

    /// Indices into keyNames, scalePatterns() and tuningSystems().
    [[nodiscard]] int currentMusicKey() const { return currentMusicKey_; }
    [[nodiscard]] int musicKeyType() const { return musicKeyType_; }
    [[nodiscard]] int temperedType() const { return temperedType_; }
    void setMusicKey(int key);
    void setMusicKeyType(int type);
    void setTemperedType(int type);
    /// How many of scalePatterns() the tuning offers: the minor scales exist only in even temperament.
    [[nodiscard]] int scaleCount() const;

    /// Kept, but without effect.
    void setInterpolatingType(int type) { interpolatingType_ = type; }
    void setBisectionSteps(int steps) { bisectionSteps_ = steps; }
    void setFastRepeats(int repeats) { fastRepeats_ = repeats; }

    // Opening and recording (GDataOpening.cpp).

    /// Opens a WAV file, analyses all of it and makes its first channel active. A failure is reported to the
    /// user and gives null.
    SoundFile* openFile(const QString& path, const SoundFile::Progress& progress = {});
    /// Starts a recording under the next free generated name, with `andPlay` while playing the active sound.
    /// If sound is running it only stops it. A failure is reported to the user and gives null.
    SoundFile* openRecord(bool andPlay);
    /// True while openFile() analyses. Meanwhile opening, recording and closing are refused.
    [[nodiscard]] bool isAnalysing() const { return analysing_; }

    // Saving and closing (GDataSaving.cpp).

    enum class Outcome { Failed = -1, Done = 0, Cancelled = 1 };

    /// Asks for a new name, and whether to overwrite; null when the user cancels.
    [[nodiscard]] QString saveFileAsk(const QString& oldFilename);
    /// Moves the sound's file. A null name counts as cancelled. It fails for the name of another unsaved
    /// recording, since discarding that one would delete what was saved.
    Outcome saveFile(SoundFile* sound, const QString& newFilename);
    void saveActiveFile();
    /// Failed means a null sound. When saving fails the user is told, and the close counts as cancelled.
    Outcome closeFile(SoundFile* sound, SavingMode mode);
    void closeActiveFile();
    /// False when a sound stays open.
    bool closeAllFiles();

    // Playing, recording and moving in time (GDataSound.cpp).

    [[nodiscard]] SoundSystem& soundSystem() const { return soundSystem_; }
    [[nodiscard]] SoundMode soundMode() const { return control_.soundMode; }
    [[nodiscard]] SoundState soundState() const { return control_.soundState; }
    /// From the moment a run is launched until it has ended; soundState() lags behind at the start.
    [[nodiscard]] bool isSoundRunning() const;
    [[nodiscard]] bool isRecording() const;

    /// False only for a null sound. Without an output device it plays silently.
    bool playSound(SoundFile* sound);
    bool play();
    /// Records into a newly created sound, while playing `toPlay` if there is one. False when the device
    /// cannot be opened.
    bool openPlayRecord(SoundFile* toRecord, SoundFile* toPlay);
    void pauseSound();
    /// Returns when the audio thread has ended.
    void stop();

    /// The answer to FastUpdateEvent and SlowUpdateEvent: moves the View to the running sound's chunk,
    /// recomputes the time range and lets the audio thread post the next one.
    void followSound();
    /// The answer to SoundStoppedEvent: moves the View to the chunk where the run left its sound, which the
    /// last update event may not have reached.
    void followEndedRun();
    /// The answer to SoundStoppedEvent: tells the user if the disk or the device cut a recording short.
    void reportInterruptedRecording();

    void beginning();
    void end();
    void rewind();
    void fastforward();

    // Settings (GDataSettings.cpp).

    [[nodiscard]] QSettings* settings() const { return settings_.get(); }
    /// Both take a row of SettingsTable.h, as in settingValue(setting::appendWav).
    template <typename Row>
    [[nodiscard]] auto settingValue(const Row& row) const
    {
        return readSetting(*settings_, row);
    }
    template <typename Row>
    void setSettingValue(const Row& row, const QVariant& value)
    {
        settings_->setValue(row.key, value);
    }

    /// Reads the cached settings again and has the views redrawn: the answer to SettingsChangedEvent.
    void updateQuickRefSettings();

    /// The analysis switches, the thresholds, and the counters for AnalysisUser.
    [[nodiscard]] AnalysisSettings& analysisSettings() { return analysisSettings_; }
    [[nodiscard]] bool doingFreqAnalysis() const { return analysisSettings_.doingFreqAnalysis; }
    [[nodiscard]] AnalysisType analysisType() const { return analysisSettings_.analysisType; }

    [[nodiscard]] QColor backgroundColor() const { return backgroundColor_; }
    [[nodiscard]] QColor shading1Color() const { return shading1Color_; }
    [[nodiscard]] QColor shading2Color() const { return shading2Color_; }
    /// In milliseconds; at least 1.
    [[nodiscard]] int fastUpdateSpeed() const { return control_.fastUpdateSpeed; }
    [[nodiscard]] int slowUpdateSpeed() const { return control_.slowUpdateSpeed; }
    [[nodiscard]] SavingMode savingMode() const { return savingMode_; }
    [[nodiscard]] bool showMeanVarianceBars() const { return showMeanVarianceBars_; }
    [[nodiscard]] bool mouseWheelZooms() const { return mouseWheelZooms_; }
    [[nodiscard]] bool vibratoSineStyle() const { return vibratoSineStyle_; }
    [[nodiscard]] static constexpr bool scoreAntialiasing() { return true; }

    /// The reference A in Hz, and how many semitones it lies above 440 Hz.
    [[nodiscard]] double freqA() const { return freqA_; }
    [[nodiscard]] double pitchOffset() const { return pitchOffset_; }
    void setFreqA(double frequency);

    /// In frames, at a sample rate in Hz.
    [[nodiscard]] int analysisBufferSize(int rate) const;
    [[nodiscard]] int analysisStepSize(int rate) const;
    /// The name that the settings give the next recording, whether or not it is free.
    [[nodiscard]] QString generatedFilename() const;

    /// Both setters score every chunk again, so the caller holds no channel's lock.
    [[nodiscard]] double modeThreshold(AmplitudeMode mode, int index) const;
    void setModeThreshold(AmplitudeMode mode, int index, double value);
    [[nodiscard]] double modeWeight(int index) const { return modeWeights_.at(index); }
    void setModeWeight(int index, double value);

    /// What the amplitude strip shows, and how the contour is coloured: 0 by clarity, otherwise by note.
    [[nodiscard]] AmplitudeMode amplitudeMode() const { return amplitudeMode_; }
    [[nodiscard]] int pitchContourMode() const { return pitchContourMode_; }
    void setAmplitudeMode(int mode);
    void setPitchContourMode(int mode);

    void clearPitchLookups();
    void clearAmplitudeLookups();
    void recomputeChannelScores();

    /// The active channel's period threshold in percent, or without one the default.
    [[nodiscard]] int activeIntThreshold() const;
    void resetActiveIntThreshold(int thresholdPercentage) const;

signals:
    void activeChannelChanged(Channel* active);
    void activeIntThresholdChanged(int thresholdPercentage);
    void leftTimeChanged(double x);
    void rightTimeChanged(double x);
    void timeRangeChanged(double leftTime, double rightTime);
    void channelsChanged();
    /// The active sound has another current chunk. While sound runs it comes from the audio thread.
    void onChunkUpdate();
    void musicKeyChanged(int key);
    void musicKeyTypeChanged(int type);
    void temperedTypeChanged(int type);
    void scaleCountChanged(int count);
    void freqAChanged(double frequency);

    /// For the status bar.
    void statusMessage(const QString& text, int milliseconds);
    /// The user has been told that the temporary folder cannot be written, and should choose another.
    void preferencesNeeded();
    /// isAnalysing() is false again. Emitted as the last step of openFile().
    void analysisFinished();

private:
    [[nodiscard]] std::unique_ptr<SoundFile> newSoundFile();
    [[nodiscard]] std::unique_ptr<SoundFile> createRecording(const SoundFile* toPlay);
    [[nodiscard]] QString freeRecordingPath();
    void advanceRecordingNumber();
    void reportUnwritable(const std::string& path);
    void showError(const QString& text) const;

    [[nodiscard]] bool isOtherRecording(const QString& path, const SoundFile* sound) const;
    void stopIfUsing(const SoundFile* sound);
    Outcome saveUnderChosenName(SoundFile* sound);
    /// Deletes the sound, and then its file.
    static void discard(std::unique_ptr<SoundFile> sound);

    [[nodiscard]] bool openDevice(int mode, const PcmFormat& format, int framesPerBuffer);
    void moveTo(double t);
    [[nodiscard]] double windingStep() const;

    [[nodiscard]] ChunkSizes chunkSizes() const;
    [[nodiscard]] PcmFormat recordingFormat() const;
    void rescore();

    std::unique_ptr<QSettings> settings_;
    AnalysisSettings analysisSettings_;
    SoundSystem& soundSystem_;
    SoundControl control_;
    AudioThread audioThread_;
    std::unique_ptr<View> view_;
    QObject* receiver_ = nullptr;
    UserPrompts* prompts_ = nullptr;

    std::vector<std::unique_ptr<SoundFile>> soundFiles_;
    std::vector<Channel*> channels_;
    unsigned nextColor_ = 0;
    bool analysing_ = false;
    bool lastRunRecorded_ = false;
    /// The sound that the last run moved, until the View has caught up with it or the sound is closed.
    SoundFile* runSound_ = nullptr;
    double leftTime_ = 0;
    double rightTime_ = 5;

    static constexpr int keyOfC = 3;
    int currentMusicKey_ = keyOfC;
    int musicKeyType_ = 0;
    int temperedType_ = 0;
    int interpolatingType_ = 2;
    int bisectionSteps_ = 0;
    int fastRepeats_ = 0;

    QColor backgroundColor_;
    QColor shading1Color_;
    QColor shading2Color_;
    SavingMode savingMode_ = SavingAsk;
    bool showMeanVarianceBars_ = false;
    bool mouseWheelZooms_ = false;
    bool vibratoSineStyle_ = false;
    double freqA_ = 0;
    double pitchOffset_ = 0;
    std::array<double, 5> modeWeights_ = {0.2, 0.2, 0.2, 0.2, 0.2};
    AmplitudeMode amplitudeMode_ = AmpRms;
    int pitchContourMode_ = 0;
};

extern GData* gdata;
