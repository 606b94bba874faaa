/*
 * Sets up the sounds, recordings and devices that the sound tests share. open or createRecording
 * provides a SoundFile, openDevices gives control a stream to suit it, and launch starts the
 * thread. Setup that fails throws, which ends the test at once.
 */
#include "sound/SoundFixture.h"

#include <QDir>
#include <QFile>

std::string encoded(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string messagesOf(const std::function<void()>& action)
{
    // Captures cannot be nested, so action must not call messagesOf itself.
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

Pcm slice(const Pcm& samples, int begin, int end)
{
    const int size = static_cast<int>(samples.size());
    // Both ends are cut to the size, so a slice past the end is short or empty; begin must not
    // exceed end.
    return {samples.begin() + std::min(begin, size), samples.begin() + std::min(end, size)};
}

QStringList SoundFixture::temporaryFiles() const
{
    return QDir(tempFolder_.path()).entryList(QDir::Files);
}

void SoundFixture::open(const Wave& wave, const ChunkSizes& sizes)
{
    // Replacing the old sound releases its files first, so sound.wav can be written anew and
    // temp001.wav is free again.
    sound = std::make_unique<SoundFile>(settings, options);
    writeFile(pathOf("sound.wav"), wave.bytes());
    if (!sound->openExisting(encoded(pathOf("sound.wav")), sizes) || !sound->analyseWholeFile())
        throw std::runtime_error("The sound did not open.");
}

void SoundFixture::createRecording(const PcmFormat& format, int window, int step)
{
    recording = std::make_unique<SoundFile>(settings, options);
    // createForRecording refuses a path that already exists.
    QFile::remove(recordingPath);
    if (!recording->createForRecording(encoded(recordingPath), format, window, step))
        throw std::runtime_error("The recording was not created.");
}

void SoundFixture::openDevices(SoundSystem& system, const SoundFile* play, const SoundFile* record,
                               const DeviceChoice& devices)
{
    control.soundMode = !record ? ModePlayback : play ? ModeDuplex : ModeCapture;
    control.audioStream = std::make_unique<AudioStream>(devices, system);
    const int mode = (play ? StreamWrite : 0) | (record ? StreamRead : 0);
    // A recording sets the format and buffer size whenever there is one; otherwise a device buffer
    // holds half a window, 1024 frames of 2048. At least one of the two files is needed.
    const bool opened = record ? control.audioStream->open(mode, record->format(), record->framesPerChunk())
                               : control.audioStream->open(mode, play->format(), play->bufferSize() / 2);
    if (!opened)
        throw std::runtime_error("The device did not open.");
}

Pcm SoundFixture::recordedSamples() const
{
    return readWave(recordingPath).value_or(Wave{}).pcm();
}

void RunFixture::launch(SoundSystem& system, SoundFile* play, SoundFile* record, const DeviceChoice& devices)
{
    // Delivers events left from the previous run before the log is emptied; a late
    // SoundStoppedEvent would let runEnds return too soon.
    QCoreApplication::processEvents();
    log_.types.clear();
    openDevices(system, play, record, devices);
    thread.launch(play, record);
}

bool RunFixture::runEnds()
{
    // The stop event can arrive while the thread is still finishing, so wait() follows it.
    return waitUntil([this] { return !events().empty() && events().back() == SoundStoppedEvent; })
           && thread.wait();
}
