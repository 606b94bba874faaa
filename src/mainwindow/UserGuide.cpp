/*
 * Looks for the guide relative to the program's own folder, so the current working directory does
 * not matter.
 */
#include "mainwindow/UserGuide.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

QUrl userGuideUrl()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QString page = "guide/index.html";
    if (!programFolder.exists(page))
        page.prepend("../share/doc/pelmora/");
    return QUrl::fromLocalFile(QDir::cleanPath(programFolder.filePath(page)));
}
