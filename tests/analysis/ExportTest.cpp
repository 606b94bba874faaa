/*
 * Runs a pitch track export on three hand-filled chunk records and compares the written files with
 * literal text. The fixture builds the records, and each test exports them to a path in its own
 * temporary folder, once normally and once under conditions that make writing fail.
 */
#include "analysis/PitchTrackExport.h"
#include "support/FileSizeLimit.h"
#include "support/MemorySound.h"
#include "support/WaveFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Export : public testing::Test
{
protected:
    Export()
    {
        // The first element spells out std::pair so that the list type can be deduced; the others
        // convert to it.
        for (const auto& [pitch, level] : {std::pair(0.0F, -150.0F), {69.0F, -23.5F}, {60.123456F, -1e-5F}}) {
            channel.chunkRecords.pushBack({});
            channel.chunkRecords.back().pitch = pitch;
            channel.chunkRecords.back().levels[AmpRms] = level;
        }
    }

    AnalysisSettings settings;
    // Members initialise in declaration order, so settings must precede sound, and sound must
    // precede the channel reference into it.
    MemorySound sound{settings};
    Channel& channel = sound.channel(0);
    QTemporaryDir folder;
    QString path = folder.filePath("track");
};

} // namespace

TEST_F(Export, WritesBothFormatsByteForByte)
{
    ASSERT_TRUE(exportPitchTrack(channel, ExportType::PlainText, path));
    // Times advance by 1024 / 44100 = 0.02322 s per chunk, and numbers carry six significant
    // digits, so 60.123456 becomes 60.1235.
    EXPECT_EQ(readFile(path).toStdString(),
              "        Time(secs) Pitch(semi-tones)       Volume(rms)\n"
              "                 0                 0              -150                 \n"
              "           0.02322                69             -23.5                 \n"
              "         0.0464399           60.1235            -1e-05                 \n");

    // Exporting to the same path must replace the text file, not append to it.
    ASSERT_TRUE(exportPitchTrack(channel, ExportType::Matlab, path));
    EXPECT_EQ(readFile(path).toStdString(), "t = [0, 0.02322, 0.0464399];\n"
                                            "pitch = [0, 69, 60.1235];\n"
                                            "volume = [-150, -23.5, -1e-05];\n");
}

TEST_F(Export, AFailureIsReportedAndTheOldFileSurvives)
{
    EXPECT_FALSE(exportPitchTrack(channel, ExportType::PlainText, folder.filePath("missing/track")));

    writeFile(path, "precious");
    QString error;
    // The header alone takes 55 bytes, so the limit of 100 is hit inside the first row.
    const FileSizeLimit fullDisk(100);
    EXPECT_FALSE(exportPitchTrack(channel, ExportType::PlainText, path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), "precious");
}
