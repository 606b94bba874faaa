#pragma once

#include <QFileDialog>

class QCheckBox;

/// The title of every dialog that asks where to write.
inline constexpr const char* saveDialogCaption = "Choose a filename to save under";

/// Asks for the name to save a sound under, and remembers its folder and its two options in the settings.
/// Whether an existing file may be replaced is for the caller to ask, once the extension is settled.
class SaveDialog : public QFileDialog
{
public:
    explicit SaveDialog(QWidget* parent);

    /// Null when the user cancels.
    [[nodiscard]] static QString getSaveWaveFileName(QWidget* parent);

protected:
    void accept() override;

private:
    [[nodiscard]] QString chosenFile() const;

    QCheckBox* appendWavBox_;
    QCheckBox* rememberFolderBox_;
};

/// Asks for one existing WAV file.
class OpenDialog : public QFileDialog
{
public:
    explicit OpenDialog(QWidget* parent);

    /// Null when the user cancels.
    [[nodiscard]] static QString getOpenWaveFileName(QWidget* parent);
};
