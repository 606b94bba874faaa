/*
 * Numbers the view windows and gives each number its titles, class name and place in the menu. The
 * enumerators count up from 0 and the rows of viewTable stand in the same order, which is the sole
 * link between them: ViewTuner is 2, so row 2 holds "Chromatic Tuner". Adding, removing or moving
 * a view means changing both lists alike.
 */
#pragma once

#include <array>

/// The kinds of view window. The numbers index viewTable.
enum ViewID : int {
    ViewOpenFiles,
    ViewFreq,
    ViewTuner,
    ViewHTrack,
    ViewVibrato,
    ViewScore,
    ViewWave,
    ViewCorrelation,
    ViewFFT,
    ViewCepstrum,
    ViewDebug,
    ViewHBlock,
    ViewHStack,
    ViewHBubble,
    ViewHCircle,
    ViewPitchCompass,
    ViewPiano,
    ViewSummary,
    ViewVolumeMeter,
};

// Taken from the last enumerator, so a view added at the end must replace ViewVolumeMeter here.
// With more rows than this, viewTable fails to compile; with fewer, it compiles, and the rows left
// over have null names.
inline constexpr int viewCount = ViewVolumeMeter + 1;

/// Where the Create menu offers a view: at its top level or in one of its submenus.
enum MenuType : int { MenuTop, MenuTechnical, MenuExperimental, MenuOther };

struct ViewData
{
    // ViewWidget's constructor makes this the window title.
    const char* title;
    // An ampersand marks the letter after it as the keyboard shortcut in the menu, so letters
    // should differ within one submenu.
    const char* menuName;
    /// The name that the view's meta-object reports. It also keys the view's saved geometry.
    const char* className;
    // Rows of one menu type stand together in the table, but a lookup by ViewID does not depend on
    // that.
    MenuType menuType;
};

// clang-format off
inline constexpr std::array<ViewData, viewCount> viewTable = {{
    {"File List",        "&File List",         "OpenFiles",        MenuTop},
    {"Pitch Contour",    "&Pitch Contour",     "FreqView",         MenuTop},
    {"Chromatic Tuner",  "&Chromatic Tuner",   "TunerView",        MenuTop},
    {"Harmonic Track",   "3D Harmonic &Track", "HTrackView",       MenuTop},
    {"Vibrato View",     "V&ibrato View",      "VibratoView",      MenuTop},
    {"Musical Score",    "&Musical Score",     "ScoreView",        MenuTop},
    {"Oscilloscope",     "&Oscilloscope",      "WaveView",         MenuTechnical},
    {"Correlation View", "Corre&lation View",  "CorrelationView",  MenuTechnical},
    {"FFT View",         "FF&T View",          "FFTView",          MenuTechnical},
    {"Cepstrum View",    "C&epstrum View",     "CepstrumView",     MenuTechnical},
    {"Debug View",       "&Debug View",        "DebugView",        MenuTechnical},
    {"Harmonic Block",   "Harmonic &Block",    "HBlockView",       MenuExperimental},
    {"Harmonic Stack",   "&Harmonic Stack",    "HStackView",       MenuExperimental},
    {"Harmonic Bubbles", "H&armonic Bubbles",  "HBubbleView",      MenuExperimental},
    {"Harmonic Circle",  "Ha&rmonic Circle",   "HCircleView",      MenuExperimental},
    {"Pitch Compass",    "Pitch &Compass",     "PitchCompassView", MenuExperimental},
    {"Piano Keyboard",   "2D Piano &Keyboard", "PianoView",        MenuOther},
    {"Summary View",     "&Summary View",      "SummaryView",      MenuOther},
    {"Volume Meter",     "&Volume Meter",      "VolumeMeterView",  MenuOther},
}};
// clang-format on
