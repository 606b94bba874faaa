/*
 * Turns each question or error into a blocking message box and its button into the answer that the
 * caller expects. The boxes all go through runBox, where the order of the choices sets the
 * keyboard behaviour, while the file name comes from SaveDialog.
 */
#include "mainwindow/DialogPrompts.h"

#include "mainwindow/FileDialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

struct Choice
{
    QMessageBox::StandardButton button;
    const char* text;
};

constexpr Choice yes{QMessageBox::Yes, "&Yes"};
constexpr Choice no{QMessageBox::No, "&No"};
constexpr Choice cancel{QMessageBox::Cancel, "&Cancel"};
constexpr Choice ok{QMessageBox::Ok, "OK"};

/// Return takes the first choice and Escape the last.
int runBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
           std::initializer_list<Choice> choices)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    // A file name must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    // The standard button fixes the role and the value that exec returns; only its label is
    // replaced.
    for (const Choice& choice : choices)
        box.addButton(choice.button)->setText(choice.text);
    // Position in the list decides, not the place on screen, which varies by platform. The list
    // must therefore hold at least one choice.
    box.setDefaultButton(choices.begin()->button);
    box.setEscapeButton(std::rbegin(choices)->button);
    return box.exec();
}

} // namespace

UserPrompts::SaveAnswer DialogPrompts::askSaveChanges(const QString& name)
{
    switch (runBox(window_, QMessageBox::Question, "Save changes to file '" + name + "' ?",
                   "Save changes to the file '" + name + "' ?\n", {yes, no, cancel})) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    default:
        return SaveAnswer::Cancel;
    }
}

QString DialogPrompts::askSaveFileName()
{
    return SaveDialog::getSaveWaveFileName(window_);
}

bool DialogPrompts::askOverwrite(const QString& path)
{
    const QString text = "A file called '" + path + "' already exists.\n Do you want to overwrite it?";
    // Escape gives No, the last choice, so dismissing the box keeps the existing file.
    return runBox(window_, QMessageBox::Warning, "Overwrite File?", text, {yes, no}) == QMessageBox::Yes;
}

void DialogPrompts::showError(const QString& text)
{
    runBox(window_, QMessageBox::Warning, "Error", text, {ok});
}
