#include "views/vibrato/PeriodCurves.h"

#include "views/vibrato/CurrentNote.h"

#include <algorithm>

namespace {

/// The share of the canvas's width and height that a cycle fills.
constexpr double filledShare = 0.9;
constexpr int mostEarlierPeriods = 5;

/// One of the two pitch tracks, read by positions in the smoothed one.
struct Track
{
    const ChunkedArray<float>& pitches;
    int lead;

    [[nodiscard]] double at(double position) const { return trackPitch(pitches, position - lead); }
};

Track chosenTrack(const Channel& channel, bool smoothed)
{
    if (smoothed)
        return {channel.smoothedPitchTrack, 0};
    return {channel.pitchTrack, channel.smoothingFilter.groupDelay() - channel.averageFilter.groupDelay()};
}

/// `levelAt` maps 0 ... 1 along the curve to 0 ... 1 from trough to peak. The curve is centred, and `stretch`
/// times as wide as the filled part of the canvas.
QPolygonF plot(QSize size, double stretch, const auto& levelAt)
{
    const auto place = [](double share, int extent) { return extent * (0.5 + filledShare * (share - 0.5)); };

    QPolygonF points;
    for (int x = 0; x < size.width(); ++x) {
        const double along = static_cast<double>(x) / size.width();
        points << QPointF(place(0.5 + (along - 0.5) * stretch, size.width()),
                          place(levelAt(along), size.height()));
    }
    return points;
}

/// A cycle, read from `shift` samples after its start, on the scale at which `frame` fills the canvas.
QPolygonF cycleCurve(const Track& track, const VibratoPeriod& cycle, const VibratoPeriod& frame, int shift,
                     QSize size)
{
    const double low = std::min(track.at(frame.start), track.at(frame.end));
    const double range = track.at(frame.peak) - low;
    if (!(range > 0))
        return {};
    return plot(size, static_cast<double>(cycle.length()) / frame.length(), [&](double along) {
        return (track.at(cycle.start + shift + cycle.length() * along) - low) / range;
    });
}

QPolygonF difference(QPolygonF curve, const QPolygonF& reference, double zeroY)
{
    for (int i = 0; i < curve.size(); ++i)
        curve[i].ry() += zeroY - reference[i].y();
    return curve;
}

} // namespace

PeriodCurves periodCurves(const VibratoPeriod& period, const PeriodOptions& options, QSize size)
{
    if (!period || size.isEmpty())
        return {};

    const Track track = chosenTrack(*period.note->channel, options.smoothedPeriods);
    const double startPhase = options.sineStyle ? 0.25 : 0;
    const int shift = roundToInt(startPhase * period.length());

    PeriodCurves curves;
    curves.latest = cycleCurve(track, period, period, shift, size);
    if (options.drawSineReference) {
        curves.reference =
            plot(size, 1, [&](double along) { return (1 - std::cos(twoPi * (along + startPhase))) / 2; });
        if (options.drawComparison)
            curves.comparison = difference(curves.latest, curves.reference, size.height() / 2.0);
    }
    for (int age = 1; options.drawPrevPeriods && age <= mostEarlierPeriods; ++age) {
        if (const VibratoPeriod cycle = period.earlier(age))
            curves.earlier.push_back(
                cycleCurve(track, cycle, options.periodScaling ? cycle : period, shift, size));
    }
    return curves;
}
