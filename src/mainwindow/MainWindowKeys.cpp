#include "app/GData.h"
#include "mainwindow/MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr int shiftFactor = 4;
constexpr int controlFactor = 10;
/// Semitones for Up and Down, and for Page Up and Page Down.
constexpr double lineStep = 0.2;
constexpr double pageStep = 1;
/// Seconds for Left and Right when there is no sound with chunks to step by.
constexpr double idleTimeStep = 0.1;
/// Presses of the comma or the full stop that take the time line across the canvas.
constexpr int offsetSteps = 20;

int stepsFor(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? shiftFactor : 1)
           * (modifiers.testFlag(Qt::ControlModifier) ? controlFactor : 1);
}

void stepInTime(int steps)
{
    if (gdata->soundState() != RunActive) {
        const SoundFile* sound = gdata->activeSoundFile();
        const double step = sound ? sound->chunkDuration() : idleTimeStep;
        gdata->updateActiveChunkTime(gdata->view()->currentTime() + steps * step);
    } else if (steps < 0) {
        gdata->rewind();
    } else {
        gdata->fastforward();
    }
}

void scrollPitch(double semitones)
{
    View* view = gdata->view();
    view->setViewBottom(view->viewBottom() + semitones);
    view->doSlowUpdate();
}

void moveTimeLine(int steps)
{
    View* view = gdata->view();
    view->setViewOffset(view->viewOffset() + steps * view->viewWidth() / offsetSteps);
    view->doSlowUpdate();
}

} // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A list closes on Return before the shortcuts are looked up, so the same key would start a recording.
    if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget()
        && qobject_cast<QAbstractItemView*>(watched)) {
        event->accept();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const int steps = stepsFor(event->modifiers());
    // clang-format off
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:    emit zoomInPressed(); break;
    case Qt::Key_Minus:    emit zoomOutPressed(); break;
    case Qt::Key_Comma:    moveTimeLine(-1); break;
    case Qt::Key_Period:   moveTimeLine(1); break;
    case Qt::Key_Home:     gdata->updateActiveChunkTime(gdata->leftTime()); break;
    case Qt::Key_End:      gdata->updateActiveChunkTime(gdata->rightTime()); break;
    case Qt::Key_Left:     stepInTime(-steps); break;
    case Qt::Key_Right:    stepInTime(steps); break;
    case Qt::Key_Up:       scrollPitch(steps * lineStep); break;
    case Qt::Key_Down:     scrollPitch(-steps * lineStep); break;
    case Qt::Key_PageUp:   scrollPitch(steps * pageStep); break;
    case Qt::Key_PageDown: scrollPitch(-steps * pageStep); break;
    default:               event->ignore();
    }
    // clang-format on
}
