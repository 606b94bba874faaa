/*
 * Builds the window's actions from one table and hands them out to the menus and tool bars.
 * createActions() fills `actions_`, which createMenus() and addCommands() then read, so it has to
 * run first; until then the slots are null pointers. A command is one shared QAction wherever it
 * appears, so showSoundRunning() and enableFileCommands() change it once and its menu entry and
 * tool bar button both follow.
 */
#include "app/GData.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pictures.h"

#include <QMenuBar>
#include <QWhatsThis>

#include <functional>

void MainWindow::createActions()
{
    // One line of the table. `picture` may be null for a command without an icon, and the last six
    // rows leave out `whatsThis` and get the default.
    struct Row
    {
        Command command;
        const char* text;
        const char* shortcut;
        const char* picture;
        std::function<void()> run;
        const char* whatsThis = "";
    };
    // clang-format off
    const std::initializer_list<Row> rows = {
        {Open,          "&Open",                 "Ctrl+O",       "open",       [this] { openFile(); },
            "Open a sound from file and process it using the current preferences"},
        {Save,          "&Save",                 "Ctrl+S",       "save",       [] { gdata->saveActiveFile(); },
            "Save the active sound to a file"},
        {Close,         "&Close",                "Ctrl+W",       "close",      [] { gdata->closeActiveFile(); },
            "Close the active sound. If unsaved will ask to save. Note: Asking can be disabled in the "
            "preferences"},
        {CloseAll,      "Close All",             "",             nullptr,      [] { gdata->closeAllFiles(); },
            "Close all the sounds. If any sounds are unsaved, it will ask to save. Note: Asking can be "
            "disabled in the preferences"},
        {Print,         "Print",                 "Ctrl+P",       nullptr,      [this] { printPitch(); },
            "Print the Pitch Contour, fitting the its current view onto a page"},
        {Play,          "&Play",                 "Space",        "play",       playStopClicked,
            "Play/Stop the active sound"},
        {End,           "&End",                  "Ctrl+E",       "end",        [] { gdata->end(); },
            "Jump to the end of the sound"},
        {Record,        "&Record",               "Return",       "record",     openRecord,
            "Record a new sound, using the input device and settings selected in the preferences"},
        {PlayRecord,    "Play and Record",       "Shift+Return", "playrecord", openPlayRecord,
            "Play the active sound and record a new one at the same time!"},
        {Quit,          "&Quit",                 "Ctrl+Q",       nullptr,      [this] { close(); },
            "Quit the Pelmora application"},
        {ExportText,    "&Export to plain text", "", nullptr, [this] { exportChannelPlainText(); }},
        {ExportMatlab,  "&Export to matlab",     "", nullptr, [this] { exportChannelMatlab(); }},
        {Preferences,   "&Preferences",          "", nullptr, [this] { menuPreferences(); }},
        {Documentation, "Documentation",         "", nullptr, showDocumentation},
        {About,         "About Pelmora",         "", nullptr, [this] { aboutPelmora(); }},
        {AboutQt,       "About Qt",              "", nullptr, [this] { aboutQt(); }},
    };
    // clang-format on

    for (const Row& row : rows) {
        // The window owns the action, and a null picture name must not reach picture().
        auto* action = new QAction(row.picture ? picture(row.picture) : QIcon(), row.text, this);
        action->setShortcut(QKeySequence(row.shortcut));
        action->setWhatsThis(row.whatsThis);
        // A key that is held a little too long must not start one recording after another.
        action->setAutoRepeat(false);
        // `run` takes no argument, so the checked flag that triggered() carries is dropped.
        connect(action, &QAction::triggered, this, row.run);
        // The shortcut then works even while the action's tool bar is hidden.
        addAction(action);
        // Stored by command and not by position, so the rows may stand in another order than the
        // enum.
        actions_[row.command] = action;
    }

    // Qt supplies this action complete with its behaviour, so it has no row in the table, and its
    // slot is filled here.
    QAction* whatsThis = QWhatsThis::createAction(this);
    whatsThis->setIcon(picture("whatsthis"));
    whatsThis->setToolTip("What's this?");
    whatsThis->setWhatsThis("Click this button, then click something to learn more about it");
    actions_[WhatsThis] = whatsThis;
}

void MainWindow::createMenus()
{
    using Groups = std::initializer_list<std::initializer_list<Command>>;
    // Makes one menu, with a separator before every group but the first, since the menu is still
    // empty then. The four groups of the File menu thus get three separators.
    const auto addMenu = [this](const char* title, Groups groups) {
        QMenu* menu = menuBar()->addMenu(title);
        for (const auto& group : groups) {
            if (!menu->isEmpty())
                menu->addSeparator();
            addCommands(menu, group);
        }
        return menu;
    };

    addMenu("&File", {{Open, Save, Close, CloseAll}, {Play, Record, PlayRecord}, {Print}, {Quit}});
    addMenu("C&hannel", {{ExportText, ExportMatlab}});
    // These two start empty and are kept in members, because their entries depend on which views
    // are open. They are filled afresh whenever they are about to show.
    newViewMenu_ = addMenu("&Create", {});
    windowMenu_ = addMenu("&Windows", {});
    addMenu("&Options", {{Preferences}});
    addMenu("&Help", {{WhatsThis}, {Documentation}, {About, AboutQt}});

    connect(newViewMenu_, &QMenu::aboutToShow, this, &MainWindow::newViewAboutToShow);
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::windowMenuAboutToShow);
}

void MainWindow::addCommands(QWidget* menuOrToolBar, std::initializer_list<Command> commands) const
{
    // Adds the shared action itself, not a copy, so the order of `commands` is the order on screen
    // and later changes to the action show up here.
    for (const Command command : commands)
        menuOrToolBar->addAction(actions_[command]);
}

// While a sound runs, all three commands read "Stop", since any of them then stops it; otherwise
// they get their own text and picture back.
void MainWindow::showSoundRunning(bool running)
{
    struct Look
    {
        Command command;
        const char* text;
        const char* picture;
    };
    for (const Look& idle : {Look{Play, "Play", "play"}, Look{Record, "Record", "record"},
                             Look{PlayRecord, "Play and Record", "playrecord"}}) {
        actions_[idle.command]->setIcon(picture(running ? "stop" : idle.picture));
        actions_[idle.command]->setText(running ? "Stop" : idle.text);
    }
}

// Keeps commands that open, close or record sounds out of reach while a file is analysed, because
// the event loop goes on running then. A disabled action ignores its shortcut as well. Save, Play
// and Quit are not in the list and stay as they are.
void MainWindow::enableFileCommands(bool enabled)
{
    for (const Command command : {Open, Close, CloseAll, Record, PlayRecord})
        actions_[command]->setEnabled(enabled);
}
