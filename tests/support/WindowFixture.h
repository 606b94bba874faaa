#pragma once

#include "mainwindow/MainWindow.h"
#include "support/AppFixture.h"

#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <deque>

/// Does to a modal dialog what a user would, and so closes it.
using DialogAnswer = std::function<void(QDialog&)>;

/// Clicks the button with this text.
[[nodiscard]] DialogAnswer clickButton(const QString& text);
/// Types a name into a file dialog and confirms it.
[[nodiscard]] DialogAnswer chooseFile(const QString& name);
[[nodiscard]] DialogAnswer cancelDialog();
/// Checks a message box's text before it gives the answer.
[[nodiscard]] DialogAnswer withText(const testing::Matcher<std::string>& text, const DialogAnswer& answer);

/// The items of a menu as the user finds them on opening it, those of its submenus included.
[[nodiscard]] QList<QAction*> menuItems(QMenu& menu);

/// The application with its real main window, shown and active but without any view. Texts are given as the
/// user reads them, without the "&". Needs a display.
class WindowFixture : public AppFixture
{
protected:
    explicit WindowFixture(SoundSystem& soundSystem = noSoundSystem());
    ~WindowFixture() override;

    /// Quits as the user would, and starts again with the same settings. Returns loadViewGeometry().
    bool restartProgram();
    /// The second half of that, for when the window has gone already.
    bool startAgain();

    /// Throws when the menu bar has no such menu.
    [[nodiscard]] static QMenu& menu(const QString& title);
    /// The first item with this text in a menu. Throws when there is none.
    [[nodiscard]] static QAction& item(const QString& menuTitle, const QString& text);
    /// Chooses a menu item, and returns when its command has ended.
    static void trigger(const QString& menuTitle, const QString& text);
    /// Presses a key as the keyboard would, so that shortcuts and the focus have their say.
    static void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// The text of "notelabel", "chunklabel" or "timelabel".
    [[nodiscard]] static QString labelText(const QString& name);

    /// Queues the answer to the next modal dialog, which must have this title. Every one must be used.
    void expectDialog(const QString& title, DialogAnswer answer);
    /// Runs the event loop until they are.
    [[nodiscard]] bool waitForDialogs();
    /// Answers a modal dialog when nothing is queued. Unless replaced, it fails the test.
    DialogAnswer otherDialogs;

private:
    struct ExpectedDialog
    {
        QString title;
        DialogAnswer answer;
    };

    static void showWindow();
    void answerDialog();

    std::deque<ExpectedDialog> expected_;
    /// The dialogs whose answers are under way, since an answer may lead to a further dialog.
    std::vector<const QDialog*> answering_;
    QTimer watch_;
};
