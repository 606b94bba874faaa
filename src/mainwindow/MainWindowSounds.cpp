/*
 * Carries out the commands that open, record, play, export and print sounds. The work itself is
 * done by `gdata` and by the export and print functions; the methods here ask for file names,
 * block commands that would interfere, and report failures. Dialogs and the analysis both run the
 * event loop, so state read before them may have changed afterwards.
 */
#include "app/GData.h"
#include "mainwindow/AnalysisProgress.h"
#include "mainwindow/FileDialogs.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PitchPage.h"

#include <QPrintDialog>
#include <QPrinter>

#include <cstdio>

void MainWindow::openFile()
{
    const QString start = QDir::toNativeSeparators(gdata->settingValue(setting::openFilesFolder));
    const QString path =
        QDir::toNativeSeparators(QFileDialog::getOpenFileName(this, "Open File", start, "Sounds (*.wav)"));
    if (path.isEmpty())
        return;
    // The file's own path, so that the next dialog starts on it.
    gdata->setSettingValue(setting::openFilesFolder, path);
    openFile(path);
}

void MainWindow::openFile(const QString& filename)
{
    // The event loop runs during the analysis, so a second request can arrive before the first is
    // done. One that comes after the user asked to quit is dropped too.
    if (gdata->isAnalysing() || closePending_)
        return;

    AnalysisProgress progress(*statusBar());
    enableFileCommands(false);
    // The callback refers to the local `progress`, which works because this call returns only when
    // the analysis is over.
    gdata->openFile(filename, [&progress](int done, int total) { progress.report(done, total); });
    enableFileCommands(true);
}

void MainWindow::openRecord()
{
    gdata->openRecord(false);
}

void MainWindow::openPlayRecord()
{
    gdata->openRecord(true);
}

void MainWindow::playStopClicked()
{
    if (gdata->isSoundRunning())
        gdata->stop();
    else
        gdata->play();
}

void MainWindow::exportChannel(ExportType type, const QString& typeString)
{
    if (!gdata->activeChannel()) {
        std::fprintf(stderr, "No channel to export.\n");
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, saveDialogCaption, ".", typeString);
    // Fetched again, because the channel may have gone while the dialog was open.
    const Channel* channel = gdata->activeChannel();
    QString reason;
    if (!path.isEmpty() && channel && !exportPitchTrack(*channel, type, path, &reason))
        prompts_.showError("Error exporting to '" + QDir::toNativeSeparators(path) + "'\n" + reason);
}

void MainWindow::exportChannelPlainText()
{
    exportChannel(ExportType::PlainText, "Text (*.txt)");
}

void MainWindow::exportChannelMatlab()
{
    exportChannel(ExportType::Matlab, "Matlab code (*.m)");
}

void MainWindow::printPitch()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // The page is printed only after the dialog is accepted. Cancelling and success both return
    // here, so just a failed print reaches the message below.
    if (QPrintDialog(&printer, this).exec() != QDialog::Accepted || printPitchPage(printer))
        return;
    // The file name is empty when the output goes to a real printer, whose name is then shown
    // instead.
    const QString file = printer.outputFileName();
    prompts_.showError("Error printing to '" + (file.isEmpty() ? printer.printerName() : file) + "'");
}
