/*
 * Asks for the path of a WAV file to write or to read, starting in a folder taken from the
 * settings. The static functions run a dialog and return its path, or a null string on cancel. For
 * saving, accept stores the options first, and chosenFile then settles the extension while the
 * dialog still exists.
 */
#include "mainwindow/FileDialogs.h"

#include "app/GData.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>

namespace {

constexpr const char* waveFilter = "Wave files (*.wav)";
constexpr const char* waveExtension = ".wav";

QString startFolder(const FolderSetting& row)
{
    return QDir::toNativeSeparators(gdata->settingValue(row));
}

} // namespace

SaveDialog::SaveDialog(QWidget* parent)
    : QFileDialog(parent, saveDialogCaption, startFolder(setting::saveFilesFolder), waveFilter)
    , appendWavBox_(new QCheckBox("Append .wav extension if needed", this))
    , rememberFolderBox_(new QCheckBox("Remember current folder", this))
{
    // Only the toolkit's own dialog can take further widgets.
    setOptions(DontUseNativeDialog | DontConfirmOverwrite);
    setAcceptMode(AcceptSave);
    setFileMode(AnyFile);
    setModal(true);

    appendWavBox_->setChecked(gdata->settingValue(setting::appendWav));
    rememberFolderBox_->setChecked(gdata->settingValue(setting::rememberSaveFolder));

    constexpr int gapAbove = 10;
    auto* options = new QVBoxLayout;
    options->setSpacing(0);
    options->addSpacing(gapAbove);
    options->addWidget(appendWavBox_);
    options->addWidget(rememberFolderBox_);
    // The cast is unchecked. It relies on the toolkit's own dialog using a grid layout, so the
    // native one must be ruled out before this point.
    auto* grid = static_cast<QGridLayout*>(layout());
    // A new row below the existing ones, with -1 stretching it to the last column.
    grid->addLayout(options, grid->rowCount(), 0, 1, -1);
}

QString SaveDialog::getSaveWaveFileName(QWidget* parent)
{
    SaveDialog dialog(parent);
    return dialog.exec() == Accepted ? dialog.chosenFile() : QString();
}

void SaveDialog::accept()
{
    // The name of a folder leads into it and leaves the dialog open.
    QFileDialog::accept();
    if (result() != Accepted)
        return;

    // Reached only on acceptance, so cancelling changes no setting. With the box unticked, the
    // folder stored earlier stays.
    gdata->setSettingValue(setting::rememberSaveFolder, rememberFolderBox_->isChecked());
    if (rememberFolderBox_->isChecked())
        gdata->setSettingValue(setting::saveFilesFolder, directory().absolutePath());
    gdata->setSettingValue(setting::appendWav, appendWavBox_->isChecked());
}

QString SaveDialog::chosenFile() const
{
    QString path = selectedFiles().value(0);
    // "take" becomes "take.wav" and "take.WAV" stays, but "take.mp3" becomes "take.mp3.wav".
    if (appendWavBox_->isChecked() && !path.endsWith(waveExtension, Qt::CaseInsensitive))
        path += waveExtension;
    return path;
}

OpenDialog::OpenDialog(QWidget* parent)
    : QFileDialog(parent, "Choose a file to open", startFolder(setting::openFilesFolder), waveFilter)
{
    // Only a file that exists can be chosen, and just one.
    setFileMode(ExistingFile);
}

QString OpenDialog::getOpenWaveFileName(QWidget* parent)
{
    OpenDialog dialog(parent);
    return dialog.exec() == Accepted ? dialog.selectedFiles().value(0) : QString();
}
