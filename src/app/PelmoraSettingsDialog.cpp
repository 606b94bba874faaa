/*
 * Edits the stored settings through the widgets of a tabbed form, without a list of those widgets.
 * forEachTabChild walks the tabs and hands each child to loadSetting or saveSetting, which choose
 * by the widget's class how its value is read or written. The two must stay mirror images, or a
 * value would not survive a save and a load. Edits stay in the widgets until saveSettings stores
 * them and announces the change. The note range is the one choice that also sets and locks other
 * widgets, those of the analysis sizes.
 */
#include "app/PelmoraSettingsDialog.h"

#include "app/GData.h"
#include "ui_SettingsDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

#include <array>

namespace {

// The position of "Custom" in the list. It has to stay the first item, since the presets are
// counted from the one after it.
constexpr int customNoteRange = 0;

// The sizes of an analysis buffer and of the step between buffers. In the presets below the step
// is half the buffer.
struct NoteRangePreset
{
    int bufferMilliseconds;
    int stepMilliseconds;
};

/// The note ranges that follow "Custom", each an octave above the one before.
constexpr std::array<NoteRangePreset, 4> noteRangePresets = {{{96, 48}, {48, 24}, {24, 12}, {12, 6}}};

/// A text that is not among the items takes the place of the current one, so that OK stores it again.
void selectText(QComboBox* box, const QString& text)
{
    // The search compares the whole text, case included, so a stored text that differs only in
    // case counts as absent.
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(text);
    else
        box->setItemText(box->currentIndex(), text);
}

/// Labels are frames too, but only a plain frame shows a colour.
QFrame* asColourFrame(QObject* object)
{
    // The class is compared exactly, because qobject_cast would also accept the classes derived
    // from QFrame.
    return object->metaObject() == &QFrame::staticMetaObject ? static_cast<QFrame*>(object) : nullptr;
}

QAbstractButton* asToggle(QObject* object)
{
    // Plain push buttons are not checkable, so they give null here and get no entry in the store.
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button && button->isCheckable() ? button : nullptr;
}

QColor colourOf(const QFrame* frame)
{
    return frame->palette().color(frame->backgroundRole());
}

void setColourOf(QFrame* frame, const QColor& colour)
{
    // The palette is changed in a copy and has to be set again to take effect. The role must be
    // the one that colourOf reads.
    QPalette palette = frame->palette();
    palette.setColor(frame->backgroundRole(), colour);
    frame->setPalette(palette);
}

// The widget freqA on the tab "View" gives "View/freqA", which must equal the key in the settings
// table.
QString keyOf(const QObject* object, const QString& group)
{
    return group + '/' + object->objectName();
}

} // namespace

PelmoraSettingsDialog::PelmoraSettingsDialog(QWidget* parent)
    : QDialog(parent)
    , form_(std::make_unique<Ui_SettingsDialog>())
{
    using Self = PelmoraSettingsDialog;

    // Qt will delete the dialog, so it has to be created with new and not as a local variable.
    setAttribute(Qt::WA_DeleteOnClose);
    form_->setupUi(this);
    // Enlarges the designed size where the contents need more room, and does not shrink it.
    resize(size().expandedTo(minimumSizeHint()));

    connect(form_->okButton, &QPushButton::clicked, this, &Self::saveSettings);
    connect(form_->cancelButton, &QPushButton::clicked, this, &Self::reject);
    connect(form_->resetDefaultsButton, &QPushButton::clicked, this, &Self::resetDefaults);
    connect(form_->backgroundButton, &QPushButton::clicked, this, &Self::getBackgroundColor);
    connect(form_->shading1Button, &QPushButton::clicked, this, &Self::getShading1Color);
    connect(form_->shading2Button, &QPushButton::clicked, this, &Self::getShading2Color);
    connect(form_->chooseTempFolderButton, &QPushButton::clicked, this, &Self::changeTempFolder);
    connect(form_->filenameGeneratingString, &QLineEdit::textChanged, this, &Self::fileNameChanged);
    for (const QSpinBox* box : {form_->fileNumberOfDigits, form_->fileGeneratingNumber})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &Self::fileNameChanged);
    // Only the user's own choice applies a preset; loading the stored range must leave the sizes alone.
    connect(form_->noteRangeChoice, qOverload<int>(&QComboBox::activated), this, &Self::onNoteRangeChoice);

    // Comes after the connections, so that loading the name, number and digits also refreshes the
    // example file name.
    init();
}

// Defined here because unique_ptr needs the complete Ui_SettingsDialog to delete it, and the
// header only declares that class.
PelmoraSettingsDialog::~PelmoraSettingsDialog() = default;

void PelmoraSettingsDialog::setUnknownsToDefault(QSettings* store)
{
    writeMissingSettings(*store);
}

void PelmoraSettingsDialog::init()
{
    // The lists are cleared because init() runs again after a reset, and filled before the
    // settings are loaded, because selectText looks for the stored device among the items.
    form_->soundInput->clear();
    form_->soundInput->addItems(AudioStream::inputDeviceNames(gdata->soundSystem()));
    form_->soundOutput->clear();
    form_->soundOutput->addItems(AudioStream::outputDeviceNames(gdata->soundSystem()));
    forEachTabChild(loadSetting);
    // Loading does not emit activated(), so the size boxes are enabled or disabled explicitly.
    checkAnalysisEnabled();
}

void PelmoraSettingsDialog::saveSettings()
{
    forEachTabChild(saveSetting);
    gdata->settings()->sync();
    // Posted after everything is stored, so that a receiver reads the new values.
    gdata->postEvent(SettingsChangedEvent);
    accept();
}

void PelmoraSettingsDialog::resetDefaults()
{
    gdata->settings()->clear();
    // After clear() every key is missing, so this writes the default of each row in the table.
    setUnknownsToDefault(gdata->settings());
    gdata->settings()->sync();
    init();
}

// Passes on only the direct children of a tab's page; the visitors enter group boxes themselves.
// Layouts and labels arrive as well and match no branch. Parts inside a widget, such as the line
// edit of a spin box, are not reached and so get no keys of their own.
void PelmoraSettingsDialog::forEachTabChild(void (*visit)(QObject*, const QString&)) const
{
    const QTabWidget* tabs = form_->tabWidget;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Some desktops add accelerators to the tabs' texts.
        const QString group = tabs->tabText(tab).remove('&');
        for (QObject* child : tabs->widget(tab)->children())
            visit(child, group);
    }
}

void PelmoraSettingsDialog::loadSetting(QObject* object, const QString& group)
{
    // No default is supplied here: a missing key reads as empty text, false or 0. The store has to
    // be completed with setUnknownsToDefault first.
    const QVariant value = gdata->settings()->value(keyOf(object, group));
    if (qobject_cast<QGroupBox*>(object)) {
        for (QObject* child : object->children())
            loadSetting(child, group);
    } else if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        edit->setText(value.toString());
    } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
        selectText(combo, value.toString());
    } else if (auto* toggle = asToggle(object)) {
        toggle->setChecked(value.toBool());
    } else if (auto* spin = qobject_cast<QSpinBox*>(object)) {
        spin->setValue(value.toInt());
    } else if (auto* frame = asColourFrame(object)) {
        setColourOf(frame, QColor(value.toString()));
    }
}

void PelmoraSettingsDialog::saveSetting(QObject* object, const QString& group)
{
    QSettings* store = gdata->settings();
    const QString key = keyOf(object, group);
    if (qobject_cast<QGroupBox*>(object)) {
        for (QObject* child : object->children())
            saveSetting(child, group);
    } else if (const auto* edit = qobject_cast<QLineEdit*>(object)) {
        store->setValue(key, edit->text());
    } else if (const auto* combo = qobject_cast<QComboBox*>(object)) {
        // The text is stored, not the index. Reordering the items keeps a stored choice valid, but
        // after renaming one the old text is no longer found.
        store->setValue(key, combo->currentText());
    } else if (const auto* toggle = asToggle(object)) {
        store->setValue(key, toggle->isChecked());
    } else if (const auto* spin = qobject_cast<QSpinBox*>(object)) {
        store->setValue(key, spin->value());
    } else if (const auto* frame = asColourFrame(object)) {
        // name() gives the "#rrggbb" form that loadSetting parses, so "#BBCDE2" is written back as
        // "#bbcde2".
        store->setValue(key, colourOf(frame).name());
    }
}

QString PelmoraSettingsDialog::getPath(const QString& initialPath)
{
    return QFileDialog::getExistingDirectory(this, "Choose a directory", initialPath,
                                             QFileDialog::ShowDirsOnly);
}

void PelmoraSettingsDialog::changeTempFolder()
{
    const QString path = getPath(form_->tempFilesFolder->text());
    // A cancelled dialog returns an empty path, and the folder stays as it was.
    if (!path.isEmpty())
        form_->tempFilesFolder->setText(QDir::toNativeSeparators(path));
}

void PelmoraSettingsDialog::fileNameChanged()
{
    form_->filenameExample->setText(recordingName(form_->filenameGeneratingString->text(),
                                                  form_->fileGeneratingNumber->value(),
                                                  form_->fileNumberOfDigits->value()));
}

void PelmoraSettingsDialog::chooseColor(QFrame* frame)
{
    const QColor chosen = QColorDialog::getColor(colourOf(frame), this);
    // Cancelling the colour dialog returns an invalid colour.
    if (chosen.isValid())
        setColourOf(frame, chosen);
}

void PelmoraSettingsDialog::getBackgroundColor()
{
    chooseColor(form_->theBackgroundColor);
}

void PelmoraSettingsDialog::getShading1Color()
{
    chooseColor(form_->shading1Color);
}

void PelmoraSettingsDialog::getShading2Color()
{
    chooseColor(form_->shading2Color);
}

void PelmoraSettingsDialog::checkAnalysisEnabled()
{
    const bool custom = form_->noteRangeChoice->currentIndex() == customNoteRange;
    form_->bufferSizeGroupBox->setEnabled(custom);
    form_->stepSizeGroupBox->setEnabled(custom);
}

void PelmoraSettingsDialog::onNoteRangeChoice(int choice)
{
    if (choice > customNoteRange) {
        // Choice 2 takes noteRangePresets[1], a buffer of 48 and a step of 24. An item beyond the
        // presets leaves both numbers alone.
        if (choice <= std::ssize(noteRangePresets)) {
            form_->bufferSizeValue->setValue(noteRangePresets[choice - 1].bufferMilliseconds);
            form_->stepSizeValue->setValue(noteRangePresets[choice - 1].stepMilliseconds);
        }
        // The presets are in milliseconds, so the units must follow. The user cannot correct them
        // afterwards, because the boxes are locked for a preset.
        selectText(form_->bufferSizeUnit, millisecondsUnit);
        selectText(form_->stepSizeUnit, millisecondsUnit);
        form_->bufferSizeRound->setChecked(true);
        form_->stepSizeRound->setChecked(true);
    }
    checkAnalysisEnabled();
}
