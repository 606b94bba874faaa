/*
 * Feeds WaveStream and SoundFile with WAV files built in memory, and compares the samples, header
 * fields, bytes or messages that come out with expected ones. A Wave describes a sound and its
 * bytes() gives the plain file, which the helpers here alter into unusual or damaged ones. Cases
 * of one test may reuse a file name, so each rewrites its file before opening it. The last test
 * needs no fixture and checks the byte order functions alone.
 */
#include "sound/ByteOrder.h"
#include "sound/SoundFixture.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QtEndian>

#include <numeric>

using testing::ElementsAre;

namespace {

using WaveStreamTest = SoundFixture;

// Overwrites `size` bytes without moving the rest, so later offsets stay valid. In a plain 44-byte
// header, 4 holds the RIFF length, 16 the format chunk's length, 20 the format tag, 22 the
// channels, 24 the rate, 34 the bits per sample and 40 the data length.
QByteArray patched(QByteArray bytes, int offset, std::uint32_t value, int size)
{
    return bytes.replace(offset, size, littleEndian(value, size));
}

// The length field leaves out the pad byte that follows odd contents: "abc" is stored with length
// 3, yet takes 4 + 4 + 3 + 1 = 12 bytes.
QByteArray chunk(const char* id, const QByteArray& contents)
{
    return id + littleEndian(contents.size(), 4) + contents + QByteArray(contents.size() % 2, 0);
}

std::uint32_t le32At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

TEST_F(WaveStreamTest, EverySampleSurvivesTheTripThroughFloats)
{
    Pcm everyWord(1 << 16);
    // Counts up to 32767, wraps to -32768 and ends at -1, so each 16-bit value occurs once.
    std::iota(everyWord.begin(), everyWord.end(), std::int16_t{});
    // One copy has 131072 bytes, which three channels cannot share evenly. Three copies have
    // 393216, a whole number of frames for every width and channel count below.
    const QByteArray data = toBytes(everyWord).repeated(3);

    for (const int bits : {8, 16}) {
        for (const int channels : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, " << channels << " channels");
            const Wave wave{22050, channels, bits, data};
            writeFile(pathOf("in.wav"), wave.bytes());
            QFile::remove(pathOf("out.wav"));

            WaveStream in;
            WaveStream out;
            ASSERT_TRUE(in.open_for_reading(encoded(pathOf("in.wav"))));
            ASSERT_TRUE(out.open_for_writing(encoded(pathOf("out.wav")), in.format()));
            SampleBlocks blocks(channels, Samples(1000));
            while (const int frames = in.read_float_channels(blocks, 1000))
                out.write_float_channels(blocks, frames);
            // The sizes in the header may trail the samples until the stream is closed, so the
            // files can only be compared afterwards.
            out.close_stream();
            EXPECT_TRUE(readFile(pathOf("out.wav")) == wave.bytes());
        }
    }
}

TEST_F(WaveStreamTest, WritesEachWidthClampedAndSpreadsMonoOverStereo)
{
    const SampleBlocks blocks{{0, -1, 1, 0.5, -9, 9}};
    // A sample is scaled, cut towards zero and then clamped: at 8 bits 0.5 gives 127 + 63.5,
    // stored as 190, and 9 stops at 255. At 32 bits the top is INT32_MAX - 127, or 2^31 - 128, the
    // largest float below 2^31.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {8, {127, 0, 254, 190, 0, 255}},
        {16, {0, -32767, 32767, 16383, -32768, 32767}},
        {32, {0, INT32_MIN, INT32_MAX - 127, 1 << 30, INT32_MIN, INT32_MAX - 127}}};
    for (const auto& [bits, samples] : cases) {
        const QString path = pathOf(QString::number(bits));
        WaveStream stream;
        ASSERT_TRUE(stream.open_for_writing(encoded(path), {8000, 2, bits}));
        EXPECT_EQ(stream.write_float_channels(blocks, 6), 6);
        stream.close_stream();

        Wave expected{8000, 2, bits};
        // The single channel must appear twice in each frame, left and right alike.
        for (const int sample : samples)
            expected.data += littleEndian(sample, bits / 8).repeated(2);
        EXPECT_EQ(readFile(path).toHex().toStdString(), expected.bytes().toHex().toStdString());
    }
}

TEST_F(WaveStreamTest, FindsTheSamplesAndNothingElse)
{
    const Pcm samples = uniquePcm(100);
    const QByteArray plain = Wave{.data = toBytes(samples)}.bytes();
    const auto withAt36 = [&](const QByteArray& extra) { return QByteArray(plain).insert(36, extra); };
    struct Case
    {
        const char* name;
        QByteArray file;
        int headerLength;
        int frames;
    };
    // The header length is where the samples start: a LIST chunk of 8 + 26 bytes in front moves it
    // from 44 to 78. Incomplete frames do not count, so cutting 21 of the 200 data bytes leaves
    // 179, or 89 frames. Where the stored length is too small or too large, the frames come from
    // what the file really holds.
    const std::vector<Case> cases{
        {"canonical", plain, 44, 100},
        {"long format chunk", patched(withAt36({2, 0}), 16, 18, 4), 46, 100},
        {"odd format chunk", patched(withAt36({2, 0}), 16, 17, 4), 46, 100},
        {"chunk before", withAt36(chunk("LIST", {26, 'x'})), 78, 100},
        {"odd chunk before", withAt36(chunk("note", "abc")), 56, 100},
        {"chunk after", plain + chunk("LIST", {26, 'x'}), 44, 100},
        {"empty, with a chunk after", patched(Wave{}.bytes(), 4, 70, 4) + chunk("LIST", {26, 'x'}), 44, 0},
        {"never closed", Wave{}.bytes() + toBytes(samples) + "x", 44, 100},
        {"written on after its sizes",
         Wave{.data = toBytes(slice(samples, 0, 60))}.bytes() + toBytes(slice(samples, 60, 100)), 44, 100},
        {"cut short", plain.chopped(21), 44, 89},
        {"largest length", patched(plain, 40, 0xffffffff, 4), 44, 100}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(pathOf("a.wav"), c.file);
        WaveStream stream;
        ASSERT_TRUE(stream.open_for_reading(encoded(pathOf("a.wav"))));
        EXPECT_EQ(stream.headerLength(), c.headerLength);
        EXPECT_EQ(stream.totalFrames(), c.frames);

        // Both seeks overshoot on purpose: they must stop at the last frame and at the first.
        stream.seek_forward(500);
        EXPECT_EQ(stream.pos(), c.frames);
        stream.seek_back(500);
        // Asks for more frames than any case has, so bytes of a chunk after the samples would show
        // up as extra ones.
        Pcm read(200);
        read.resize(stream.read_sample_frames(reinterpret_cast<std::byte*>(read.data()), 200));
        EXPECT_EQ(read, slice(samples, 0, c.frames));
    }
}

TEST_F(WaveStreamTest, WhileWritingTheSizesOnDiskTrailTheSamplesByLessThanAQuarterSecond)
{
    constexpr int block = 1000;
    constexpr int frames = 90 * block;
    const Pcm samples = uniquePcm(2 * frames);
    WaveStream stream;
    ASSERT_TRUE(stream.open_for_writing(encoded(recordingPath), stereo));
    for (int written = block; written <= frames; written += block) {
        stream.write_sample_frames(reinterpret_cast<const std::byte*>(&samples[2 * (written - block)]),
                                   block);
        ASSERT_TRUE(stream.flush());
        const QByteArray file = readFile(recordingPath);
        const std::uint32_t dataLength = le32At(file, 40);
        ASSERT_EQ(le32At(file, 4), 36 + dataLength);
        // A stereo frame takes 4 bytes. The header may never claim more than was written, and must
        // stay less than 11025 frames behind: after 12000 frames it claims at least 976.
        const auto claimed = static_cast<int>(dataLength / 4);
        ASSERT_LE(claimed, written);
        ASSERT_GT(claimed, written - 44100 / 4) << written;

        // A reader that opens the unfinished file must still find every flushed frame, whatever
        // the header claims.
        WaveStream reader;
        ASSERT_TRUE(reader.open_for_reading(encoded(recordingPath)));
        ASSERT_EQ(reader.totalFrames(), written);
    }
    stream.close_stream();
    EXPECT_TRUE(readFile(recordingPath) == (Wave{.channels = 2, .data = toBytes(samples)}.bytes()));
}

TEST_F(WaveStreamTest, DamagedFilesAreRefusedWithTheirMessageAndLeaveNothingBehind)
{
    const QByteArray good = Wave{.data = toBytes(uniquePcm(3000))}.bytes();
    const char* unreadable = "Error reading header\n";
    // Roughly in the order of the header: files that end too early, wrong marks, then bad format
    // fields, and last a data chunk that never comes. A changed field leaves the others intact, so
    // each message belongs to one fault.
    const std::vector<std::pair<QByteArray, std::string>> cases{
        {"", unreadable},
        {good.left(11), unreadable},
        {good.left(14), unreadable},
        {good.left(38), unreadable},
        {patched(good, 0, 0, 4), "WaveStream: Not a wave file\n"},
        {patched(good, 8, 0, 4), "WaveStream: Not a wave file\n"},
        {QByteArray(good).insert(12, chunk("JUNK", "ab")), "WaveStream: Format chunk not found\n"},
        {patched(good, 16, 0x7fffffff, 4), unreadable},
        {patched(good, 20, 3, 2), "WaveStream: Not PCM data\n"},
        {patched(good, 22, 0, 2), unreadable},
        {patched(good, 22, 257, 2), unreadable},
        {patched(good, 24, 999, 4), unreadable},
        {patched(good, 24, 768001, 4), unreadable},
        {patched(good, 34, 0, 2), unreadable},
        {patched(good, 34, 12, 2), "WaveStream: Not 8, 16, 24, or 32bit data\n"},
        {patched(good, 34, 24, 2), "bits=24\n24 bit data is not suported yet\n"},
        {patched(good, 34, 64, 2), "bits=64\n64 bit data is not suported yet\n"},
        {good.left(36) + "LISTx", "WaveStream: Data chunk not found\n"},
        {good.left(36) + "LIST" + littleEndian(0x7fffffff, 4) + "xx", "WaveStream: Data chunk missing\n"}};

    const std::string path = encoded(pathOf("a.wav"));
    const std::string lastLine = "Error opening " + path + "\n";
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(bytes.left(48).toHex().toStdString());
        writeFile(pathOf("a.wav"), bytes);
        SoundFile refused(settings, options);
        EXPECT_THAT(messagesOf([&] { EXPECT_EQ(refused.openExisting(path).error, SoundError::Refused); }),
                    testing::EndsWith(message + lastLine));
        // `refused` still exists here, so the failed opening itself must have removed any
        // temporary copy, not the destructor.
        EXPECT_TRUE(temporaryFiles().empty());
    }
}

TEST_F(WaveStreamTest, AFullDiskLeavesAValidFileOfWholeFrames)
{
    const Pcm samples = uniquePcm(200'000);
    WaveStream stream;
    ASSERT_TRUE(stream.open_for_writing(encoded(recordingPath), stereo));
    {
        // Room for the header and 25000 frames of 4 bytes, plus 3 bytes of a frame that cannot be
        // completed. The loop goes on writing after the limit is hit, and none of that may reach
        // the file.
        const FileSizeLimit limit(44 + 100'003);
        for (int frame = 0; frame < 100'000; frame += 500)
            stream.write_sample_frames(reinterpret_cast<const std::byte*>(&samples[2 * frame]), 500);
    }
    stream.close_stream();
    // The error must outlast closing, and the 25000 whole frames are 50000 samples.
    EXPECT_EQ(stream.error(), SoundError::DiskFull);
    EXPECT_EQ(recordedSamples(), slice(samples, 0, 50'000));
}

TEST(ByteOrder, BothOrdersAndTheEndOfTheFile)
{
    std::FILE* file = std::tmpfile();
    write_le16(0x8102, file);
    write_be16(0x8102, file);
    write_le32(0x01020304, file);
    write_be32(0x01020304, file);
    std::fputc(0, file);
    std::rewind(file);
    // A braced list is evaluated from left to right, so the reads follow the order of the writes.
    // Reading little-endian values as big-endian shows their bytes swapped, and the single byte
    // left at the end is too short for a 16-bit value, which gives -1.
    const std::vector read{read_be16(file), read_be16(file), read_be32(file), read_be32(file),
                           read_le16(file)};
    EXPECT_THAT(read, ElementsAre(0x0281, 0x8102, 0x04030201, 0x01020304, -1));
    std::fclose(file);
}

} // namespace
