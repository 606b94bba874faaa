#include "mainwindow/AnalysisProgress.h"

#include <QCoreApplication>
#include <QStatusBar>

AnalysisProgress::AnalysisProgress(QStatusBar& statusBar)
    : statusBar_(statusBar)
{
    constexpr int barHeight = 16;
    message_.setObjectName("message");
    bar_.setObjectName("progress bar");
    bar_.setMaximumHeight(barHeight);
}

void AnalysisProgress::report(int done, int total)
{
    if (!bar_.parent()) {
        // A message would hide the two widgets. One that is still up may tell of a refused file, so it stays,
        // and they go beside the permanent labels.
        statusBar_.insertPermanentWidget(0, &message_);
        statusBar_.insertPermanentWidget(1, &bar_);
    }
    bar_.setMaximum(total);
    bar_.setValue(done);
    QCoreApplication::processEvents();
}
