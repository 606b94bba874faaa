/*
 * Exports a channel's pitch track as text in two steps: collectRows() copies what is needed while
 * holding the channel's lock, then one of the writers formats the copy with the lock released.
 * exportPitchTrack() wraps this in a file that takes its final name only on commit.
 */
#include "analysis/PitchTrackExport.h"

#include "analysis/Channel.h"

#include <QSaveFile>
#include <QTextStream>

#include <array>
#include <vector>

namespace {

constexpr int columnWidth = 18;

/// Time, pitch and volume.
using Row = std::array<double, 3>;

std::vector<Row> collectRows(const Channel& channel)
{
    // Taken before the count is read, so that the size of `rows` and the loop's bound come from
    // the same locked stretch.
    const ChannelLock lock(channel);
    std::vector<Row> rows(channel.chunkCount());
    for (int chunk = 0; chunk < channel.chunkCount(); ++chunk) {
        const ChunkAnalysis& record = channel.chunkRecords.element(chunk);
        rows[chunk] = {channel.parent->timeOfChunk(chunk), record.pitch, record.levels[AmpRms]};
    }
    return rows;
}

void writePlainText(QTextStream& out, const std::vector<Row>& rows)
{
    // Each title is padded by hand to 18 characters, to match columnWidth.
    out << "        Time(secs) Pitch(semi-tones)       Volume(rms)\n";
    // The line feed is padded like a fourth column; readers of these files may count on that.
    out.setFieldWidth(columnWidth);
    for (const auto& [time, pitch, volume] : rows)
        out << time << pitch << volume << '\n';
}

void writeMatlab(QTextStream& out, const std::vector<Row>& rows)
{
    constexpr std::array names = {"t", "pitch", "volume"};
    // Each quantity becomes one vector, in the order in which collectRows() fills a Row. Without
    // chunks the result is "t = [];" and so on.
    for (size_t column = 0; column < names.size(); ++column) {
        out << names[column] << " = [";
        for (size_t row = 0; row < rows.size(); ++row)
            out << (row > 0 ? ", " : "") << rows[row][column];
        out << "];\n";
    }
}

} // namespace

bool writePitchTrack(const Channel& channel, ExportType type, QIODevice& device)
{
    QTextStream out(&device);
    if (type == ExportType::PlainText)
        writePlainText(out, collectRows(channel));
    else if (type == ExportType::Matlab)
        writeMatlab(out, collectRows(channel));
    // The stream buffers its text, so a device error may show in the status only after this.
    out.flush();
    return out.status() == QTextStream::Ok;
}

bool exportPitchTrack(const Channel& channel, ExportType type, const QString& filename, QString* error)
{
    QSaveFile file(filename);
    // The order matters: commit() is reached only after a complete write, and otherwise the
    // existing file stays as it was.
    if (file.open(QIODevice::WriteOnly) && writePitchTrack(channel, type, file) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
