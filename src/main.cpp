#include "app/GData.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

/// Sends a stream to a file of the working folder, or leaves it alone when that file cannot be created.
void redirect(std::FILE* stream, const char* filename)
{
    // A failed freopen closes the stream, so try the file first.
    std::FILE* trial = std::fopen(filename, "w");
    if (!trial)
        return;
    std::fclose(trial);
    // Line by line, so that the last words before a crash reach the file.
    if (std::freopen(filename, "w", stream))
        std::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);
}

void openViewsAndSounds()
{
    if (!mainWindow->loadViewGeometry())
        mainWindow->aboutPelmora();
    for (const QString& filename : QApplication::arguments().mid(1))
        mainWindow->openFile(filename);
}

} // namespace

int main(int argc, char** argv)
{
    redirect(stdout, "stdout.txt");
    redirect(stderr, "stderr.txt");
    std::fprintf(stderr, "QT_VERSION_STR=%s\n", QT_VERSION_STR);
    std::fprintf(stderr, "QT_VERSION=%x\n", QT_VERSION);

    // Without shared contexts an OpenGL view loses its display lists when it gets another parent.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication application(argc, argv);
    QApplication::setDesktopFileName("pelmora");

    GData data;
    auto* window = new MainWindow;
    data.view()->centreView();
    window->showMaximized();

    // Inside the event loop, so that a quit during the first analysis has a loop to end.
    QTimer loopStarted;
    loopStarted.setSingleShot(true);
    loopStarted.callOnTimeout(window, openViewsAndSounds);
    loopStarted.start();
    const int exitCode = QApplication::exec();

    // A closed window has deleted itself, but the desktop can also end the loop with the window still open.
    delete mainWindow;
    return exitCode;
}
