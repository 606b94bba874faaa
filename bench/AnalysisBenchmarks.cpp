/*
 * Measures what the analysis of synthetic sounds costs in processor time and memory, and names the
 * figures drawn from it. Each benchmark leaves its result in the counter "value". A figure finds
 * that result through the benchmark's name, so the strings in the returned list must match the
 * registered ones exactly. The same chunk timing serves a melody and drones of two lengths, so
 * that a ratio shows whether a chunk grows dearer in a longer sound.
 */
#include "Figure.h"
#include "Material.h"
#include "analysis/Channel.h"
#include "analysis/RealFft.h"
#include "sound/SoundFile.h"
#include "support/Signals.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>

namespace {

// Being odd, it makes the median one of the measured results.
constexpr int repetitions = 9;

/// The transforms that the analysis of one chunk cannot do without, and nothing else.
void bareTransforms(benchmark::State& state)
{
    RealFft spectrum(2048);
    RealFft correlation(3072);
    // One second of noise at a rate equal to the buffer's size gives as many samples as the buffer
    // holds.
    for (RealFft* transform : {&spectrum, &correlation})
        std::ranges::copy(noise(1, 1, transform->samples().size()), transform->samples().begin());

    for ([[maybe_unused]] auto iteration : state) {
        // Four transforms of 2048 samples and two of 3072 stand for one chunk, hence the count of
        // 1 below.
        for (RealFft* transform : {&spectrum, &correlation, &correlation, &spectrum, &spectrum, &spectrum})
            transform->forward();
    }
    state.counters["value"] = timeForEach(1);
}

bool openAndAnalyse(SoundFile& sound, const std::string& path, benchmark::State& state)
{
    if (sound.openExisting(path) && sound.analyseWholeFile())
        return true;
    // This does not leave the benchmark function, so a caller has to return when it gets false.
    state.SkipWithError("The sound could not be analysed.");
    return false;
}

void chunkCost(benchmark::State& state, Material material, int seconds)
{
    const std::string path = materialFile(material, seconds);
    int chunks = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // A user's sound needs fresh memory, so what the last round has freed goes back to the system.
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();

        // Settings and sound live inside the timed part, so opening and destroying them count
        // towards the cost of a chunk as well.
        AnalysisSettings settings;
        SoundFile sound(settings, {.tempFolder = scratchFolder()});
        if (!openAndAnalyse(sound, path, state))
            return;
        chunks = sound.totalChunks();
        state.counters["notes"] = sound.channel(0).notes.size();
    }
    // Processor time over iterations times chunks: 4 s for 2 iterations of 1000 chunks gives 0.002
    // s.
    state.counters["value"] = timeForEach(chunks);
}

/// A line of the kernel's account of this process, such as "VmRSS:", in bytes.
double memoryStatus(const std::string& label)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != label) {
    }
    // Stays 0 if the label was not found, since reading from a stream at its end changes nothing.
    double kibibytes = 0;
    status >> kibibytes;
    return 1024 * kibibytes;
}

void memoryGrowth(benchmark::State& state)
{
    const std::string path = materialFile(Material::Melody, 600);
    for ([[maybe_unused]] auto iteration : state) {
        // Hand back what earlier benchmarks have freed, and start the peak afresh.
        malloc_trim(0);
        // The temporary stream closes at the end of this statement, so the reset has reached the
        // kernel before the size is read.
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = memoryStatus("VmRSS:");

        AnalysisSettings settings;
        SoundFile sound(settings, {.tempFolder = scratchFolder()});
        if (!openAndAnalyse(sound, path, state))
            return;
        // The peak covers opening and analysis together. With about 26.5 million frames, a limit
        // of 11 allows some 291 MB.
        state.counters["value"] = (memoryStatus("VmHWM:") - before) / sound.totalFrames();
    }
}

} // namespace

std::vector<Figure> registerAnalysisBenchmarks()
{
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("chunk/transforms", bareTransforms)->Repetitions(repetitions);
    RegisterBenchmark("chunk/melody", chunkCost, Material::Melody, 180)->Repetitions(repetitions);
    RegisterBenchmark("growth/10s", chunkCost, Material::Drone, 10)->Repetitions(repetitions);
    RegisterBenchmark("growth/10min", chunkCost, Material::Drone, 600)->Repetitions(repetitions);
    RegisterBenchmark("memory", memoryGrowth)->Iterations(1);
    return {
        {"Cost of a chunk, over its six bare transforms", "chunk/melody", "chunk/transforms", 4.5},
        {"Growth: a 10-minute note over a 10-second one", "growth/10min", "growth/10s", 1.3},
        {"Memory: bytes for each sample", "memory", "", 11},
    };
}
