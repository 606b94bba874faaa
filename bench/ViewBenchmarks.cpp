#include "Figure.h"
#include "Material.h"
#include "support/SoundServer.h"
#include "support/WindowFixture.h"
#include "views/framework/ViewTable.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr int shortSeconds = 10;
constexpr int longSeconds = 30 * 60;
constexpr int liveSeconds = 5 * 60;
constexpr int liveChannels = 2;

/// The running program, with a sound server of its own.
class Stage : private WindowFixture
{
public:
    Stage()
        : WindowFixture(platformSoundSystem())
    {
        changeSetting(setting::numberOfChannels, "Stereo");
        mainWindow->resize(1600, 1000);
    }

    /// Makes it look as if this sound alone were open, with the current time near its end.
    /// All sounds stay open, because analysing the long ones again and again would take minutes.
    void showOnly(Material material, int seconds)
    {
        SoundFile*& sound = sounds_[{material, seconds}];
        if (!sound)
            sound = gdata->openFile(QFile::decodeName(materialFile(material, seconds).c_str()));
        QApplication::processEvents();
        for (Channel* channel : gdata->channels())
            channel->isVisible = channel->parent == sound;
        gdata->setRightTime(seconds);
        gdata->setActiveChannel(&sound->channel(0));
        // The material repeats, so the long and the short sound show the same music here.
        time_ = seconds - 0.5;
    }

    /// Moves to another of a few neighbouring chunks and repaints whatever is open.
    void step()
    {
        constexpr int positions = 8;
        moveTo(time_ + gdata->activeSoundFile()->timeOfChunk(++steps_ % positions));
    }

    static void openView(int viewID, const QRect& place)
    {
        const double defaultZoom = view().logZoomX();
        mainWindow->openView(viewID)->parentWidget()->setGeometry(place);
        QApplication::processEvents();
        view().setZoomFactorX(defaultZoom);
    }

    static void closeViews()
    {
        mainWindow->closeAllWidgets();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Records `sent` from the microphone and returns what reached the file, without the silence around it.
    Pcm record(const Pcm& sent)
    {
        for (Channel* channel : gdata->channels())
            channel->isVisible = false;
        SoundFile* recording = gdata->openRecord(false);
        if (!recording || !waitUntil([&] { return recording->totalFrames() > 0; }))
            return {};

        server_.feed(sent);
        QTest::qWait(std::chrono::milliseconds(std::chrono::seconds(liveSeconds + 3)).count());
        gdata->stop();
        const std::optional<Wave> wave = readWave(QFile::decodeName(recording->filename().c_str()));
        gdata->closeFile(recording, SavingDiscard);
        return wave ? withoutSilentEnds(wave->pcm()) : Pcm();
    }

private:
    void TestBody() override {}

    SoundServer server_{materialRate, liveChannels};
    std::map<std::pair<Material, int>, SoundFile*> sounds_;
    double time_ = 0;
    int steps_ = 0;
};

/// Starts the program only when a benchmark needs it.
class LazyStage
{
public:
    Stage& operator*() const { return *stage_ ? **stage_ : stage_->emplace(); }

private:
    std::shared_ptr<std::optional<Stage>> stage_ = std::make_shared<std::optional<Stage>>();
};

void repaint(benchmark::State& state, const LazyStage& lazyStage, int viewID, Material material, int seconds)
{
    Stage& stage = *lazyStage;
    stage.showOnly(material, seconds);
    Stage::openView(viewID, {0, 0, 640, 480});
    stage.step();
    for ([[maybe_unused]] auto iteration : state)
        stage.step();
    Stage::closeViews();
    state.counters["value"] = timeForEach(1);
}

/// Two melodies, marked so that no sample is silent and a gap or a repeat cannot go unnoticed.
Pcm liveMusic()
{
    const Pcm left = readWave(QFile::decodeName(materialFile(Material::Melody, liveSeconds).c_str()))->pcm();
    const Pcm marks = uniquePcm(liveChannels * liveSeconds * materialRate);
    Pcm music(marks.size());
    for (size_t i = 0; i < music.size(); ++i) {
        const size_t frame = i / liveChannels + (i % liveChannels) * materialRate;
        music[i] = static_cast<std::int16_t>((left[frame % left.size()] + marks[i] % 16) | 1);
    }
    return music;
}

void liveRecording(benchmark::State& state, const LazyStage& lazyStage)
{
    Stage& stage = *lazyStage;
    const Pcm sent = liveMusic();
    constexpr int columns = 5;
    constexpr QSize tile(320, 210);
    for (int viewID = 0; viewID < viewCount; ++viewID)
        Stage::openView(viewID,
                        {QPoint(viewID % columns * tile.width(), viewID / columns * tile.height()), tile});

    for ([[maybe_unused]] auto iteration : state) {
        const Pcm recorded = stage.record(sent);
        // Every frame from the first wrong one on counts as lost.
        const auto intact = std::ranges::mismatch(sent, recorded).in1;
        state.counters["value"] = static_cast<double>(sent.end() - intact) / liveChannels;
    }
    Stage::closeViews();
}

Figure registerRepaint(const LazyStage& stage, int viewID, Material material)
{
    const std::string suffix = material == Material::Drone ? ", one note" : "";
    const auto add = [&](int seconds) {
        std::string name = std::string("repaint/") + viewTable[viewID].className + suffix + '/'
                           + std::to_string(seconds) + 's';
        // Software OpenGL draws on threads of its own.
        benchmark::RegisterBenchmark(name.c_str(), repaint, stage, viewID, material, seconds)
            ->MeasureProcessCPUTime()
            ->Iterations(40)
            ->Repetitions(7);
        return name;
    };
    return {std::string("Repaint, 30 min over 10 s: ") + viewTable[viewID].title + suffix, add(longSeconds),
            add(shortSeconds), 1.5};
}

} // namespace

std::vector<Figure> registerViewBenchmarks()
{
    const LazyStage stage;
    std::vector<Figure> figures;
    figures.reserve(viewCount);
    for (int viewID = 0; viewID < viewCount; ++viewID)
        figures.push_back(registerRepaint(stage, viewID, Material::Melody));
    figures.push_back(registerRepaint(stage, ViewVibrato, Material::Drone));

    benchmark::RegisterBenchmark("live", liveRecording, stage)->Iterations(1);
    figures.push_back({"Live: frames lost in 5 min with every view open", "live", "", 0});
    return figures;
}
