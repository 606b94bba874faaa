#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

class SoundFile;

/// Every file in a folder and below it, hidden folders apart, in the order of their paths.
[[nodiscard]] QStringList filesUnder(const QString& folder, const QString& pattern);

/// Remembers every recording until the user gives it up, and knows it by its samples wherever it is moved.
class RecordingLedger
{
public:
    explicit RecordingLedger(QString folder)
        : folder_(std::move(folder))
    {}

    /// Notes how long the unsaved sounds are by now. One that is new is being recorded from `input`.
    /// Call it at least whenever a sound is added or removed.
    void update(const QByteArray& input);
    /// The user agreed to lose the file with this path, or the unsaved one with this name.
    void giveUp(const QString& pathOrName);
    /// Fails the test unless each finished recording is on disk, in full and as a well-formed file.
    void audit();
    /// How many recordings that covers.
    [[nodiscard]] int keptCount() const;

private:
    struct Entry
    {
        /// Null once it is closed.
        const SoundFile* sound;
        QString path;
        QByteArray input;
        int byteCount = 0;
        bool moved = false;
        bool givenUp = false;

        [[nodiscard]] bool isKept() const { return byteCount > 0 && !givenUp; }
        [[nodiscard]] bool isIn(const QString& file) const;
    };

    /// False when the recording is nowhere.
    bool locate(Entry& entry) const;

    QString folder_;
    std::vector<Entry> entries_;
};
