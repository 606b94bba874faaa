/*
 * Takes arbitrary bytes through the life of a sound: written to a file, opened, analysed, played,
 * exported and released. A file that fails to open is a normal outcome, whereas a broken
 * expectation aborts the process, which a fuzzer records as a crash.
 */
#include "FuzzWave.h"

#include "analysis/Channel.h"
#include "analysis/PitchTrackExport.h"
#include "sound/SoundFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>

namespace {

constexpr ChunkSizes inFrames(int window, int step)
{
    return {{window, false, false}, {step, false, false}};
}

constexpr std::array sizeChoices{ChunkSizes{}, inFrames(0, 5), inFrames(33, 99), inFrames(250, 37)};

// Unlike assert, this also holds in builds that define NDEBUG.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

void useSound(SoundFile& sound)
{
    require(static_cast<bool>(sound.analyseWholeFile()));
    const int laterFrames = sound.totalFrames() - sound.firstBlockFrames();
    // With a first block of 1000 frames and 400 to a chunk, 1900 frames make 1 + 900 / 400 = 3
    // chunks. A sound shorter than the first block has none.
    require(sound.totalChunks() == (laterFrames < 0 ? 0 : 1 + laterFrames / sound.framesPerChunk()));

    const AnalysisUser correlationView(sound.settings().activeAnalysisUsers);
    const AnalysisUser spectrumView(sound.settings().activeSpectrumUsers);
    const AnalysisUser cepstrumView(sound.settings().activeCepstrumUsers);
    Channel& channel = sound.channel(0);
    // Short sounds lead outside the range on purpose: without chunks, the positions are 0, 0 and
    // -2.
    for (const int chunk : {0, sound.totalChunks() / 2, sound.totalChunks() - 2}) {
        sound.seekChunk(chunk);
        sound.playOneChunk(nullptr, &channel);
    }
    channel.applyThresholdPercentage(80);
    channel.rescoreAllChunks();

    QBuffer track;
    track.open(QIODevice::WriteOnly);
    require(writePitchTrack(channel, ExportType::PlainText, track));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    QFile file(folder.filePath("input.wav"));
    const auto length = static_cast<qint64>(size);
    require(file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char*>(data), length) == length);
    file.close();

    // The byte stays part of the file too. For example, 0x5B picks the sizes (250, 37) and
    // analysis type 2, and turns equal loudness and the automatic noise floor off but leaves
    // detailed pitch on.
    const unsigned choice = size > 0 ? data[size - 1] : 0;
    AnalysisSettings settings;
    settings.analysisType = static_cast<AnalysisType>(choice / 4 % 4 % 3);
    settings.doingEqualLoudness = (choice & 0x10U) == 0;
    settings.doingDetailedPitch = (choice & 0x20U) == 0;
    settings.doingAutoNoiseFloor = (choice & 0x40U) == 0;

    SoundFile sound(settings, {QFile::encodeName(folder.path()).toStdString()});
    if (sound.openExisting(QFile::encodeName(file.fileName()).toStdString(), sizeChoices[choice % 4]))
        useSound(sound);
    sound.release();
    // Only input.wav may remain, so a temporary file that outlives release() is caught here.
    require(QDir(folder.path()).entryList(QDir::Files).size() == 1);
    return 0;
}
