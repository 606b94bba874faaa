// Opens a sound in the real main window and saves the pictures of the user guide. Needs a display.

#include "app/PelmoraSettingsDialog.h"
#include "support/Pictures.h"
#include "support/WindowFixture.h"
#include "views/framework/ViewTable.h"
#include "views/framework/ViewWidget.h"

#include <QDir>
#include <QStatusBar>
#include <QToolBar>
#include <qwt_wheel.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

/// In seconds: well into the long high note of the example, whose vibrato is then at its widest.
constexpr double moment = 5.62;
constexpr QSize windowSize(1280, 760);

QSize pictureSize(int viewID)
{
    // clang-format off
    switch (viewID) {
    case ViewFreq:         return {720, 560};
    case ViewVibrato:      return {720, 500};
    case ViewHTrack:       return {720, 420};
    case ViewScore:        return {800, 440};
    case ViewDebug:        return {300, 550};
    case ViewTuner:
    case ViewHBlock:
    case ViewHBubble:
    case ViewHCircle:      return {400, 340};
    case ViewPitchCompass: return {260, 280};
    case ViewOpenFiles:
    case ViewPiano:        return {260, 150};
    case ViewVolumeMeter:  return {320, 80};
    default:               return {560, 240};
    }
    // clang-format on
}

/// A thumb wheel whose first position leaves the example cramped.
struct WheelTurn
{
    ViewID view;
    const char* toolTip;
    double value;
};

constexpr auto wheelTurns = std::to_array<WheelTurn>({
    {ViewVibrato, "Zoom vibrato view horizontally", 33},
    {ViewScore, "Zoom horizontally", 95},
    {ViewHCircle, "Zoom in or out", 0.005},
    {ViewHCircle, "Change the harmonic threshold", -80},
});

void applyTurn(const WheelTurn& turn)
{
    for (const QWidget* view : mainWindow->findChildren<ViewWidget*>()) {
        for (QwtWheel* wheel : view->findChildren<QwtWheel*>()) {
            if (view->inherits(viewTable.at(turn.view).className) && wheel->toolTip() == turn.toolTip)
                wheel->setValue(turn.value);
        }
    }
}

class Studio final : public WindowFixture
{
public:
    Studio(const QString& sound, const QDir& folder)
        : folder_(folder)
    {
        showAt(*mainWindow, windowSize);
        mainWindow->loadViewGeometry();
        mainWindow->openFile(sound);
        mainWindow->statusBar()->clearMessage();
        QApplication::processEvents();
    }

    void takeWindow() const
    {
        showWholeSound();
        take(*mainWindow, "window");
        for (QToolBar* bar : mainWindow->findChildren<QToolBar*>()) {
            if (bar->actions().size() > 1)
                take(*bar, bar->windowTitle().section(' ', 0, 0) + " bar");
        }
    }

    void takeView(int viewID) const
    {
        mainWindow->closeAllWidgets();
        // The cepstrum has nothing to show otherwise.
        changeSetting(setting::analysisType,
                      viewID == ViewCepstrum ? "CPM + Modified Cepstrum" : setting::analysisType.initial);
        QWidget& frame = *mainWindow->openView(viewID)->parentWidget();
        frame.setGeometry({QPoint(), pictureSize(viewID)});
        showWholeSound();
        take(frame, viewTable.at(viewID).title);
    }

    void takePreferences() const
    {
        // The fixture's own folder has another name on every run.
        changeSetting(setting::tempFilesFolder, "/home/me/Music");
        PelmoraSettingsDialog dialog(mainWindow);
        showAt(dialog, dialog.size());
        take(dialog, "preferences");
    }

private:
    void TestBody() override {}

    static void showWholeSound()
    {
        for (const WheelTurn& turn : wheelTurns)
            applyTurn(turn);
        view().setZoomFactorX(view().logZoomX() + std::log(view().viewWidth() / gdata->rightTime()));
        view().setViewOffset(moment);

        // The compass waits for the time to move, and the vibrato's width dial for a second reading.
        moveTo(moment - gdata->activeSoundFile()->chunkDuration());
        moveTo(moment);
    }

    void take(QWidget& widget, const QString& title) const
    {
        constexpr int smallestFile = 0;
        const QString path = folder_.filePath(title.toLower().replace(' ', '-') + ".png");
        EXPECT_TRUE(grabPicture(widget).save(path, nullptr, smallestFile)) << qPrintable(path);
    }

    QDir folder_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: take-pictures SOUND.wav FOLDER\n");
        return 2;
    }

    // The fixture leaves the working folder.
    const Studio studio(QDir().absoluteFilePath(argv[1]), QDir().absoluteFilePath(argv[2]));
    if (!gdata->activeChannel())
        return 1;
    studio.takeWindow();
    for (int viewID = 0; viewID < viewCount; ++viewID)
        studio.takeView(viewID);
    studio.takePreferences();
    return Studio::HasFailure() ? 1 : 0;
}
