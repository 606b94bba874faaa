/*
 * Opens tones of known period and checks what the oscilloscope, correlation, spectrum, cepstrum
 * and debug views paint for them. The canvases have a fixed size at which columns match lags, bins
 * or pairs of samples, so expected columns follow from the period by simple arithmetic. Curves are
 * told apart by colour, and the views follow the shared current time and active channel in
 * `gdata`. Later tests cover silence, odd sizes, broken values and the closing of windows.
 */
#include "analysis/MusicTables.h"
#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "support/WaveFiles.h"
#include "views/spectral/CepstrumView.h"
#include "views/spectral/CorrelationView.h"
#include "views/spectral/CurveCanvas.h"
#include "views/spectral/DebugView.h"
#include "views/spectral/DebugWidget.h"
#include "views/spectral/FFTView.h"
#include "views/spectral/WaveView.h"

#include <QComboBox>
#include <qwt_wheel.h>

namespace {

constexpr int rate = 44100;
/// With the default window, a canvas this wide has a column for each lag and each bin, and for two samples.
constexpr QSize canvasSize(1024, 201);
// Given to the channel under test, so that its curve stands out from stripes, dots and texts.
constexpr QColor curveColour(255, 0, 255);

// The period is in samples: 100 samples are 44100 / 100 = 441 Hz.
Samples toneOfPeriod(double period, const Voice& voice = {})
{
    return tone(freqToPitch(rate / period), 1, voice);
}

/// A view on the screen, with its canvas at canvasSize.
template <typename ViewClass>
struct Shown
{
    explicit Shown(int viewID)
        : window(viewID)
    {
        showCanvasAt(window, canvas, canvasSize);
    }

    [[nodiscard]] QImage picture() const { return grabPicture(canvas); }

    ViewClass window;
    // Found inside `window`, which therefore has to be declared first.
    QWidget& canvas = *window.template findChild<DrawWidget*>();
};

/// The columns of a row in which the colour of the stripes' edges shows.
std::vector<int> stripeEdges(const QImage& picture, int row)
{
    std::vector<int> columns;
    // Worked out from the current background colour, as the stripes are shaded relative to it.
    const QColor edge = blendColors(gdata->backgroundColor(), Qt::black, 0.3);
    for (const QPoint pixel : findPixels(picture, edge, QRect(0, row, picture.width(), 1), 2))
        columns.push_back(pixel.x());
    return columns;
}

// Turns the background shading on for each test, since without it there are no stripes to find.
class SpectralViews : public AppFixture
{
protected:
    SpectralViews() { view().setBackgroundShading(true); }

    // Moves to 0.5 s, halfway through a one-second tone, where the analysis window is full of
    // sound. The colour is set after opening, as the channel does not exist before.
    Channel& openInTheMiddle(const Samples& samples)
    {
        Channel& channel = openSound(samples);
        channel.colour = curveColour;
        moveTo(0.5);
        return channel;
    }
};

TEST_F(SpectralViews, TheOscilloscopeShowsTheWindowWithOrWithoutEqualLoudness)
{
    const Shown<WaveView> wave(ViewWave);
    auto& wheel = *wave.window.findChild<QwtWheel*>();
    for (const bool equalLoudness : {true, false}) {
        // Set before the tone is opened, so that each round opens its channel under the new
        // setting.
        changeSetting(setting::doingEqualLoudness, equalLoudness);
        openInTheMiddle(toneOfPeriod(100, {.partials = {0.25}}));
        for (const int zoom : {1, 3}) {
            wheel.setValue(zoom);
            const QRect trace = boundsOfPixels(wave.picture(), curveColour);
            // The centre is row 100 and the tone swings 25 rows either way for each step of zoom,
            // so at zoom 3 it spans rows 25 to 175.
            EXPECT_NEAR(trace.top(), 100 - 25 * zoom, 2);
            EXPECT_NEAR(trace.bottom(), 100 + 25 * zoom, 2);
        }
    }
}

TEST_F(SpectralViews, StripesAreOnePeriodWideAndCoverTheCanvas)
{
    using testing::ElementsAre;
    openInTheMiddle(toneOfPeriod(400));
    const Shown<WaveView> wave(ViewWave);
    const Shown<CepstrumView> cepstrum(ViewCepstrum);
    // The oscilloscope puts two samples in a column, so a period of 400 is 200 columns wide,
    // counted both ways from the centre at 512. The cepstrum has one lag per column and counts
    // from 0.
    EXPECT_THAT(stripeEdges(wave.picture(), 30), ElementsAre(112, 312, 512, 712, 912));
    EXPECT_THAT(stripeEdges(cepstrum.picture(), 30), ElementsAre(0, 400, 800));
    // Columns 500 and 520 lie on either side of the edge at 512, so they show the two shadings in
    // turn.
    EXPECT_TRUE(isNear(wave.picture().pixelColor(500, 30), gdata->shading1Color(), 1));
    EXPECT_TRUE(isNear(wave.picture().pixelColor(520, 30), gdata->shading2Color(), 1));

    // Half of an odd width is a whole number of stripes here, and one column is left over.
    QImage odd(21, 4, QImage::Format_RGB32);
    // Red shows up wherever no stripe is painted.
    odd.fill(Qt::red);
    QPainter painter(&odd);
    PeriodStripes{.origin = 10, .width = 5, .clarity = 1}.draw(painter, odd.size());
    EXPECT_EQ(countPixels(odd, Qt::red), 0);

    view().setBackgroundShading(false);
    EXPECT_THAT(stripeEdges(wave.picture(), 30), testing::IsEmpty());
}

TEST_F(SpectralViews, TheCorrelationMarksThePeriodAndItsMultiples)
{
    openInTheMiddle(toneOfPeriod(200));
    const Shown<CorrelationView> correlation(ViewCorrelation);
    // The dots sit at the top of the canvas, where the correlation is highest; two columns of
    // slack on each side allow for rounding of the lag.
    const auto dotNear = [&](const QColor& colour, int lag) {
        return countPixels(correlation.picture(), colour, QRect(lag - 2, 0, 5, 3)) > 0;
    };
    EXPECT_TRUE(dotNear(Qt::red, 200));
    for (const int lag : {400, 600, 800})
        EXPECT_TRUE(dotNear(Qt::blue, lag) || dotNear(Qt::black, lag)) << lag;
    EXPECT_NEAR(boundsOfPixels(correlation.picture(), Qt::green).left(), 200, 1);

    // In the other two modes the dot on the period loses its red and takes the colour of the
    // curve.
    for (const int aggregate : {1, 2}) {
        emit correlation.window.findChild<QComboBox*>("aggregateModeComboBox")->activated(aggregate);
        EXPECT_FALSE(dotNear(Qt::red, 200));
        EXPECT_TRUE(dotNear(curveColour, 200));
    }

    changeSetting(setting::doingFreqAnalysis, false);
    EXPECT_EQ(countPixels(correlation.picture(), curveColour), 0);
}

TEST_F(SpectralViews, TheSpectrumPeaksOnTheEdgesOfItsStripes)
{
    // The harmonics lie 32 bins apart, and the third is missing.
    openInTheMiddle(toneOfPeriod(64, {.partials = {0.3, 0.2, 0, 0.1}}));
    // The view lives until the end of this statement, and the picture outlives it.
    const QImage picture = Shown<FFTView>(ViewFFT).picture();
    const auto topNear = [&](int bin) {
        return boundsOfPixels(picture, Qt::red, QRect(bin - 1, 0, 3, 201)).top();
    };
    // Rows count downwards, so a smaller top is a higher peak. The partials 0.3, 0.2 and 0.1 must
    // come out in that order, and the missing third stays near the bottom.
    EXPECT_LT(topNear(32), topNear(64));
    EXPECT_LT(topNear(64), topNear(128));
    EXPECT_LT(topNear(128), 120);
    EXPECT_GT(topNear(96), 190);
    EXPECT_THAT(stripeEdges(picture, 25), testing::IsSupersetOf({32, 64, 96, 128}));
}

TEST_F(SpectralViews, TheCepstrumHasItsDotOnThePeriodOnlyWithItsOwnAnalysis)
{
    // Twenty equal harmonics give the regular spectrum from which a cepstrum gets a clear peak.
    const Samples bright = toneOfPeriod(200, {.partials = std::vector(20, 0.04)});
    const Shown<CepstrumView> cepstrum(ViewCepstrum);
    openInTheMiddle(bright);
    EXPECT_EQ(countPixels(cepstrum.picture(), Qt::blue), 0);

    // The type is changed before the tone is opened a second time, so that the new channel is
    // analysed with it.
    gdata->analysisSettings().analysisType = AnalysisType::CpmModifiedCepstrum;
    openInTheMiddle(bright);
    const QRect dot = boundsOfPixels(cepstrum.picture(), Qt::blue);
    EXPECT_NEAR(dot.center().x(), 200, 1);
    EXPECT_LT(dot.center().y(), 100);
}

// Moves the player from a first tone into silence, on to a second tone and back. Each move must
// repaint the canvas and change the curve without losing it, and the return to 0.5 s must give the
// same pixels as on opening, so nothing may linger from the times between.
template <typename ViewClass>
void expectToFollowTheSound(int viewID)
{
    SCOPED_TRACE(viewTable.at(viewID).title);
    gdata->updateActiveChunkTime(0.5);
    const Shown<ViewClass> shown(viewID);
    // The texts and the stripes come from the records, so look at the curve alone.
    const auto curve = [&] { return findPixels(shown.picture(), viewID == ViewFFT ? Qt::red : curveColour); };
    const auto onOpening = curve();

    auto before = onOpening;
    for (const double time : {1.5, 2.5, 0.5}) {
        EXPECT_TRUE(repaintsAfter(shown.canvas, [time] { gdata->updateActiveChunkTime(time); }));
        EXPECT_FALSE(curve().empty()) << time;
        // Puts the new curve into `before` and compares the one it replaces with the canvas as it
        // is now.
        EXPECT_FALSE(std::exchange(before, curve()) == curve()) << time;
    }
    EXPECT_TRUE(curve() == onOpening);
}

TEST_F(SpectralViews, CurvesFollowAnEightBitSoundAcrossSilence)
{
    Wave wave{.bits = 8};
    // Eight-bit wave samples are unsigned with silence at 128, so 1 becomes 255 and -1 becomes 1.
    // The three parts last a second each, which puts the times 0.5, 1.5 and 2.5 in the middle of
    // them.
    for (const float sample : join({toneOfPeriod(200), silence(1), toneOfPeriod(130)}))
        wave.data.append(static_cast<char>(128 + roundToInt(127 * sample)));
    writeFile(pathOf("eight.wav"), wave.bytes());
    // Chosen before opening, so that the cepstrum view has data to follow as well.
    gdata->analysisSettings().analysisType = AnalysisType::CpmModifiedCepstrum;
    ASSERT_TRUE(gdata->openFile(pathOf("eight.wav")));
    gdata->activeChannel()->colour = curveColour;
    // Opening posts an event that moves to the start.
    QApplication::sendPostedEvents();

    expectToFollowTheSound<WaveView>(ViewWave);
    expectToFollowTheSound<CorrelationView>(ViewCorrelation);
    expectToFollowTheSound<FFTView>(ViewFFT);
    expectToFollowTheSound<CepstrumView>(ViewCepstrum);
}

TEST_F(SpectralViews, ViewsCountAsUsersOfTheAnalysisUntilTheyAreClosed)
{
    using Counts = std::array<int, 3>;
    const auto counts = [&settings = gdata->analysisSettings()] {
        return Counts{settings.activeAnalysisUsers, settings.activeSpectrumUsers,
                      settings.activeCepstrumUsers};
    };
    const std::array<QWidget*, 4> windows = {new CorrelationView(ViewCorrelation), new FFTView(ViewFFT),
                                             new CorrelationView(ViewCorrelation),
                                             new CepstrumView(ViewCepstrum)};
    // Views of the same kind add up, so two correlation views are not one user.
    EXPECT_EQ(counts(), (Counts{2, 2, 1}));
    for (QWidget* window : windows)
        window->close();
    // Deferred deletions wait for an event loop, and none runs here. They are sent by hand, so
    // that the windows are gone before the counts are read.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(counts(), Counts());
}

TEST_F(SpectralViews, CanvasesPaintAtAnySizeWhateverTheArraysHold)
{
    WaveView wave(ViewWave);
    CorrelationView correlation(ViewCorrelation);
    FFTView spectrum(ViewFFT);
    CepstrumView cepstrum(ViewCepstrum);
    // Sizes from a single pixel to a width of 3001, more columns than the default window has
    // samples. It runs once with no sound open and then once for each bad value.
    const auto paintAll = [&] {
        for (QWidget* window : std::array<QWidget*, 4>{&wave, &correlation, &spectrum, &cepstrum}) {
            auto& canvas = *window->findChild<CurveCanvas*>();
            for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(3001, 50)}) {
                canvas.setFixedSize(size);
                EXPECT_EQ(grabPicture(canvas).size(), size);
            }
        }
    };
    paintAll();

    Channel& channel = openInTheMiddle(toneOfPeriod(200));
    ChunkAnalysis& record = *channel.chunkData(channel.parent->currentChunk());
    // Indices that name nothing in their arrays.
    record.cepstrumPeakIndex = channel.cepstrum.size();
    record.highestCorrelationIndex = record.chosenCorrelationIndex = std::ssize(record.periodEstimates);
    // Zero, tiny, huge, not a number and infinite: values that upset divisions, logarithms and
    // conversions to whole rows.
    for (const float value : {0.0F, 1e-30F, 1e30F, std::nanf(""), -std::numeric_limits<float>::infinity()}) {
        record.fundamentalFreq = record.periodRatio = value;
        for (auto* array :
             {&channel.filteredData, &channel.nsdfData, &channel.fftMagnitudeScaled, &channel.cepstrum})
            (*array)[0] = value;
        paintAll();
    }
}

TEST_F(SpectralViews, TheDebugViewListsTheCurrentChunkOfTheActiveChannel)
{
    Channel& channel = openInTheMiddle(join({tone(69, 1), silence(1)}));
    QStringList lines = debugLines(channel);
    ASSERT_EQ(lines.size(), debugLineCount);
    EXPECT_EQ(lines.front(), "Chunk = 22");
    // The pitch is compared as a number, since its printed digits may vary a little.
    EXPECT_NEAR(lines[3].remove("pitch = ").toDouble(), 69, 0.01);
    EXPECT_THAT(lines, testing::IsSupersetOf({"done = true", "notePlaying = 1", "noteIndex = 0"}));

    const Shown<DebugView> debug(ViewDebug);
    // 1.5 s lies in the silence, where -1 stands for no octave estimate and no note.
    EXPECT_TRUE(repaintsAfter(debug.canvas, [] { gdata->updateActiveChunkTime(1.5); }));
    EXPECT_THAT(debugLines(channel),
                testing::IsSupersetOf({"periodOctaveEstimate = -1.000000", "noteIndex = -1"}));
    EXPECT_GT(countPixels(debug.picture(), Qt::black, {}, 60), 0);

    // Without an active channel the view must repaint and drop its old text.
    EXPECT_TRUE(repaintsAfter(debug.canvas, [] { gdata->setActiveChannel(nullptr); }));
    EXPECT_EQ(countPixels(debug.picture(), Qt::black, {}, 60), 0);
}

} // namespace
