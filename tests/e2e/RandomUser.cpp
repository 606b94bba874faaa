/*
 * Runs the program by weighted random commands and answers the dialogs that they bring up. A step
 * gives one command, lets events and deletions finish, brings the ledger up to date and audits it
 * if the channels have changed. It starts the program again when the command has closed the
 * window. An alarm surrounds each step, and its signal ends the process if the step hangs.
 */
#include "e2e/RandomUser.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QWhatsThis>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr unsigned hangSeconds = 120;
/// The scripted microphone outruns the clock, and a recording left to itself would fill the disk.
constexpr int longestRecordingChunks = 1500;
constexpr int longestRecordingFrames = 1'000'000;

// Flushes at once, because an abort would lose buffered text, and with it the command that led
// there.
void say(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

bool isOverlong(const std::unique_ptr<SoundFile>& sound)
{
    return sound->isRecording()
           && (sound->totalChunks() > longestRecordingChunks
               || sound->totalFrames() > longestRecordingFrames);
}

} // namespace

RandomUser::RandomUser()
    : WindowFixture(devices)
{
    std::signal(SIGALRM, [](int) { std::abort(); });
    for (const Command& command : commandTable())
        commands_.insert(commands_.end(), command.weight, command);
    otherDialogs = [this](QDialog& dialog) { answer(dialog); };
    // The menu of a tool bar that is too short does not return until it is closed.
    QObject::connect(&popupWatch_, &QTimer::timeout, [this] { hands_.leavePopups(); });
    popupWatch_.start(std::chrono::milliseconds(100));

    // Stored before the geometry is loaded, so that the first views already follow it.
    gdata->setSettingValue(setting::useTopLevelWidgets, seed % 2 == 1);
    mainWindow->loadViewGeometry();
    watchProgram();
}

void RandomUser::watchProgram()
{
    // It would start a browser.
    item("Help", "Documentation").setEnabled(false);
    // Notes the change at once, but leaves the reading of files to catchUp(), which audits once
    // however many changes came together.
    QObject::connect(gdata, &GData::channelsChanged, [this] {
        ledger_.update(devices.input());
        auditDue_ = true;
    });
}

void RandomUser::step()
{
    alarm(hangSeconds);
    giveCommand();
    catchUp();
    if (!mainWindow) {
        say("    starts again");
        startAgain();
        watchProgram();
    }
    if (std::ranges::any_of(gdata->soundFiles(), isOverlong))
        gdata->stop();
    alarm(0);
}

void RandomUser::quit()
{
    alarm(hangSeconds);
    // An answer may keep the window open, so this asks again until other answers let it go. One
    // alarm covers all the tries together.
    while (mainWindow) {
        trigger("File", "Quit");
        catchUp();
    }
    ledger_.audit();
    alarm(0);
}

void RandomUser::giveCommand()
{
    // openSound() can come back here while a command still runs, so the printed numbers may run
    // ahead of the steps.
    const Command command = dice.pick(commands_);
    say(QString("%1 %2").arg(++commandCount_).arg(command.name));
    command.run();
    hands_.leavePopups();
    QWhatsThis::leaveWhatsThisMode();
}

void RandomUser::catchUp()
{
    // A window that was closed during an analysis goes only in the second round.
    do {
        QApplication::processEvents();
        // Outside an event loop, processEvents() leaves objects alone that wait for deleteLater(),
        // so their deletion is forced here.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (mainWindow && !mainWindow->isVisible());

    ledger_.update(devices.input());
    if (std::exchange(auditDue_, false))
        ledger_.audit();
}

void RandomUser::answer(QDialog& dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        answerMessage(*box);
    else if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !dice.oneIn(6))
        answerFileDialog(*files);
    else
        dialog.reject();
}

void RandomUser::answerMessage(QMessageBox& box)
{
    // The same command may just have moved a recording to the file in question.
    ledger_.update(devices.input());
    // The audit renews the paths of moved recordings while their files still exist. Without that,
    // giveUp() could not match them by path.
    ledger_.audit();

    QAbstractButton* button = dice.pick(box.buttons());
    say("    " + box.text().simplified() + " " + button->text());
    // Yes gives up the old file when the question is about overwriting, and No gives up the
    // recording elsewhere. The name is what stands between the first two quotes.
    const auto consent = box.windowTitle() == "Overwrite File?" ? QMessageBox::Yes : QMessageBox::No;
    if (box.standardButton(button) == consent)
        ledger_.giveUp(box.text().section('\'', 1, 1));
    button->click();
}

void RandomUser::answerFileDialog(QFileDialog& dialog)
{
    if (dialog.testOption(QFileDialog::ShowDirsOnly))
        return dialog.reject();

    // Stays in force for a sound to be saved when neither a new numbered name nor an existing file
    // is drawn below, about a quarter of the time or more.
    QString path = pathOf(dice.pick({"take", "take.wav", "temp/take", "missing/take", "temp/temp001.wav"}));
    const QStringList sounds = filesUnder(pathOf({}), "*.wav");
    if (dialog.acceptMode() == QFileDialog::AcceptOpen)
        path = soundToOpen();
    else if (!dialog.selectedNameFilter().contains(".wav"))
        path = pathOf(dice.pick({"pitch.txt", "pitch.m", "missing/pitch.txt"}));
    else if (dice.oneIn(2))
        path = pathOf(QString("take%1").arg(++soundCount_));
    else if (!sounds.empty() && dice.oneIn(2))
        path = dice.pick(sounds);
    say("    chooses " + path);
    chooseFile(path)(dialog);
}
