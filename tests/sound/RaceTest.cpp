/*
 * Stresses the locking between the audio thread and its users. race() runs the thread's real loop
 * on one thread while the calling thread seeks, reanalyses, rescores and reads at random. The
 * analysis counts it raises stay up until the audio thread has been joined, so a run also does the
 * work that open views ask for. Few results are compared; what counts is that both sides use the
 * same channel data at the same time.
 */
#include "analysis/PitchTrackExport.h"
#include "sound/SoundFixture.h"

#include <QBuffer>

#include <numeric>
#include <random>
#include <thread>

namespace {

/// Runs the audio thread's loop while this thread does whatever the GUI may do meanwhile.
class RaceTest : public SoundFixture
{
protected:
    static Wave melody()
    {
        const Samples notes = join({vibratoTone(60, 0.4, 6, 1), silence(0.2), tone(67, 0.5), tone(55, 0.5)});
        return {44100, 2, 16, toBytes(toPcm({notes, notes}))};
    }

    void race(SoundFile* play, SoundFile* record, const std::function<bool()>& isEnough)
    {
        const AnalysisUser correlationView(settings.activeAnalysisUsers);
        const AnalysisUser spectrumView(settings.activeSpectrumUsers);
        const AnalysisUser cepstrumView(settings.activeCepstrumUsers);
        openDevices(script, play, record);
        thread.prepare(play, record);
        std::thread audio([this] { thread.run(); });
        // Both files become null when a run ends by itself, so the loop also stops without
        // isEnough.
        while (!isEnough() && (thread.playFile() || thread.recordFile())) {
            for (SoundFile* file : {play, record}) {
                if (file)
                    meddleWith(*file);
            }
            // The locks are not fair, so the audio thread needs a gap to get in.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        thread.requestStop();
        audio.join();
    }

private:
    int upTo(int limit) { return std::uniform_int_distribution(0, limit)(random_); }

    void meddleWith(SoundFile& file)
    {
        Channel& channel = file.channel(upTo(file.channelCount() - 1));
        control.activeChannel = &channel;
        // Cleared as after a redraw, so that the audio thread can ask for the next update.
        control.needUpdate = false;
        // Of the five values, 3 and 4 both read, so reading is twice as likely as any one kind of
        // change.
        switch (upTo(4)) {
        case 0:
            file.seekChunk(upTo(file.totalChunks() / 2));
            break;
        case 1: {
            // The lock covers the check and the reanalysis together; otherwise the current chunk
            // could move on in between.
            const SoundLock lock(file);
            if (file.currentChunkValid() && !file.isRecording())
                channel.reanalyseChunk(file.currentChunk());
            break;
        }
        case 2:
            settings.setModeThreshold(AmpRms, 0, -80 + upTo(30));
            settings.analysisType = static_cast<AnalysisType>(upTo(2));
            channel.rescoreAllChunks();
            channel.applyThresholdPercentage(85 + upTo(10));
            break;
        default:
            readAsAViewWould(channel);
        }
    }

    void readAsAViewWould(const Channel& channel)
    {
        QBuffer track;
        track.open(QIODevice::WriteOnly);
        EXPECT_TRUE(writePitchTrack(channel, ExportType::PlainText, track));

        const ChannelLock lock(channel);
        // During the first pass the current chunk is the newest one, and under the lock the two
        // numbers must never be seen apart.
        if (channel.parent->firstPass() && channel.chunkCount() > 0) {
            EXPECT_EQ(channel.parent->currentChunk(), channel.chunkCount() - 1);
        }
        for (const auto* values : {&channel.inputData, &channel.filteredData, &channel.nsdfData,
                                   &channel.fftMagnitudeLog, &channel.cepstrum, &channel.detailedPeriod})
            seen_ = std::accumulate(values->begin(), values->end(), seen_);
        if (const NoteRecord* note = channel.noteOfCurrentChunk())
            seen_ += note->meanPitch() + note->peaks->size();
        if (!channel.smoothedPitchTrack.empty())
            seen_ += channel.smoothedPitchTrack.back();
    }

    // Seeded by default, so the sequence of random numbers is the same in each run and only the
    // timing varies.
    std::mt19937 random_;
    // Sums up whatever is read; its value is never checked.
    double seen_ = 0;
};

TEST_F(RaceTest, Playback)
{
    open(melody());
    // A run may also reach the end of the sound between two seeks.
    while (chunkUpdates < 500) {
        sound->seekChunk(0);
        race(sound.get(), nullptr, [this] { return chunkUpdates >= 500; });
    }
}

TEST_F(RaceTest, RecordingToItsEnd)
{
    open(melody());
    script.input = melody().data;
    script.inputEnding = ScriptedSoundSystem::Ending::Vanish;
    for (SoundFile* play : {static_cast<SoundFile*>(nullptr), sound.get()}) {
        createRecording(stereo);
        // Never enough, so the run goes on until the input vanishes.
        race(play, recording.get(), [] { return false; });
        // The recording may be longer than the input, as its last chunk is filled up with silence.
        EXPECT_TRUE(toBytes(recordedSamples()).startsWith(script.input));
    }
}

} // namespace
