/*
 * Shows the current note, chunk and time in the status bar, and the active channel in the window
 * title. createStatusBar() makes the three labels and connects them to the view's slow update,
 * which from then on refreshes them together. The setters use the label pointers unchecked, so the
 * labels must exist before the first refresh.
 */
#include "analysis/Numeric.h"
#include "app/GData.h"
#include "mainwindow/MainWindow.h"
#include "views/framework/ActiveChannel.h"
#include "views/framework/MyLabel.h"

#include <QStatusBar>

namespace {

/// The label keeps the width of `sample`, whatever it shows later.
MyLabel* addLabel(QStatusBar* bar, const char* name, const char* sample, const char* toolTip)
{
    auto* label = new MyLabel(sample, bar);
    label->setObjectName(name);
    label->setToolTip(toolTip);
    // Permanent widgets sit at the right end and are not covered by temporary messages such as the
    // greeting.
    bar->addPermanentWidget(label);
    return label;
}

} // namespace

void MainWindow::createStatusBar()
{
    QStatusBar* bar = statusBar();
    noteLabel_ = addLabel(bar, "notelabel", "Note: 9999", "The current note number in the active file");
    chunkLabel_ = addLabel(bar, "chunklabel", "Chunk: 999999", "The current chunk number in the active file");
    timeLabel_ =
        addLabel(bar, "timelabel", "Time: -00:00.000", "The current time positon for all files (mins:sec)");

    const auto refresh = [this](double time) {
        setNoteLabel();
        setChunkLabel();
        setTimeLabel(time);
    };
    // Replaces the sample texts, which served only to set the widths, before the first update
    // arrives.
    refresh(0);
    connect(gdata->view(), &View::onSlowUpdate, this, refresh);

    constexpr int greetingMilliseconds = 2000;
    statusMessage("Ready", greetingMilliseconds);
}

void MainWindow::statusMessage(const QString& text, int timeout)
{
    statusBar()->showMessage(text, timeout);
}

void MainWindow::setTimeLabel(double t)
{
    constexpr int secondsPerMinute = 60;
    constexpr int millisecondsPerSecond = 1000;
    // Splits the absolute value, because rounding down a negative time would move it away from
    // zero. For t = -75.5 this gives 75 seconds and 500 milliseconds, shown as "-01:15.500". The
    // sign is printed separately, so that -0.5 still shows its minus although its minutes are 0.
    const int seconds = floorToInt(std::abs(t));
    const int milliseconds = floorToInt((std::abs(t) - seconds) * millisecondsPerSecond);
    timeLabel_->setText(QString::asprintf("Time: %s%02d:%02d.%03d", t < 0 ? "-" : " ",
                                          seconds / secondsPerMinute, seconds % secondsPerMinute,
                                          milliseconds));
}

void MainWindow::setChunkLabel()
{
    // Without an active sound the label shows chunk 0.
    const SoundFile* sound = gdata->activeSoundFile();
    chunkLabel_->setText(QString("Chunk: %1").arg(sound ? sound->currentChunk() : 0));
}

void MainWindow::setNoteLabel()
{
    const ActiveChannel channel;
    const ChunkAnalysis* record = channel.currentRecord();
    // The order of the tests matters: the index is read only from an existing record, and the
    // channel is asked about the note only when the index is valid. If any test fails, the number
    // is left blank.
    const bool inNote = record && Channel::isNoteIndexValid(record->noteIndex)
                        && channel->noteSpansMoreThanTwoChunks(record->noteIndex);
    noteLabel_->setText(inNote ? QString("Note: %1").arg(record->noteIndex) : "Note:    ");
}

void MainWindow::setTitle(const Channel* channel)
{
    setWindowTitle(channel ? "Pelmora - " + channel->displayTitle() : "Pelmora");
}
