#include "views/pitch/VibratoTunerWidget.h"

#include "analysis/MusicTables.h"

namespace {

/// A smaller movement of the needle, in cents, is not worth a repaint.
constexpr double smallestMove = 0.05;
/// The width in pixels from which every tick has room for a label.
constexpr int fullyLabelledWidth = 350;

QStringList centsLabels(int width)
{
    if (width >= fullyLabelledWidth)
        return {"-50", "-40", "-30", "-20", "-10", "0", "+10", "+20", "+30", "+40", "+50"};
    // The blanks push the outer labels away from the dial's edges.
    return {"   -50", "", "", "-20", "", "0", "", "+20", "", "", "+50   "};
}

} // namespace

VibratoTunerWidget::VibratoTunerWidget(QWidget* parent)
    : GlCanvas(Projection::YUp, parent)
{}

void VibratoTunerWidget::doUpdate(double pitch)
{
    const int note = roundToInt(pitch);
    const double cents = note != 0 ? (pitch - note) * centsPerSemitone : 0;
    if (note == note_ && std::abs(cents - cents_) < smallestMove)
        return;

    cents_ = cents;
    if (std::exchange(note_, note) != note)
        lightLamps();
    dial_.setReading(note != 0 ? std::optional(cents / centsPerSemitone + 0.5) : std::nullopt);
    update();
}

void VibratoTunerWidget::lightLamps()
{
    const int letterLamp = *noteName(note_) - 'A';
    for (int lamp = 0; lamp < sharpLamp; ++lamp)
        emit ledSet(lamp, note_ != 0 && lamp == letterLamp);
    emit ledSet(sharpLamp, isBlackKey(note_));
}

void VibratoTunerWidget::resizeGL(int /*width*/, int /*height*/)
{
    dial_.setFace(DialGeometry(size(), height()), centsLabels(width()));
}

void VibratoTunerWidget::drawFrame()
{
    dial_.draw(*this);
}
