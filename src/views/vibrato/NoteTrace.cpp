/*
 * Turns one note into shapes in pixels: bands, curves, turning points, semitone lines and the
 * marks of the current time. traceNote builds a Tracer that lives for a single call, and its
 * trace() runs the steps. Chunks, times and positions in the smoothed track reach x through
 * NoteWindow, and pitches reach y through yOfPitch. Loops over chunks or turning points first ask
 * for a Run, which covers the visible stretch and is thinned when zoomed far out.
 */
#include "views/vibrato/NoteTrace.h"

#include "analysis/MusicTables.h"
#include "views/framework/NoteLabel.h"

#include <algorithm>

namespace {

constexpr std::size_t mostSemitoneLines = 100;
constexpr int highestNamedOctave = 9;
/// Zoomed far out, a series is thinned to this many elements for each pixel column of the canvas.
constexpr int mostPerColumn = 2;
/// For this many of its delays after a note's start, the smoothing filter still holds the sound before it.
constexpr int runInDelays = 3;

QString semitoneLabel(int note)
{
    const int octave = noteOctave(note);
    return octave >= 0 && octave <= highestNamedOctave ? noteLabel(note) : noteName(note) + QString(" ");
}

class Tracer
{
public:
    Tracer(const NoteRecord& note, double currentTime, const TraceLayout& layout)
        : note_(note)
        , channel_(*note.channel)
        , sound_(*channel_.parent)
        , layout_(layout)
        , currentTime_(currentTime)
        , window_(note, sound_.chunkAtTime(currentTime), layout.zoomFactorX, layout.size.width(),
                  layout.noteLabelOffset)
        , delay_(channel_.smoothingFilter.groupDelay())
    {}

    [[nodiscard]] NoteTrace trace() const;

private:
    /// The indices first, first + stride ... below end.
    struct Run
    {
        int first;
        int end;
        int stride;
    };

    [[nodiscard]] double yOfPitch(double pitch) const;
    [[nodiscard]] int columnOfTime(double time) const;
    /// These two convert to and from positions in the smoothed pitch track.
    [[nodiscard]] double xOfSample(double position) const;
    [[nodiscard]] double sampleOfChunk(double chunk) const;
    [[nodiscard]] bool shows(double x) const { return x >= window_.left() && x <= window_.right(); }
    [[nodiscard]] Band clipped(double from, double to) const;

    /// Both runs reach one element beyond each end of the drawing area, where there is one.
    [[nodiscard]] Run chunkRun() const;
    [[nodiscard]] Run turnRun(const GrowArray<int>& turns) const;
    [[nodiscard]] Run thinned(int first, int end) const;

    [[nodiscard]] std::vector<SemitoneLine> semitoneLines() const;
    [[nodiscard]] std::vector<Band> halfPeriods(const GrowArray<int>& from, const GrowArray<int>& to) const;
    [[nodiscard]] QPolygonF turningPoints(const GrowArray<int>& turns) const;
    [[nodiscard]] QPolygonF envelope() const;
    [[nodiscard]] QPolygonF chunkCurve(float ChunkAnalysis::*pitch) const;
    [[nodiscard]] QPolygonF detailedCurve() const;
    [[nodiscard]] double detailedPitch(double chunk) const;

    // Members are initialised in this order, and it matters: the channel comes from the note, the
    // sound from the channel, and the window needs the sound to find the current chunk.
    const NoteRecord& note_;
    const Channel& channel_;
    const AnalysedSound& sound_;
    TraceLayout layout_;
    double currentTime_;
    NoteWindow window_;
    int delay_;
};

NoteTrace Tracer::trace() const
{
    NoteTrace trace;
    trace.semitoneLines = semitoneLines();
    trace.envelope = envelope();
    trace.centreLine = chunkCurve(&ChunkAnalysis::vibratoPitch);

    // Without detailed pitch the bands and turning points stay empty, and the pitch curve falls
    // back to one value per chunk.
    if (hasDetailedPitch(channel_)) {
        trace.fallingBands = halfPeriods(*note_.peaks, *note_.troughs);
        trace.risingBands = halfPeriods(*note_.troughs, *note_.peaks);
        trace.peaks = turningPoints(*note_.peaks);
        trace.troughs = turningPoints(*note_.troughs);
        trace.pitch = detailedCurve();
    } else {
        trace.pitch = chunkCurve(&ChunkAnalysis::pitch);
    }

    const double halfWindow = sound_.windowDuration() / 2;
    trace.analysisWindow.left = columnOfTime(currentTime_ - halfWindow);
    trace.analysisWindow.right = columnOfTime(currentTime_ + halfWindow);
    trace.currentTimeX = columnOfTime(currentTime_);
    return trace;
}

double Tracer::yOfPitch(double pitch) const
{
    // At a vertical zoom of 0.5, a height of 200 and no offset, a pitch one semitone above the
    // mean lands at 100 + 50 = 150.
    const double cents = (pitch - note_.meanPitch()) * centsPerSemitone;
    return cents * layout_.zoomFactorY + layout_.size.height() / 2.0 + layout_.offsetY;
}

int Tracer::columnOfTime(double time) const
{
    return roundToInt(window_.xOfChunk(sound_.chunkAtTime(time)));
}

double Tracer::xOfSample(double position) const
{
    // The smoothed track lags behind the sound by the filter's delay. With a delay of 100 and 500
    // frames per chunk, position 1100 belongs to chunk 2, and sampleOfChunk turns 2 back into
    // 1100.
    return window_.xOfChunk((position - delay_) / sound_.framesPerChunk());
}

double Tracer::sampleOfChunk(double chunk) const
{
    return delay_ + chunk * sound_.framesPerChunk();
}

// A stretch wholly outside the drawing area comes back with left not below right, so callers must
// test for that before they use it.
Band Tracer::clipped(double from, double to) const
{
    return {std::max<double>(from, window_.left()), std::min<double>(to, window_.right())};
}

Tracer::Run Tracer::chunkRun() const
{
    const int first = std::max(floorToInt(window_.chunkAtX(window_.left())), note_.startChunk);
    const int last = ceilToInt(window_.chunkAtX(window_.right()));
    // The end is exclusive, hence the 1 added to the last chunk. The other two limits keep the run
    // inside the note and inside the records that exist.
    return thinned(first, std::min({last + 1, note_.endChunk, channel_.chunkCount()}));
}

Tracer::Run Tracer::turnRun(const GrowArray<int>& turns) const
{
    // Counts the turns before a column. With 5 before the left edge and 8 before the right one,
    // the run covers indices 4 to 8, so a half period that begins off the canvas is still drawn.
    const auto leftOf = [&](int x) { return turnsBefore(turns, sampleOfChunk(window_.chunkAtX(x))); };
    return thinned(std::max(leftOf(window_.left()) - 1, 0),
                   std::min(leftOf(window_.right()) + 1, turns.size()));
}

Tracer::Run Tracer::thinned(int first, int end) const
{
    // For 10000 elements on 800 columns the stride is 1 + 10000 / 1600 = 7. A run from 10 then
    // starts at 14, the next multiple of 7. The inner maximum avoids a division by zero on a
    // canvas without width.
    const int stride = 1 + std::max(end - first, 0) / (mostPerColumn * std::max(layout_.size.width(), 1));
    // Taking the same elements wherever the run starts keeps a scrolling picture from shimmering.
    return {(first + stride - 1) / stride * stride, end, stride};
}

std::vector<SemitoneLine> Tracer::semitoneLines() const
{
    std::vector<SemitoneLine> lines;
    const auto add = [&](int note) { lines.push_back({semitoneLabel(note), yOfPitch(note)}); };

    const int nearest = roundToInt(note_.meanPitch());
    add(nearest);
    // Going up from the nearest semitone, y grows until it passes the top. The limit on the count,
    // shared with the loop below, ends the search even when the zoom is so small that y hardly
    // moves.
    for (int note = nearest + 1; lines.size() < mostSemitoneLines && yOfPitch(note) <= layout_.size.height();
         ++note)
        add(note);
    for (int note = nearest - 1; lines.size() < mostSemitoneLines && yOfPitch(note) >= 0; --note)
        add(note);
    return lines;
}

std::vector<Band> Tracer::halfPeriods(const GrowArray<int>& from, const GrowArray<int>& to) const
{
    std::vector<Band> bands;
    const Run run = turnRun(from);
    for (int i = run.first; i < run.end; i += run.stride) {
        // The partner is the first turn strictly later, so a thinned run skips whole bands and
        // does not widen the ones it keeps. Both lists must ascend; once one turn has no
        // successor, later ones have none either.
        const int* next = std::ranges::upper_bound(to, from[i]);
        if (next == to.end())
            break;
        if (const Band band = clipped(xOfSample(from[i]), xOfSample(*next)); band.left < band.right)
            bands.push_back(band);
    }
    return bands;
}

QPolygonF Tracer::turningPoints(const GrowArray<int>& turns) const
{
    QPolygonF points;
    const Run run = turnRun(turns);
    for (int i = run.first; i < run.end; i += run.stride) {
        // The run includes a neighbour beyond each edge, which is of use to bands but must not
        // appear as a point.
        if (const double x = xOfSample(turns[i]); shows(x))
            points << QPointF(x, yOfPitch(trackPitch(channel_.smoothedPitchTrack, turns[i])));
    }
    return points;
}

QPolygonF Tracer::envelope() const
{
    const auto corner = [this](double x, int chunk, int side) {
        const ChunkAnalysis& record = channel_.chunkRecords.element(chunk);
        return QPointF(x, yOfPitch(record.vibratoPitch + side * record.vibratoWidth));
    };

    QPolygonF corners;
    const Run run = chunkRun();
    // The last element of the run serves solely as the right end of a step, so a run of one chunk
    // gives no corners.
    for (int chunk = run.first; chunk + run.stride < run.end; chunk += run.stride) {
        const int next = chunk + run.stride;
        const auto [left, right] = clipped(window_.xOfChunk(chunk), window_.xOfChunk(next));
        // The corners go round the quadrilateral: upper left, lower left, lower right, upper
        // right. Another order would make its sides cross.
        if (left < right)
            corners << corner(left, chunk, 1) << corner(left, chunk, -1) << corner(right, next, -1)
                    << corner(right, next, 1);
    }
    return corners;
}

QPolygonF Tracer::chunkCurve(float ChunkAnalysis::*pitch) const
{
    QPolygonF points;
    const Run run = chunkRun();
    for (int chunk = run.first; chunk < run.end; chunk += run.stride) {
        if (const double x = window_.xOfChunk(chunk); shows(x))
            points << QPointF(x, yOfPitch(channel_.chunkRecords.element(chunk).*pitch));
    }
    return points;
}

QPolygonF Tracer::detailedCurve() const
{
    QPolygonF points;
    // Walks over pixel columns rather than samples, so a long note adds no points. Columns before
    // or after the note are left out.
    for (int x = window_.left(); x < window_.right(); ++x) {
        if (const double chunk = window_.chunkAtX(x); chunk >= note_.startChunk && chunk <= note_.endChunk)
            points << QPointF(x, yOfPitch(detailedPitch(chunk)));
    }
    return points;
}

double Tracer::detailedPitch(double chunk) const
{
    const ChunkedArray<float>& track = channel_.smoothedPitchTrack;
    // Past the note's last sample the filter takes in what follows the note, so reading stops
    // there. With a delay of 100, 500 frames per chunk and endChunk 10, the last position is 5100
    // - 100 - 1 = 4999.
    const double lastOfNote = sampleOfChunk(note_.endChunk) - delay_ - 1;
    const double position = std::min(std::rint(sampleOfChunk(chunk)), lastOfNote);

    // A straight line from the first chunk's pitch hides the filter's run-in.
    const double rampStart = sampleOfChunk(note_.startChunk);
    // The start of the ramp already includes one delay, hence the 1 taken off. For a note from
    // chunk 4, with the same numbers, the ramp runs from 2100 to 2300, three delays after sample
    // 2000.
    const double rampEnd = rampStart + (runInDelays - 1) * delay_;
    if (position >= rampEnd)
        return trackPitch(track, position);
    // The line ends on the track's own value at rampEnd, so the curve goes on from there without a
    // jump.
    return std::lerp(channel_.chunkRecords.element(note_.startChunk).pitch, trackPitch(track, rampEnd),
                     (position - rampStart) / (rampEnd - rampStart));
}

} // namespace

NoteTrace traceNote(const NoteRecord& note, double currentTime, const TraceLayout& layout)
{
    return Tracer(note, currentTime, layout).trace();
}
