#pragma once

#include <QDialog>

#include <memory>

class QFrame;
class QSettings;
class Ui_SettingsDialog;

/// The preferences. It fills its widgets from the settings store and writes them back on OK, after which it
/// posts SettingsChangedEvent to GData's event receiver. It deletes itself when closed.
///
/// A widget's key is the text of its tab, a slash, and its object name, so a new setting needs only a widget
/// in SettingsDialog.ui and a row in SettingsTable.h.
class PelmoraSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PelmoraSettingsDialog(QWidget* parent = nullptr);
    ~PelmoraSettingsDialog() override;

    static void setUnknownsToDefault(QSettings* store);

    /// Fills every widget from the store.
    void init();
    void saveSettings();
    /// Empties the store, view placements included, and shows the defaults. Cancel does not undo it.
    void resetDefaults();

    /// Both include the widgets inside a group box.
    static void loadSetting(QObject* object, const QString& group);
    static void saveSetting(QObject* object, const QString& group);

    /// Asks for a folder; empty when the user cancels.
    [[nodiscard]] QString getPath(const QString& initialPath);
    void changeTempFolder();
    void fileNameChanged();

    void getBackgroundColor();
    void getShading1Color();
    void getShading2Color();

    /// The sizes can be edited only while the note range is "Custom".
    void checkAnalysisEnabled();
    void onNoteRangeChoice(int choice);

private:
    void forEachTabChild(void (*visit)(QObject*, const QString&)) const;
    void chooseColor(QFrame* frame);

    std::unique_ptr<Ui_SettingsDialog> form_;
};
