/*
 * Turns a path or a request to record into an open sound. Both ways build the sound apart from the
 * shared lists and pass it to addFile() only once the analysis or the device has succeeded, so a
 * failure leaves the open sounds as they were. The temporary folder and the threshold are read
 * from the settings anew for each sound. The number for generated names lives in the settings too,
 * and moves past taken names and after each recording that starts.
 */
#include "analysis/Files.h"
#include "app/GData.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int failureMessageMilliseconds = 10'000;

bool isTaken(const QString& path)
{
    // exists() follows a link to its target, so a link whose target is gone counts as taken only
    // through isSymLink().
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

std::unique_ptr<SoundFile> GData::newSoundFile()
{
    // updateQuickRefSettings() does not read this setting, so it is refreshed here before the
    // sound is built.
    analysisSettings_.thresholdValue = settingValue(setting::thresholdValue);
    return std::make_unique<SoundFile>(
        analysisSettings_, SoundFileOptions{.tempFolder = encodedPath(settingValue(setting::tempFilesFolder)),
                                            .nextChannelColor = [this] { return nextChannelColor(); }});
}

void GData::reportUnwritable(const std::string& path)
{
    showError("Error opening " + decodedPath(path)
              + " for writing.\nPossible cause: temp folder is read-only or disk is out of space.\n"
                "Please select a writable Temp Folder");
    emit preferencesNeeded();
}

SoundFile* GData::openFile(const QString& path, const SoundFile::Progress& progress)
{
    if (analysing_)
        return nullptr;

    // Should the progress callback lead back into opening, recording or closing, this flag makes
    // those calls refuse.
    analysing_ = true;
    std::unique_ptr<SoundFile> sound = newSoundFile();
    SoundResult result = sound->openExisting(encodedPath(path), chunkSizes());
    if (result)
        result = sound->analyseWholeFile(progress);
    // Cleared before the signals below, so that their slots can open and close sounds again.
    analysing_ = false;

    SoundFile* opened = nullptr;
    if (result) {
        // The range is that of the other sounds until the event is handled, so a first sound opens at time 0.
        updateViewLeftRightTimes();
        opened = addFile(std::move(sound));
        setActiveChannel(&opened->channel(0));
        postEvent(SlowUpdateEvent);
    } else {
        sound.reset();
        std::fprintf(stderr, "Error opening %s\n", encodedPath(path).c_str());
        emit statusMessage("Error opening " + path, failureMessageMilliseconds);
        // Only these two errors point to the temporary folder; others get just the status message.
        if (result.error == SoundError::CannotCreate || result.error == SoundError::DiskFull)
            reportUnwritable(result.path);
    }
    emit analysisFinished();
    return opened;
}

void GData::advanceRecordingNumber()
{
    setSettingValue(setting::fileGeneratingNumber, settingValue(setting::fileGeneratingNumber) + 1);
}

QString GData::freeRecordingPath()
{
    const QDir folder(settingValue(setting::tempFilesFolder));
    QString path = folder.absoluteFilePath(generatedFilename());

    // A name without a number can only become free by gaining one.
    const int digits = std::max(settingValue(setting::fileNumberOfDigits), 1);
    // The current number is tried before it is advanced. If 3 and 4 are taken and the setting is
    // 3, the loop finds both taken, stores 4 and then 5, and leaves with 5 still stored.
    while (isTaken(path)) {
        path = folder.absoluteFilePath(recordingName(settingValue(setting::filenameGeneratingString),
                                                     settingValue(setting::fileGeneratingNumber), digits));
        if (isTaken(path))
            advanceRecordingNumber();
    }
    return QDir::toNativeSeparators(path);
}

std::unique_ptr<SoundFile> GData::createRecording(const SoundFile* toPlay)
{
    // A recording made while playing takes over the format and window of the played sound, with
    // steps of half a window: a window of 1024 frames gives steps of 512.
    const PcmFormat format = toPlay ? toPlay->format() : recordingFormat();
    const int windowSize = toPlay ? toPlay->bufferSize() : analysisBufferSize(format.freq);
    const int stepSize = toPlay ? windowSize / 2 : analysisStepSize(format.freq);

    std::unique_ptr<SoundFile> sound = newSoundFile();
    const SoundResult result =
        sound->createForRecording(encodedPath(freeRecordingPath()), format, windowSize, stepSize);
    if (result)
        return sound;
    reportUnwritable(result.path);
    return nullptr;
}

SoundFile* GData::openRecord(bool andPlay)
{
    if (isSoundRunning()) {
        stop();
        return nullptr;
    }
    if (analysing_)
        return nullptr;

    SoundFile* toPlay = andPlay ? activeSoundFile() : nullptr;
    std::unique_ptr<SoundFile> sound = createRecording(toPlay);
    if (!sound)
        return nullptr;
    if (!openPlayRecord(sound.get(), toPlay)) {
        // The sound is not listed yet, so deleting it and its new file undoes everything.
        discard(std::move(sound));
        showError("Error opening sound device for recording");
        return nullptr;
    }

    SoundFile* recording = addFile(std::move(sound));
    // Set directly, because updateActiveChunkTime() returns at once during a recording and
    // setActiveChannel() cannot move the View.
    view_->setCurrentTime(0);
    setActiveChannel(&recording->channel(0));
    // Comes last, so a failed start does not use up a number.
    advanceRecordingNumber();
    return recording;
}
