/*
 * Turns a view ID into a new widget through a table of function pointers, each an instantiation of
 * make(). The ID is the index into the table, so a new view needs its entry at the position of its
 * ViewID.
 */
#include "mainwindow/ViewFactory.h"

#include "mainwindow/OpenFiles.h"
#include "views/harmonic/HBlockView.h"
#include "views/harmonic/HBubbleView.h"
#include "views/harmonic/HCircleView.h"
#include "views/harmonic/HStackView.h"
#include "views/harmonic/HTrackView.h"
#include "views/harmonic/PianoView.h"
#include "views/pitch/FreqView.h"
#include "views/pitch/PitchCompassView.h"
#include "views/pitch/SummaryView.h"
#include "views/pitch/TunerView.h"
#include "views/pitch/VolumeMeterView.h"
#include "views/score/ScoreView.h"
#include "views/spectral/CepstrumView.h"
#include "views/spectral/CorrelationView.h"
#include "views/spectral/DebugView.h"
#include "views/spectral/FFTView.h"
#include "views/spectral/WaveView.h"
#include "views/vibrato/VibratoView.h"

namespace {

/// `extra` is whatever the view's constructor takes after the ID and the parent.
template <typename ViewClass, auto... extra>
QWidget* make(int viewID, QWidget* parent)
{
    // The extra arguments are template parameters, so PitchCompassView's maker has the same
    // signature as the others and fits the table.
    return new ViewClass(viewID, parent, extra...);
}

/// In the order of ViewID.
constexpr std::array viewMakers = {
    make<OpenFiles>,       make<FreqView>,
    make<TunerView>,       make<HTrackView>,
    make<VibratoView>,     make<ScoreView>,
    make<WaveView>,        make<CorrelationView>,
    make<FFTView>,         make<CepstrumView>,
    make<DebugView>,       make<HBlockView>,
    make<HStackView>,      make<HBubbleView>,
    make<HCircleView>,     make<PitchCompassView, PitchCompassDrawWidget::twelveNoteMode>,
    make<PianoView>,       make<SummaryView>,
    make<VolumeMeterView>,
};
// Catches a missing or surplus entry, but not two entries in the wrong order.
static_assert(viewMakers.size() == viewCount);

} // namespace

QWidget* createView(int viewID, QWidget* parent)
{
    // With the 19 makers above, 18 is the last valid ID; -1 and 19 give null.
    return viewID >= 0 && viewID < viewCount ? viewMakers[viewID](viewID, parent) : nullptr;
}
