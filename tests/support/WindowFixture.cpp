/*
 * Drives the real main window as a user would, through its menus, keys and modal dialogs. A modal
 * dialog blocks the code that opened it, so a timer looks for one every 10 milliseconds and
 * answers it from inside the dialog's own event loop. Tests queue their answers with
 * expectDialog() before they trigger a command, and the destructor reports those left over.
 */
#include "support/WindowFixture.h"

#include "views/framework/MyLabel.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <stdexcept>

namespace {

QString asRead(QString text)
{
    return text.remove('&');
}

QAction& actionNamed(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions) {
        if (asRead(action->text()) == text)
            return *action;
    }
    // Throwing lets callers take a reference without checking for null.
    throw std::runtime_error("No menu or item is called " + text.toStdString());
}

} // namespace

DialogAnswer clickButton(const QString& text)
{
    return [text](QDialog& dialog) {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (asRead(button->text()) == text)
                return button->click();
        }
        // The dialog is closed even so, since the code that opened it would otherwise wait for
        // ever.
        ADD_FAILURE() << "No button is called " << qPrintable(text);
        dialog.reject();
    };
}

DialogAnswer chooseFile(const QString& name)
{
    return [name](QDialog& dialog) {
        // This is the object name in Qt's own file dialog, so a native one cannot be answered this
        // way.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
        dialog.accept();
    };
}

DialogAnswer cancelDialog()
{
    return [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
}

DialogAnswer withText(const testing::Matcher<std::string>& text, const DialogAnswer& answer)
{
    return [text, answer](QDialog& dialog) {
        // An expectation, not an assertion, so that the dialog still gets its answer when the text
        // is wrong.
        EXPECT_THAT(dialog.property("text").toString().toStdString(), text);
        answer(dialog);
    };
}

QList<QAction*> menuItems(QMenu& menu)
{
    // Programs often fill or enable their items in response to this signal, so it has to come
    // before the actions are read. The recursion does the same for each submenu.
    emit menu.aboutToShow();
    QList<QAction*> items;
    for (QAction* action : menu.actions()) {
        if (action->menu())
            items += menuItems(*action->menu());
        else if (!action->isSeparator())
            items += action;
    }
    return items;
}

WindowFixture::WindowFixture(SoundSystem& soundSystem)
    : AppFixture(soundSystem)
    , otherDialogs([](QDialog& dialog) {
        ADD_FAILURE() << "Unexpected dialog " << qPrintable(dialog.windowTitle()) << ": "
                      << qPrintable(dialog.property("text").toString());
        dialog.reject();
    })
{
    // A timer does not fire again while its own slot runs, so each answer gets an event of its own.
    QObject::connect(
        &watch_, &QTimer::timeout, &watch_, [this] { answerDialog(); }, Qt::QueuedConnection);
    watch_.start(std::chrono::milliseconds(10));
    // The timer is already running, so a dialog that appears while the window is being shown gets
    // an answer too.
    showWindow();
}

WindowFixture::~WindowFixture()
{
    for (const ExpectedDialog& dialog : expected_)
        ADD_FAILURE() << "This dialog never came: " << qPrintable(dialog.title);
    // This does nothing when the window has gone already and the pointer is null.
    delete mainWindow;
}

void WindowFixture::showWindow()
{
    auto* window = new MainWindow;
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 30'000));
    window->activateWindow();
    // Keys and shortcuts depend on the active window, so tests start only after the window system
    // has confirmed it.
    EXPECT_TRUE(waitUntil([window] { return window->isActiveWindow(); }));
}

bool WindowFixture::restartProgram()
{
    trigger("File", "Quit");
    // A question asked on quitting needs its answer queued beforehand, as this wait is what lets
    // the window close.
    if (!waitUntil([] { return !mainWindow; }))
        throw std::runtime_error("The window did not close.");
    return startAgain();
}

bool WindowFixture::startAgain()
{
    restart();
    showWindow();
    return mainWindow->loadViewGeometry();
}

QMenu& WindowFixture::menu(const QString& title)
{
    return *actionNamed(mainWindow->menuBar()->actions(), title).menu();
}

QAction& WindowFixture::item(const QString& menuTitle, const QString& text)
{
    return actionNamed(menuItems(menu(menuTitle)), text);
}

// Does nothing when the item is disabled, but throws when it does not exist.
void WindowFixture::trigger(const QString& menuTitle, const QString& text)
{
    // QAction::trigger() would run a disabled command too.
    if (QAction& action = item(menuTitle, text); action.isEnabled())
        action.trigger();
}

void WindowFixture::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Without a window manager nobody hands the focus back after a dialog.
    QApplication::setActiveWindow(mainWindow);
    // The key goes to the native window and not to a widget, so Qt itself picks the receiver by
    // focus.
    QTest::keyClick(mainWindow->windowHandle(), key, modifiers);
}

QString WindowFixture::labelText(const QString& name)
{
    return mainWindow->findChild<MyLabel*>(name)->text();
}

// Answers are used in the order in which they were queued.
void WindowFixture::expectDialog(const QString& title, DialogAnswer answer)
{
    expected_.push_back({title, std::move(answer)});
}

bool WindowFixture::waitForDialogs()
{
    return waitUntil([this] { return expected_.empty(); });
}

void WindowFixture::answerDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // An answer may run an event loop in which the timer fires again. The dialog being answered is
    // skipped then, while a further one opened on top of it is answered within the first answer.
    if (!dialog || std::ranges::count(answering_, dialog) > 0)
        return;

    DialogAnswer answer = otherDialogs;
    if (!expected_.empty()) {
        // A wrong title fails the test but uses up the answer all the same, so the program is not
        // left waiting.
        EXPECT_EQ(dialog->windowTitle().toStdString(), expected_.front().title.toStdString());
        answer = std::move(expected_.front().answer);
        // Removed before the answer runs, because a dialog that the answer leads to needs the next
        // entry at the front.
        expected_.pop_front();
    }
    answering_.push_back(dialog);
    answer(*dialog);
    answering_.pop_back();
}
