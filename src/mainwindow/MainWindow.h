#pragma once

#include "analysis/PitchTrackExport.h"
#include "mainwindow/DialogPrompts.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <vector>

class Channel;
class MyLabel;
class Workspace;

/// The program's window: the workspace with the views, the menus, the tool bars and the status bar. It
/// receives the audio thread's events. There is one at a time; it needs `gdata`, `mainWindow` points to it
/// while it lives, and it deletes itself when closed.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    void statusMessage(const QString& text, int timeout);

    void menuPreferences();
    void aboutPelmora();
    void aboutGPL();
    void aboutQt();
    static void showDocumentation();

    // Sounds (MainWindowSounds.cpp).

    /// Asks which file.
    void openFile();
    /// Runs the event loop until the file is analysed.
    void openFile(const QString& filename);
    /// These three stop the sound instead, if any is running.
    static void openRecord();
    static void openPlayRecord();
    static void playStopClicked();

    /// `typeString` is the file dialog's filter.
    void exportChannel(ExportType type, const QString& typeString);
    void exportChannelPlainText();
    void exportChannelMatlab();
    void printPitch();

    // Views (MainWindowViews.cpp).

    /// Null for an ID that the view table lacks.
    QWidget* openView(int viewID);
    /// Closes the views of the workspace; top-level views stay.
    void closeAllWidgets();
    void saveViewGeometry();
    /// Reopens the saved views. When there are none it opens the default ones and returns false.
    bool loadViewGeometry();

signals:
    void zoomInPressed();
    void zoomOutPressed();
    /// Never emitted.
    void changedMusicFolder(const QString& folder);

protected:
    bool event(QEvent* event) override;
    /// Watches the whole application, to keep the shortcuts out of open drop-down lists.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The rows of the action table.
    enum Command {
        Open,
        Save,
        Close,
        CloseAll,
        Print,
        Play,
        End,
        Record,
        PlayRecord,
        Quit,
        ExportText,
        ExportMatlab,
        Preferences,
        Documentation,
        About,
        AboutQt,
        WhatsThis,
        CommandCount
    };

    void closeIfPending();

    // MainWindowActions.cpp
    void createActions();
    void createMenus();
    void addCommands(QWidget* menuOrToolBar, std::initializer_list<Command> commands) const;
    void showSoundRunning(bool running);
    void enableFileCommands(bool enabled);

    // MainWindowToolBars.cpp
    void createToolBars();
    QToolBar* addBar(const QString& title, Qt::ToolBarArea area);
    void fillSoundBar(QToolBar* bar);
    void fillAnalysisBar(QToolBar* bar);
    void wrapToolBars();

    // MainWindowStatus.cpp
    void createStatusBar();
    void setTimeLabel(double t);
    void setChunkLabel();
    void setNoteLabel();
    void setTitle(const Channel* channel);

    // MainWindowViews.cpp
    void newViewAboutToShow();
    void windowMenuAboutToShow();
    void windowMenuActivated(int id);
    void openDefaultViews();

    DialogPrompts prompts_{this};
    Workspace* theWorkspace_;
    std::vector<QPointer<QWidget>> topLevelViews_;

    std::array<QAction*, CommandCount> actions_{};
    QMenu* newViewMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;

    /// The tool bars that start at the top, and the one among them that may begin a second row.
    std::vector<QToolBar*> topBars_;
    QToolBar* keyBar_ = nullptr;
    bool barsWrapped_ = false;

    MyLabel* noteLabel_ = nullptr;
    MyLabel* chunkLabel_ = nullptr;
    MyLabel* timeLabel_ = nullptr;

    /// The user asked to quit while a file was being analysed.
    bool closePending_ = false;
};

extern MainWindow* mainWindow;
