#pragma once

class Channel;
class QIODevice;
class QString;

enum class ExportType { PlainText, Matlab };

/// Writes the time, pitch and level of every chunk to an open device. Takes the channel's lock, but not
/// while it waits for the device. Returns whether everything was written.
[[nodiscard]] bool writePitchTrack(const Channel& channel, ExportType type, QIODevice& device);

/// The same into a file, which is replaced only when the export is complete.
/// On failure `error`, if given, receives the reason.
[[nodiscard]] bool exportPitchTrack(const Channel& channel, ExportType type, const QString& filename,
                                    QString* error = nullptr);
