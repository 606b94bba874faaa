/*
 * Follows recordings from their first samples to their final files. Updates add unsaved sounds and
 * let their lengths grow, while the audit looks for the samples on disk and follows a file that
 * has moved. An entry stays when its sound is closed, so a later loss still shows.
 */
#include "e2e/RecordingLedger.h"

#include "app/GData.h"
#include "support/WaveFiles.h"

#include <QDirIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

QString pathOf(const SoundFile& sound)
{
    // Paths are compared as text, so "temp//a.wav" has to become "temp/a.wav" first.
    return QDir::cleanPath(QFile::decodeName(sound.filename().c_str()));
}

bool isBeingRecorded(const QString& path)
{
    return std::ranges::any_of(gdata->soundFiles(), [&path](const auto& sound) {
        return sound->isRecording() && pathOf(*sound) == path;
    });
}

} // namespace

QStringList filesUnder(const QString& folder, const QString& pattern)
{
    QStringList files;
    for (QDirIterator walk(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();)
        files.append(walk.next());
    // The iterator's order is not fixed, and random picks from this list must be repeatable.
    files.sort();
    return files;
}

bool RecordingLedger::Entry::isIn(const QString& file) const
{
    const std::optional<Wave> wave = readWave(file);
    // An input shorter than the recording vouches only for its own part: with 1000 bytes of input
    // and 1500 recorded, the file needs 1500 bytes, of which the first 1000 must match.
    return wave && wave->data.size() >= byteCount && wave->data.startsWith(input.left(byteCount));
}

void RecordingLedger::update(const QByteArray& input)
{
    for (const auto& sound : gdata->soundFiles()) {
        if (sound->saved())
            continue;
        // Sounds are known by address, which a new sound may reuse. An update after each removal
        // clears the old one in time.
        auto entry = std::ranges::find(entries_, sound.get(), &Entry::sound);
        if (entry == entries_.end())
            entry = entries_.insert(entry, {sound.get(), pathOf(*sound), input});
        entry->byteCount = sound->format().bytesIn(sound->totalFrames());
    }
    for (Entry& entry : entries_) {
        if (std::ranges::count(gdata->soundFiles(), entry.sound, &std::unique_ptr<SoundFile>::get) == 0) {
            // Judged only in the first update after closing. A later change to discarding must not
            // excuse a loss.
            entry.givenUp |= entry.sound && !entry.moved && gdata->savingMode() == SavingDiscard;
            entry.sound = nullptr;
        }
    }
}

void RecordingLedger::giveUp(const QString& pathOrName)
{
    for (Entry& entry : entries_) {
        // A bare name may occur in several folders, so it counts only for open sounds that have
        // not moved.
        entry.givenUp |= entry.path == QDir::cleanPath(pathOrName)
                         || (entry.sound && !entry.moved && QFileInfo(entry.path).fileName() == pathOrName);
    }
}

bool RecordingLedger::locate(Entry& entry) const
{
    if (isBeingRecorded(entry.path) || entry.isIn(entry.path))
        return true;
    // Only saving moves a file, and a sound is saved only once.
    if (std::exchange(entry.moved, true))
        return false;
    // Looks at all files, since a recording may have been saved without the usual suffix.
    for (const QString& file : filesUnder(folder_, "*")) {
        if (entry.isIn(file)) {
            entry.path = file;
            return true;
        }
    }
    return false;
}

void RecordingLedger::audit()
{
    for (Entry& entry : entries_) {
        if (entry.isKept() && !locate(entry))
            ADD_FAILURE() << "A recording is lost or damaged: " << qPrintable(entry.path);
    }
}

int RecordingLedger::keptCount() const
{
    return static_cast<int>(std::ranges::count_if(entries_, &Entry::isKept));
}
