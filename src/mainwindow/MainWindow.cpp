#include "mainwindow/MainWindow.h"

#include "app/GData.h"
#include "app/PelmoraSettingsDialog.h"
#include "mainwindow/AboutDialogs.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/UserGuide.h"
#include "mainwindow/Workspace.h"
#include "sound/SoundEvents.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include <cstdio>
#include <utility>

MainWindow* mainWindow = nullptr;

MainWindow::MainWindow()
    : theWorkspace_(new Workspace(this))
{
    constexpr QSize normalSize(1018, 762);

    mainWindow = this;
    setAttribute(Qt::WA_DeleteOnClose);
    QApplication::setWindowIcon(picture("pelmora"));
    resize(normalSize);
    setTitle(nullptr);
    setCentralWidget(theWorkspace_);

    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    // Otherwise a box of the tool bar would start with the focus and take the arrow keys.
    theWorkspace_->setFocus();
    qApp->installEventFilter(this);

    gdata->attachWindow(this, &prompts_);
    connect(gdata, &GData::statusMessage, this, &MainWindow::statusMessage);
    connect(gdata, &GData::preferencesNeeded, this, &MainWindow::menuPreferences);
    connect(gdata, &GData::activeChannelChanged, this, &MainWindow::setTitle);
    // Queued, because whoever opened the file may have further ones to offer.
    connect(gdata, &GData::analysisFinished, this, &MainWindow::closeIfPending, Qt::QueuedConnection);
    // Saving gives the active channel another title.
    connect(gdata, &GData::channelsChanged, this, [this] { setTitle(gdata->activeChannel()); });
}

MainWindow::~MainWindow()
{
    gdata->attachWindow(nullptr, nullptr);
    for (QWidget* view : topLevelViews_)
        delete view;
    mainWindow = nullptr;

    const bool pending = QAbstractEventDispatcher::instance()->hasPendingEvents();
    std::fprintf(stderr, "Has pending events = %s\n", pending ? "Yes" : "No");
}

bool MainWindow::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == FastUpdateEvent || type == SlowUpdateEvent) {
        gdata->followSound();
        return true;
    }
    if (type == SoundStartedEvent) {
        showSoundRunning(true);
    } else if (type == SoundStoppedEvent) {
        showSoundRunning(false);
        gdata->followEndedRun();
        // A closed window is about to delete itself, and would take the message box with it.
        if (isVisible())
            gdata->reportInterruptedRecording();
    } else if (type == SettingsChangedEvent) {
        gdata->updateQuickRefSettings();
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The analysis runs further up this very call stack. The window closes when it has ended.
    if (gdata->isAnalysing())
        closePending_ = true;
    if (closePending_ || !gdata->closeAllFiles()) {
        event->ignore();
        return;
    }

    saveViewGeometry();
    for (QWidget* view : topLevelViews_) {
        if (view)
            view->close();
    }
    event->accept();
}

void MainWindow::closeIfPending()
{
    if (std::exchange(closePending_, false))
        close();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    wrapToolBars();
}

void MainWindow::menuPreferences()
{
    (new PelmoraSettingsDialog(this))->show();
}

void MainWindow::aboutPelmora()
{
    PelmoraDialog dialog(this);
    connect(&dialog, &PelmoraDialog::licenceRequested, this, &MainWindow::aboutGPL);
    // At the first start the window is still on its way to filling the screen, so its own centre is no guide.
    const QRect area = isMaximized() ? screen()->availableGeometry() : geometry();
    dialog.setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, dialog.sizeHint(), area));
    dialog.exec();
}

void MainWindow::aboutGPL()
{
    // Over the About dialog, when that is up.
    QWidget* modal = QApplication::activeModalWidget();
    GPLDialog(modal ? modal : this).exec();
}

void MainWindow::aboutQt()
{
    QMessageBox::aboutQt(this, "About Qt");
}

void MainWindow::showDocumentation()
{
    QDesktopServices::openUrl(userGuideUrl());
}
