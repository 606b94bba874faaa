/*
 * Saves, closes and discards sounds, and asks the user where the choice is open. Closing first
 * stops a run that uses the sound, then settles whether its file is kept, then takes the sound out
 * of the shared lists, and deletes an unwanted file last. A cancelled question or a failed save
 * ends the close before anything is removed.
 */
#include "analysis/Files.h"
#include "app/GData.h"
#include "app/UserPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString nativePath(std::string_view filename)
{
    return QDir::toNativeSeparators(decodedPath(filename));
}

} // namespace

QString GData::saveFileAsk(const QString& oldFilename)
{
    if (!prompts_)
        return {};
    const QString chosen = prompts_->askSaveFileName();
    if (chosen.isNull())
        return {};
    QString path = QDir::toNativeSeparators(chosen);
    // Choosing the sound's own name asks nothing. The comparison needs native separators on both
    // sides.
    if (path != oldFilename && QFile::exists(path) && !prompts_->askOverwrite(path))
        return {};
    return path;
}

bool GData::isOtherRecording(const QString& path, const SoundFile* sound) const
{
    // Resolves links and relative parts, so two spellings of one file compare equal. It is empty
    // for a file that does not exist, which no recording can then own.
    const QString target = QFileInfo(path).canonicalFilePath();
    return !target.isEmpty() && std::ranges::any_of(soundFiles_, [&](const auto& other) {
        return other.get() != sound && !other->saved()
               && QFileInfo(nativePath(other->filename())).canonicalFilePath() == target;
    });
}

GData::Outcome GData::saveFile(SoundFile* sound, const QString& newFilename)
{
    if (newFilename.isNull())
        return Outcome::Cancelled;
    if (isOtherRecording(newFilename, sound) || !sound->saveAs(encodedPath(newFilename)))
        return Outcome::Failed;
    return Outcome::Done;
}

GData::Outcome GData::saveUnderChosenName(SoundFile* sound)
{
    // Read before saving, so that the message names the file as it was.
    const QString oldFilename = nativePath(sound->filename());
    const Outcome outcome = saveFile(sound, saveFileAsk(oldFilename));
    if (outcome == Outcome::Failed)
        showError("Error saving file '" + oldFilename + "'");
    return outcome;
}

void GData::stopIfUsing(const SoundFile* sound)
{
    if (audioThread_.uses(sound))
        stop();
}

void GData::saveActiveFile()
{
    SoundFile* sound = activeSoundFile();
    if (!sound || sound->saved())
        return;
    stopIfUsing(sound);
    if (saveUnderChosenName(sound) == Outcome::Done)
        emit channelsChanged();
}

void GData::discard(std::unique_ptr<SoundFile> sound)
{
    // The path is copied while the sound still exists. The file is removed only after the sound is
    // gone, since some systems refuse to delete an open file.
    const QString path = nativePath(sound->filename());
    sound.reset();
    QFile::remove(path);
}

GData::Outcome GData::closeFile(SoundFile* sound, SavingMode mode)
{
    using Answer = UserPrompts::SaveAnswer;

    if (!sound)
        return Outcome::Failed;
    if (analysing_)
        return Outcome::Cancelled;
    stopIfUsing(sound);

    bool keepFile = sound->saved() || mode == SavingKeep;
    if (!keepFile && mode == SavingAsk) {
        const QString name = nativePath(fileNamePart(sound->filename()));
        // Without prompts an unsaved sound stays open in this mode, as if the user had cancelled.
        const Answer answer = prompts_ ? prompts_->askSaveChanges(name) : Answer::Cancel;
        if (answer == Answer::Cancel
            || (answer == Answer::Yes && saveUnderChosenName(sound) != Outcome::Done))
            return Outcome::Cancelled;
        keepFile = answer == Answer::Yes;
    }

    std::unique_ptr<SoundFile> closed = removeFile(sound);
    // A sound that was not listed comes back as null, and then no file is deleted.
    if (closed && !keepFile)
        discard(std::move(closed));
    return Outcome::Done;
}

void GData::closeActiveFile()
{
    closeFile(activeSoundFile(), savingMode_);
    view_->doUpdate();
    doChunkUpdate();
}

bool GData::closeAllFiles()
{
    if (analysing_)
        return false;
    while (!soundFiles_.empty()) {
        // Done means that the front sound has left the list, so each pass shortens it and the loop
        // ends.
        if (closeFile(soundFiles_.front().get(), savingMode_) != Outcome::Done)
            return false;
    }
    // The views that follow the chunk would otherwise go on showing the last sound.
    doChunkUpdate();
    return true;
}
