#pragma once

#include <QLabel>
#include <QProgressBar>

class QStatusBar;

/// Shows in a status bar how far the analysis of a file has come, from the first report until it is
/// destroyed.
class AnalysisProgress
{
public:
    explicit AnalysisProgress(QStatusBar& statusBar);

    /// Also handles pending events, so that the window repaints and answers.
    void report(int done, int total);

private:
    QStatusBar& statusBar_;
    QLabel message_{"Preprocessing data:"};
    QProgressBar bar_;
};
