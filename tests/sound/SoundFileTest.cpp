/*
 * Tests SoundFile without an audio thread: opening and analysing, seeking and stepping, creating
 * and saving, and how these fail. The fixture's open() writes sound.wav, opens it and analyses it
 * whole; seekChunk and advancePlayback then fill the channel buffers, which are compared with
 * windows computed here from the raw samples. Beside its source a SoundFile keeps a filtered copy
 * in the temporary folder, numbered like temp001.wav, and several tests rest on which numbers are
 * free.
 */
#include "sound/SoundFixture.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using testing::ElementsAre;

namespace {

using SoundFileTest = SoundFixture;

ChunkSizes inFrames(int window, int step)
{
    return {{window, false, false}, {step, false, false}};
}

Samples samplesOf(const GrowArray<float>& window)
{
    return {window.begin(), window.end()};
}

/// The window that is centred on a frame of one channel, with silence outside the sound.
Samples windowAround(const Pcm& samples, int channel, int channels, int centre, int size)
{
    Samples window;
    // Starts half a window before the centre, rounded down: 1001 frames around frame 0 run from
    // -500 to 500.
    for (int frame = centre - size / 2; std::ssize(window) < size; ++frame) {
        const int index = frame * channels + channel;
        window.push_back(frame >= 0 && index < std::ssize(samples) ? samples[index] / 32767.0F : 0);
    }
    return window;
}

TEST_F(SoundFileTest, OnlyWholeBlocksMakeChunks)
{
    for (const auto& [frames, chunks] : {std::pair{0, 0}, {1023, 0}, {1024, 1}, {5119, 4}, {5120, 5}}) {
        open({.data = toBytes(uniquePcm(frames))});
        EXPECT_EQ(sound->totalChunks(), chunks) << frames;
        EXPECT_EQ(sound->currentChunk(), 0);
        EXPECT_FALSE(sound->firstPass());
    }
    EXPECT_EQ(settings.activeAnalysisUsers, 0);
}

TEST_F(SoundFileTest, ProgressRunsFromNothingToTheTotal)
{
    writeWave(pathOf("a.wav"), {Samples(151 * stepSize)});
    SoundFile file(settings, options);
    ASSERT_TRUE(file.openExisting(encoded(pathOf("a.wav"))));
    std::vector<int> reports;
    ASSERT_TRUE(file.analyseWholeFile([&](int done, int total) {
        reports.push_back(done);
        EXPECT_EQ(total, 151);
        // Reports come while the channel is unlocked, so a listener may lock and read it.
        EXPECT_FALSE(file.channel(0).isLocked());
    }));
    // Reports come at 0, 3 and so on to 150, which makes 51, and once more at the total of 151.
    ASSERT_EQ(reports.size(), 52);
    EXPECT_THAT((std::array{reports[0], reports[1], reports[50], reports[51]}), ElementsAre(0, 3, 150, 151));
}

TEST_F(SoundFileTest, SeekingAndPlayingLoadExactlyTheChunksWindow)
{
    const Pcm samples = uniquePcm(2 * 9000);
    for (const auto& [window, step] : {std::pair{2048, 1024}, {1001, 77}, {512, 512}}) {
        open({44100, 2, 16, toBytes(samples)}, inFrames(window, step));
        const int last = sound->totalChunks() - 1;
        // Seeking clamps nothing: positions outside the sound keep their number and load silence
        // where there are no frames. Ending at last - 2 leaves exactly two advances for the check
        // below.
        for (const int chunk : {3, 0, 1, last, last + 1, -1, -50, 100'000, last - 2}) {
            sound->seekChunk(chunk);
            EXPECT_EQ(sound->currentChunk(), chunk);
            EXPECT_EQ(samplesOf(sound->channel(1).inputData),
                      windowAround(samples, 1, 2, chunk * step, window))
                << window << ' ' << chunk;
        }

        EXPECT_TRUE(sound->advancePlayback(nullptr) && sound->advancePlayback(nullptr));
        EXPECT_FALSE(sound->advancePlayback(nullptr));
        EXPECT_EQ(sound->currentChunk(), last);
        // The filtered window has to be the same whether stepping or seeking led to the chunk.
        const Samples played = samplesOf(sound->channel(0).filteredData);
        sound->seekChunk(last);
        EXPECT_EQ(samplesOf(sound->channel(0).filteredData), played);
    }
}

TEST_F(SoundFileTest, TheCopyHoldsTheHighPassedSoundOnlyWithEqualLoudness)
{
    const Wave offset{.data = toBytes(Pcm(9000, 10'000))};
    open(offset);
    const Pcm copy = readWave(tempPathOf("temp001.wav")).value_or(Wave{}).pcm();
    ASSERT_EQ(copy.size(), 9000);
    // A constant level passes the high-pass filter at its onset and has decayed to 0 by the end.
    EXPECT_GT(copy.front(), 9000);
    EXPECT_EQ(copy.back(), 0);

    settings.doingEqualLoudness = false;
    open(offset);
    EXPECT_EQ(readFile(tempPathOf("temp001.wav")), Wave{}.bytes());
    EXPECT_TRUE(sound->advancePlayback(nullptr));
}

TEST_F(SoundFileTest, UnworkableSizesAreBroughtIntoRange)
{
    // A size is a number with two flags: the first means milliseconds, the second rounds to a
    // power of two. So 48 ms are 2116.8 frames, cut to 2116, and 1000 becomes 1024. A step is at
    // least 1 and at most the window.
    const std::vector<std::pair<ChunkSizes, std::pair<int, int>>> cases{
        {{}, {2048, 1024}},
        {{{48, true, false}, {1000, false, true}}, {2116, 1024}},
        {inFrames(512, 4096), {512, 512}},
        {{{0}, {-5}}, {minWindowSize, 1}},
        {{{99'999}, {99'999}}, {maxWindowSize, maxWindowSize}}};
    for (const auto& [sizes, expected] : cases) {
        open({.data = toBytes(uniquePcm(3000))}, sizes);
        EXPECT_EQ(std::pair(sound->bufferSize(), sound->framesPerChunk()), expected);
    }
}

TEST_F(SoundFileTest, ExchangesFilesWithSox)
{
    // Arguments are split at each space, so no path in them may contain one.
    const auto sox = [](const QString& arguments) {
        return QProcess::execute("sox", arguments.split(' ')) == 0;
    };
    QDir::setCurrent(pathOf(""));
    for (const QString bits : {"8", "16", "32"}) {
        for (const QString channels : {"1", "2"}) {
            SCOPED_TRACE((bits + " bits, " + channels + " channels").toStdString());
            // Without "wavpcm", sox gives wide samples the extensible header, which is not plain PCM.
            ASSERT_TRUE(sox("-n -r 44100 -b " + bits + " -c " + channels
                            + " -t wavpcm a.wav synth 0.5 sine 440 vol 0.5"));
            SoundFile file(settings, options);
            ASSERT_TRUE(file.openExisting("a.wav") && file.analyseWholeFile());
            // 0.5 s are 22050 frames, or 21 whole chunks of 1024; 440 Hz is pitch 69.
            ASSERT_EQ(file.totalChunks(), 21);
            EXPECT_NEAR(file.channel(channels.toInt() - 1).chunkData(10)->pitch, 69, 0.02);

            ASSERT_TRUE(sox(tempPathOf("temp001.wav") + " -t raw ours.raw"));
            EXPECT_EQ(readFile("ours.raw").size(), file.format().bytesIn(22050));
            EXPECT_TRUE(readFile("ours.raw") == readWave(tempPathOf("temp001.wav")).value_or(Wave{}).data);
        }
    }
    QDir::setCurrent(QDir::rootPath());
}

TEST_F(SoundFileTest, TheNameMustEndInWav)
{
    // The files have the same valid content, so the name alone decides: upper case and other
    // scripts are accepted, and the dot is required.
    for (const auto& [name, opens] : {std::pair{"Étude 曲.WAV", true}, {"a.aiff", false}, {"wav", false}}) {
        const std::string path = encoded(pathOf("")) + '/' + name;
        writeWave(pathOf("new"), {Samples(10)});
        ASSERT_EQ(std::rename(encoded(pathOf("new")).c_str(), path.c_str()), 0);
        SoundFile file(settings, options);
        SoundResult result;
        const std::string messages = messagesOf([&] { result = file.openExisting(path); });
        EXPECT_EQ(result.error, opens ? SoundError::None : SoundError::Refused);
        EXPECT_EQ(messages.ends_with("Cannot open file of this type. " + path + "\n"), !opens);
        std::remove(path.c_str());
    }
}

TEST_F(SoundFileTest, NoOtherFileIsOverwrittenOrRemoved)
{
    writeFile(tempPathOf("temp001.wav"), "precious");
    // QFile::exists takes a link to nowhere for a missing file, yet creating temp002.wav would
    // write through it. That number has to be skipped, so the copy that belongs to temp003.wav
    // becomes temp004.wav.
    ASSERT_TRUE(QFile::link(pathOf("nowhere"), tempPathOf("temp002.wav")));
    SoundFile file(settings, options);
    EXPECT_EQ(file.createForRecording(encoded(tempPathOf("temp001.wav")), mono, windowSize, stepSize).error,
              SoundError::CannotCreate);

    ASSERT_TRUE(file.createForRecording(encoded(tempPathOf("temp003.wav")), mono, windowSize, stepSize));
    EXPECT_EQ(file.filteredFilename(), encoded(tempPathOf("temp004.wav")));
    // Saving under the copy's own name puts the recording there, and release() must no longer
    // remove that file as temporary.
    ASSERT_TRUE(file.saveAs(encoded(tempPathOf("temp004.wav"))));
    file.release();

    EXPECT_THAT(temporaryFiles(), ElementsAre("temp001.wav", "temp004.wav"));
    EXPECT_EQ(readFile(tempPathOf("temp001.wav")), "precious");
    EXPECT_FALSE(QFile::exists(pathOf("nowhere")));
}

TEST_F(SoundFileTest, AnUnusableTemporaryFolderIsNamed)
{
    writeWave(pathOf("a.wav"), {Samples(10)});
    SoundFile file(settings, {encoded(pathOf("missing"))});
    for (const SoundResult& result :
         {file.openExisting(encoded(pathOf("a.wav"))),
          file.createForRecording(encoded(recordingPath), mono, windowSize, stepSize)}) {
        EXPECT_EQ(result.error, SoundError::CannotCreate);
        EXPECT_EQ(result.path, encoded(pathOf("missing/temp001.wav")));
    }
    EXPECT_THAT(QDir(pathOf("")).entryList(QDir::Files), ElementsAre("a.wav"));
}

TEST_F(SoundFileTest, ACopyThatFillsTheDiskFailsTheAnalysis)
{
    // The shorter sound meets the limit only when its last buffer is flushed.
    for (const int frames : {200'000, 20'000}) {
        writeWave(pathOf("a.wav"), {Samples(frames)});
        SoundFile file(settings, options);
        ASSERT_TRUE(file.openExisting(encoded(pathOf("a.wav"))));
        // Set only after the wave is written, which itself exceeds the limit: 20000 frames take
        // 40044 bytes. It ends with each round, before the next wave is written.
        const FileSizeLimit limit(30'000);
        EXPECT_EQ(file.analyseWholeFile().error, SoundError::DiskFull);
    }
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(SoundFileTest, SavingKeepsThePositionWhetherOrNotItSucceeds)
{
    const Pcm samples = uniquePcm(9000);
    open({.data = toBytes(samples)});
    sound->setSaved(false);
    sound->seekChunk(2);

    // The failure comes first and must change nothing: the next advance leads from chunk 2 to 3,
    // and the one after the successful save to 4. An unsaved sound is moved rather than copied, so
    // sound.wav is gone by then.
    for (const auto& [name, succeeds] : {std::pair{"missing/b.wav", false}, {"b.wav", true}}) {
        EXPECT_EQ(sound->saveAs(encoded(pathOf(name))), succeeds);
        EXPECT_EQ(sound->saved(), succeeds);
        EXPECT_EQ(sound->filename(), encoded(pathOf(succeeds ? name : "sound.wav")));
        EXPECT_NE(QFile::exists(pathOf("sound.wav")), succeeds);
        ASSERT_TRUE(sound->advancePlayback(nullptr));
        EXPECT_EQ(samplesOf(sound->channel(0).inputData),
                  windowAround(samples, 0, 1, (succeeds ? 4 : 3) * stepSize, windowSize));
    }
}

TEST_F(SoundFileTest, PlaybackAnalysesTheActiveChannelAgainOnlyForAView)
{
    open({.data = toBytes(toPcm({join({tone(57, 0.5), tone(69, 0.5)})}))});
    const Channel& channel = sound->channel(0);
    // Pitch 57 is 220 Hz, a period of about 200 frames: the correlation is high there and low at
    // half of it. Pitch 69 has half that period and is high at both.
    const auto showsFirstNote = [&] { return channel.nsdfData[199] > 0.9 && channel.nsdfData[99] < 0.5; };

    // The three advances reach chunks 6 to 8, all inside the first note, so the buffer shows that
    // note only if one of them analyses again.
    sound->seekChunk(5);
    sound->advancePlayback(&channel);
    EXPECT_FALSE(showsFirstNote());
    const AnalysisUser view(settings.activeAnalysisUsers);
    sound->advancePlayback(nullptr);
    EXPECT_FALSE(showsFirstNote());
    sound->advancePlayback(&channel);
    EXPECT_TRUE(showsFirstNote());
}

} // namespace
