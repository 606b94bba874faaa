/*
 * Draws a note dial and turns its needle to the active channel's pitch. Each update looks up a
 * pitch that is clear enough at the given time. If there is one, its place within the octave
 * becomes an angle; otherwise blank() counts the miss and in the end hides the needle.
 */
#include "views/pitch/PitchCompassDrawWidget.h"

#include "analysis/MusicTables.h"
#include "views/framework/ActiveChannel.h"
#include "views/framework/Controls.h"

#include <qwt_compass.h>
#include <qwt_dial_needle.h>

#include <algorithm>

namespace {

// A full turn of 360 degrees shared by 12 semitones.
constexpr double degreesPerSemitone = 30;
constexpr double leastClarity = 0.9;
// Eight counted misses leave the needle alone, and the ninth hides it.
constexpr int blanksToHide = 9;
/// The compass needs this many of its widest note names across. Its own smallest size lets them run together.
constexpr int namesAcross = 8;

QwtCompassScaleDraw* makeNoteScale()
{
    // Keyed by angle: note 0 stands at 0 degrees and note 3 at 90.
    QMap<double, QString> labels;
    for (int note = 0; note < semitonesPerOctave; ++note)
        labels.insert(note * degreesPerSemitone, noteName(note));

    auto* scale = new QwtCompassScaleDraw(labels);
    // Qwt's compass scale starts with its ticks switched off.
    scale->enableComponent(QwtAbstractScaleDraw::Ticks);
    scale->setTickLength(QwtScaleDiv::MinorTick, 1);
    scale->setTickLength(QwtScaleDiv::MediumTick, 1);
    scale->setTickLength(QwtScaleDiv::MajorTick, 3);
    scale->setPenWidth(1);
    return scale;
}

QwtCompass* makeCompass()
{
    auto* compass = new QwtCompass;
    compass->setLineWidth(4);
    compass->setFrameShadow(QwtDial::Sunken);
    compass->setMode(QwtDial::RotateNeedle);
    // The dial takes ownership of the scale, and of the needle below.
    compass->setScaleDraw(makeNoteScale());
    compass->setScaleMaxMajor(semitonesPerOctave - 1);
    compass->setScaleMaxMinor(2);
    // One major step for each semitone, so the steps fall on the angles of the labels.
    compass->setScaleStepSize(degreesPerSemitone);
    compass->setNeedle(new QwtCompassMagnetNeedle(QwtCompassMagnetNeedle::ThinStyle, Qt::white, Qt::red));
    // Without a valid value no needle is drawn, so the dial starts empty.
    compass->setValid(false);
    compass->setReadOnly(true);
    // With the focus, even a read-only compass would swallow the keys that move in time.
    compass->setFocusPolicy(Qt::NoFocus);
    return compass;
}

// Empty if there is no active channel, no record at that time, or too low a correlation.
std::optional<double> clearPitchAt(double time)
{
    const ActiveChannel channel;
    const ChunkAnalysis* record = channel ? channel->chunkData(channel->parent->chunkAtTime(time)) : nullptr;
    if (record && record->levels[AmpCorrelation] >= leastClarity)
        return record->pitch;
    return std::nullopt;
}

} // namespace

PitchCompassDrawWidget::PitchCompassDrawWidget(QWidget* parent, const char* name, int mode)
    : QWidget(parent)
    , compass_(makeCompass())
    , mode_(mode)
{
    setObjectName(name);
    // The layout makes the compass a child of this widget, which then deletes it.
    tightLayout<QVBoxLayout>(this)->addWidget(compass_);
}

QSize PitchCompassDrawWidget::minimumSizeHint() const
{
    int widest = 0;
    for (int note = 0; note < semitonesPerOctave; ++note)
        widest = std::max(widest, compass_->fontMetrics().horizontalAdvance(noteName(note)));
    // If the widest name takes 16 pixels, each side is at least 128.
    const int side = namesAcross * widest;
    return QSize(side, side).expandedTo(compass_->minimumSizeHint());
}

// Pitch 69 leaves 9 after whole octaves are removed, which gives 270 degrees; 69.5 gives 285,
// between two names.
void PitchCompassDrawWidget::updateCompass(double time)
{
    // A compass clamps its value instead of wrapping it. Being given one makes it valid.
    if (const std::optional<double> pitch = clearPitchAt(time))
        compass_->setValue(std::fmod(*pitch, semitonesPerOctave) * degreesPerSemitone);
    else
        blank();
}

void PitchCompassDrawWidget::blank()
{
    if (++blankCount_ < blanksToHide)
        return;
    // Starts the count afresh for the next time the needle is shown.
    blankCount_ = 0;
    compass_->setValid(false);
}
