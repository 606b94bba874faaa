#pragma once

#include "e2e/RandomHands.h"
#include "e2e/RandomSounds.h"
#include "e2e/RecordingLedger.h"
#include "support/WindowFixture.h"

class QFileDialog;
class QMessageBox;

/// A base class, so that the devices outlive the application.
struct RandomSources
{
    unsigned seed = qEnvironmentVariableIntValue("PELMORA_SEED");
    Dice dice{seed};
    FickleDevices devices{seed};
};

/// Gives the real main window one random command after another, and prints each before it runs. The seed
/// fixes the choices but not the audio thread's timing, so a fault may need several runs to show again.
class RandomUser : protected RandomSources, public WindowFixture
{
protected:
    RandomUser();

    /// Gives one command, lets the program catch up, and checks the recordings. A hang aborts the process.
    void step();
    /// Insists until the window has gone, and checks the recordings once more.
    void quit();

    [[nodiscard]] int keptRecordings() const { return ledger_.keptCount(); }

private:
    struct Command
    {
        const char* name;
        /// How often it comes, relative to the others.
        int weight;
        std::function<void()> run;
    };

    // RandomUser.cpp
    void watchProgram();
    void giveCommand();
    void catchUp();
    void answer(QDialog& dialog);
    void answerMessage(QMessageBox& box);
    void answerFileDialog(QFileDialog& dialog);

    // RandomUserCommands.cpp
    [[nodiscard]] std::vector<Command> commandTable();
    [[nodiscard]] QString soundToOpen();
    void openSound();
    void chooseChannel();
    void seek();
    void print();
    void chooseFrom(const QString& menuTitle);
    /// Runs the action on a random view, which is raised first, if there is any.
    void withView(const std::function<void(QWidget&)>& action);
    void resize(QWidget& window);
    void changePreferences();

    RandomHands hands_{dice};
    RecordingLedger ledger_{pathOf({})};
    /// Each command as many times as it weighs.
    std::vector<Command> commands_;
    QTimer popupWatch_;
    int commandCount_ = 0;
    int soundCount_ = 0;
    bool auditDue_ = false;
};
