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

#include <algorithm>

namespace {

/// `extra` is whatever the view's constructor takes after the ID and the parent.
template <typename ViewClass, auto... extra>
QWidget* make(int viewID, QWidget* parent)
{
    return new ViewClass(viewID, parent, extra...);
}

struct ViewMaker
{
    int viewID;
    QWidget* (*make)(int viewID, QWidget* parent);
};

// clang-format off
constexpr auto viewMakers = std::to_array<ViewMaker>({
    {ViewOpenFiles,    make<OpenFiles>},

    // Pitch
    {ViewFreq,         make<FreqView>},
    {ViewSummary,      make<SummaryView>},
    {ViewPitchCompass, make<PitchCompassView, PitchCompassDrawWidget::twelveNoteMode>},
    {ViewTuner,        make<TunerView>},
    {ViewVolumeMeter,  make<VolumeMeterView>},

    // Harmonics
    {ViewHTrack,       make<HTrackView>},
    {ViewHBlock,       make<HBlockView>},
    {ViewHStack,       make<HStackView>},
    {ViewHBubble,      make<HBubbleView>},
    {ViewHCircle,      make<HCircleView>},
    {ViewPiano,        make<PianoView>},

    // Waveform and spectrum
    {ViewWave,         make<WaveView>},
    {ViewCorrelation,  make<CorrelationView>},
    {ViewFFT,          make<FFTView>},
    {ViewCepstrum,     make<CepstrumView>},
    {ViewDebug,        make<DebugView>},

    // Score
    {ViewScore,        make<ScoreView>},

    // Vibrato
    {ViewVibrato,      make<VibratoView>},
});
// clang-format on

} // namespace

bool canCreateView(int viewID)
{
    return std::ranges::count(viewMakers, viewID, &ViewMaker::viewID) > 0;
}

QWidget* createView(int viewID, QWidget* parent)
{
    const auto* maker = std::ranges::find(viewMakers, viewID, &ViewMaker::viewID);
    return maker != viewMakers.end() ? maker->make(viewID, parent) : nullptr;
}
