// Opens and analyses a WAV file as the program does with its default settings, without a display.

#include "analysis/Channel.h"
#include "analysis/PitchTrackExport.h"
#include "sound/SoundFile.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <span>

namespace {

constexpr int usageStatus = 2;

/// One line for each note of more than two chunks: start and end in seconds, and mean pitch.
bool writeNotes(const Channel& channel, const char* filename)
{
    std::ofstream file(filename);
    file << std::fixed << std::setprecision(6);
    const ChannelLock lock(channel);
    for (int index = 0; index < channel.notes.size(); ++index) {
        if (!channel.noteSpansMoreThanTwoChunks(index))
            continue;
        const NoteRecord& note = *channel.noteAt(index);
        file << channel.parent->timeOfChunk(note.startChunk) << ' '
             << channel.parent->timeOfChunk(note.endChunk) << ' ' << note.meanPitch() << '\n';
    }
    file.close();
    return file.good();
}

int cannotWrite(const char* filename)
{
    std::fprintf(stderr, "Error writing %s\n", filename);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    const std::span arguments = std::span(argv, argc).subspan(1);
    if (arguments.empty() || arguments.size() > 3) {
        std::fprintf(stderr, "Usage: analyse-wav IN.wav [TRACK.txt [NOTES.txt]]\n");
        return usageStatus;
    }

    AnalysisSettings settings;
    SoundFile sound(settings);
    if (!sound.openExisting(arguments[0]) || !sound.analyseWholeFile())
        return EXIT_FAILURE;

    const Channel& channel = sound.channel(0);
    if (arguments.size() > 1
        && !exportPitchTrack(channel, ExportType::PlainText, QFile::decodeName(arguments[1])))
        return cannotWrite(arguments[1]);
    if (arguments.size() > 2 && !writeNotes(channel, arguments[2]))
        return cannotWrite(arguments[2]);
    return EXIT_SUCCESS;
}
