/*
 * Reads and writes PCM wave files through a buffered stdio file. A new file gets a header at once,
 * its sizes are patched in place as sound is written, and finishing writes the header again, so a
 * recording that is cut off can still be opened. The parser allows for such files by looking
 * beyond the length they claim. offset_ counts sample bytes after the header, and setOffset()
 * keeps the frame position in step with it. A write error stays set until the next open and stops
 * further writes.
 */
#include "sound/WaveStream.h"

#include "sound/ByteOrder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The RIFF header takes 12 bytes, the format chunk 8 + 16 and the data chunk's header 8. The two
// offsets below point into this layout, so they must change together with emit_header().
constexpr int canonicalHeaderLength = 44;
/// The RIFF size field leaves out the first eight bytes.
constexpr int emptyRiffSize = canonicalHeaderLength - 8;
constexpr int riffSizeOffset = 4;
constexpr int dataLengthOffset = 40;
constexpr int basicFormatLength = 16;
constexpr int chunkHeaderLength = 8;
/// How often, in sound, the sizes on disk catch up with what has been written.
constexpr int sizeUpdatesPerSecond = 4;
constexpr int pcmFormatTag = 1;
constexpr std::size_t fileBufferSize = 1 << 16;

constexpr const char* unreadableHeader = "Error reading header";

// The result converts to an empty optional of whatever type the caller returns.
std::nullopt_t refuse(const char* reason)
{
    std::fprintf(stderr, "%s\n", reason);
    return std::nullopt;
}

/// Empty when the file ends too soon.
std::string readTag(std::FILE* file)
{
    std::array<char, 4> tag{};
    const bool complete = std::fread(tag.data(), tag.size(), 1, file) == 1;
    return {tag.data(), complete ? tag.size() : 0};
}

bool writeLe32At(std::FILE* file, std::int64_t offset, std::int64_t value)
{
    std::array<unsigned char, 4> bytes{};
    // 1000 is stored as the bytes E8 03 00 00, whatever the host's byte order.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    // pwrite leaves the file position alone, so the next samples still go to the end.
    return pwrite(fileno(file), bytes.data(), bytes.size(), offset) == static_cast<ssize_t>(bytes.size());
}

/// Whether a chunk begins at `offset` and fits in the file: some writers leave chunks outside the container.
bool chunkBeginsAt(std::FILE* file, std::int64_t offset, std::int64_t fileSize)
{
    if (fileSize - offset < chunkHeaderLength || fseeko(file, offset, SEEK_SET) != 0)
        return false;
    const std::string id = readTag(file);
    // Unsigned, so that a length of 2^31 or more does not turn negative and pass the test below.
    const auto length = static_cast<std::uint32_t>(read_le32(file));
    // Sample data passes for a chunk only if four bytes happen to be printable and the next four
    // give a length that fits.
    return std::ranges::all_of(id, [](char c) { return c >= ' ' && c <= '~'; })
           && length <= fileSize - offset - chunkHeaderLength;
}

/// A chunk of odd length is followed by a pad byte.
void skipChunkBytes(std::FILE* file, std::int64_t count)
{
    // A count of 3 skips 4 bytes. Nothing is skipped for zero or less, as when a format chunk
    // claims fewer than 16 bytes.
    if (count > 0)
        fseeko(file, count + count % 2, SEEK_CUR);
}

/// Returns the RIFF size field.
std::optional<int> readRiffHeader(std::FILE* file)
{
    const std::string container = readTag(file);
    const int size = read_le32(file);
    const std::string content = readTag(file);
    // This tag is read last, so it is empty if the file ended anywhere in the header.
    if (content.empty())
        return refuse(unreadableHeader);
    if (container != "RIFF" || content != "WAVE")
        return refuse("WaveStream: Not a wave file");
    return size;
}

std::optional<PcmFormat> readFormatChunk(std::FILE* file)
{
    const std::string id = readTag(file);
    if (id != "fmt ")
        return refuse(id.empty() ? unreadableHeader : "WaveStream: Format chunk not found");
    const std::int64_t length = read_le32(file);
    if (read_le16(file) != pcmFormatTag)
        return refuse("WaveStream: Not PCM data");

    PcmFormat format;
    format.channels = read_le16(file);
    format.freq = read_le32(file);
    // This field and the next are read only to get past them.
    [[maybe_unused]] const int bytesPerSecond = read_le32(file);
    [[maybe_unused]] const int blockAlign = read_le16(file);
    format.bits = read_le16(file);
    std::fprintf(stderr, "File: channels=%d, freq=%d, bits=%d\n", format.channels, format.freq, format.bits);

    if (format.bits % 8 != 0)
        return refuse("WaveStream: Not 8, 16, 24, or 32bit data");
    if (!format.isPlausible())
        return refuse(unreadableHeader);
    // Some format chunks carry an extension: a length of 18 leaves 2 bytes to skip.
    skipChunkBytes(file, length - basicFormatLength);
    return format;
}

/// Moves to the first sample and returns the length that the data chunk claims.
std::optional<std::uint32_t> findDataChunk(std::FILE* file, std::int64_t fileSize)
{
    // Each round consumes at least a chunk header, so the search ends even among chunks of length
    // zero.
    for (;;) {
        const std::string id = readTag(file);
        if (id.empty())
            return refuse(unreadableHeader);
        const int length = read_le32(file);
        if (id == "data")
            return static_cast<std::uint32_t>(length);
        if (std::feof(file) != 0)
            return refuse("WaveStream: Data chunk not found");
        // A chunk that runs past the end of the file leaves no room for a data chunk after it.
        if (length > fileSize - ftello(file))
            return refuse("WaveStream: Data chunk missing");
        skipChunkBytes(file, length);
    }
}

} // namespace

bool WaveStream::open_for_reading(const std::string& filename)
{
    if (!openFile(filename, "rb"))
        return false;
    if (parse_header())
        return true;
    file_.reset();
    return false;
}

bool WaveStream::open_for_writing(const std::string& filename, const PcmFormat& format)
{
    // The "x" makes fopen fail if the name exists, and the "+" lets reopenForReading() read
    // through the same handle.
    if (!openFile(filename, "w+bx"))
        return false;
    setOpened(StreamWrite, format);
    headerLength_ = canonicalHeaderLength;
    setTotalFrames(0);
    setOffset(0);
    lengthOnDisk_ = 0;
    emit_header();
    // Flushing the header now shows a full disk before any sound is taken in.
    if (flush())
        return true;
    [[maybe_unused]] const bool removed = closeAndRemove(filename);
    // Set last, because closing and removing can change errno.
    errno = ENOSPC;
    return false;
}

bool WaveStream::openFile(const std::string& filename, const char* access)
{
    // The old file must be closed before its buffer is resized, since stdio uses that memory until
    // then.
    close_stream();
    setError(SoundError::None);
    fileBuffer_.resize(fileBufferSize);
    file_.reset(std::fopen(filename.c_str(), access));
    if (file_)
        std::setvbuf(file_.get(), fileBuffer_.data(), _IOFBF, fileBuffer_.size());
    return file_ != nullptr;
}

void WaveStream::close_stream()
{
    if (isOpenFor(StreamWrite))
        finishWriting();
    file_.reset();
}

void WaveStream::reopenForReading()
{
    if (isOpenFor(StreamWrite)) {
        finishWriting();
        setOpened(StreamRead, format());
    }
    // Besides rewinding, the seek is the repositioning that C requires between writing and reading
    // on one file.
    seek_to_frame(0);
}

bool WaveStream::closeAndRemove(const std::string& filename)
{
    using Status = struct stat;
    Status opened{};
    Status named{};
    // Device and inode numbers show whether the name still stands for the open file, so a file
    // that has since taken the name is kept. lstat does not follow a symbolic link, so a link is
    // not taken for the file. The comparison needs the handle and must come before closing.
    const bool isSameFile = file_ && fstat(fileno(file_.get()), &opened) == 0
                            && lstat(filename.c_str(), &named) == 0 && opened.st_dev == named.st_dev
                            && opened.st_ino == named.st_ino;
    close_stream();
    return isSameFile && std::remove(filename.c_str()) == 0;
}

void WaveStream::seek_to_frame(int frame)
{
    if (!isOpenFor(StreamRead))
        return;
    // Seeking to frame 500 of 300 stops at 300, where reads return 0.
    setOffset(static_cast<std::int64_t>(format().bytesIn(std::clamp(frame, 0, totalFrames()))));
    if (fseeko(file_.get(), headerLength_ + offset_, SEEK_SET) != 0)
        std::fprintf(stderr, "error seeking, %d\n", errno);
}

int WaveStream::read_bytes(std::span<std::byte> buffer)
{
    if (!isOpenFor(StreamRead))
        return 0;
    // Reading stops at the end of the samples, so chunks that follow them are not taken for sound.
    const std::size_t wanted = std::min(buffer.size(), format().bytesIn(totalFrames()) - offset_);
    const int count = wanted > 0 ? static_cast<int>(std::fread(buffer.data(), 1, wanted, file_.get())) : 0;
    setOffset(offset_ + count);
    return count;
}

int WaveStream::write_raw_bytes(std::span<const std::byte> buffer)
{
    if (!isOpenFor(StreamWrite) || error() != SoundError::None || buffer.empty())
        return 0;
    // Only whole frames count: a limit of 1002 bytes less a 44-byte header leaves 958, or 239
    // frames of 4 bytes.
    const std::int64_t frameLimit = (sizeLimit_ - headerLength_) / format().frameSize();
    const std::size_t room = frameLimit * format().frameSize() - offset_;
    const std::size_t count = std::fwrite(buffer.data(), 1, std::min(buffer.size(), room), file_.get());
    if (count < buffer.size())
        setError(count == room ? SoundError::SizeLimit : SoundError::DiskFull);
    setOffset(offset_ + static_cast<std::int64_t>(count));
    setTotalFrames(pos());
    // For 16-bit stereo at 44100 Hz this is 11025 frames, or 44100 bytes.
    if (offset_ - lengthOnDisk_ >= static_cast<std::int64_t>(format().bytesIn(freq() / sizeUpdatesPerSecond)))
        updateSizesOnDisk();
    return static_cast<int>(count);
}

bool WaveStream::flush()
{
    if (isOpenFor(StreamWrite) && std::fflush(file_.get()) != 0)
        setError(SoundError::DiskFull);
    // False after any earlier error as well, even if this flush went through.
    return error() == SoundError::None;
}

std::int64_t WaveStream::sizeOnDisk() const
{
    using Status = struct stat;
    Status status{};
    return fstat(fileno(file_.get()), &status) == 0 ? status.st_size : 0;
}

void WaveStream::setOffset(std::int64_t offset)
{
    offset_ = offset;
    // Rounds down, so a partly written frame is not counted in pos() or in the total taken from
    // it.
    setPos(static_cast<int>(offset / format().frameSize()));
}

void WaveStream::updateSizesOnDisk()
{
    // The sizes claim only what the operating system has, so that no reader looks for samples that never
    // came.
    if (!flush())
        return;
    const auto dataLength = static_cast<std::int64_t>(format().bytesIn(totalFrames()));
    if (!writeLe32At(file_.get(), riffSizeOffset, emptyRiffSize + dataLength)
        || !writeLe32At(file_.get(), dataLengthOffset, dataLength))
        setError(SoundError::DiskFull);
    lengthOnDisk_ = dataLength;
}

void WaveStream::finishWriting()
{
    if (!flush()) {
        // Buffered frames may never have arrived, and the last one only in part.
        const std::int64_t arrived = std::max<std::int64_t>(sizeOnDisk() - headerLength_, 0);
        // If 1002 bytes arrived in 4-byte frames, 250 frames are kept and the file is cut to 44 +
        // 1000 bytes.
        setTotalFrames(static_cast<int>(arrived / format().frameSize()));
        const auto length = headerLength_ + static_cast<std::int64_t>(format().bytesIn(totalFrames()));
        if (ftruncate(fileno(file_.get()), length) != 0)
            setError(SoundError::DiskFull);
    }
    // Written after the total is corrected, so that the sizes match what is left.
    emit_header();
    flush();
}

bool WaveStream::parse_header()
{
    const std::int64_t fileSize = sizeOnDisk();
    // Each step reads on from where the one before stopped, and is skipped once one has failed.
    const auto riffSize = readRiffHeader(file_.get());
    const auto format = riffSize ? readFormatChunk(file_.get()) : std::nullopt;
    const auto claimed = format ? findDataChunk(file_.get(), fileSize) : std::nullopt;
    if (!riffSize || !format || !claimed)
        return false;

    setOpened(StreamRead, *format);
    headerLength_ = ftello(file_.get());
    const std::int64_t present = std::max<std::int64_t>(fileSize - headerLength_, 0);
    // The header of a file whose writer was cut short describes a container that ends with the data chunk,
    // while the samples written after the header's last update go on beyond it.
    const std::int64_t containerEnd =
        chunkHeaderLength + static_cast<std::int64_t>(static_cast<std::uint32_t>(*riffSize));
    // With a 44-byte header, a claim of 44100 and a RIFF size of 44136, the container ends at
    // 44144, just where the data does. If the file has 60044 bytes and no chunk begins at 44144,
    // all 60000 bytes after the header are taken as samples.
    const bool cutShort = containerEnd == headerLength_ + *claimed && fileSize > containerEnd
                          && !chunkBeginsAt(file_.get(), containerEnd, fileSize);
    const std::int64_t length = cutShort ? present : std::min<std::int64_t>(*claimed, present);
    setTotalFrames(static_cast<int>(std::min(length / format->frameSize(), maxFileSize)));
    setOffset(0);
    // The look for a chunk beyond the container may have moved the file position.
    fseeko(file_.get(), headerLength_, SEEK_SET);
    return true;
}

void WaveStream::emit_header()
{
    std::FILE* file = file_.get();
    const int dataLength = totalFrames() * format().frameSize();
    // The fields below overwrite the old header and leave the position at the first sample, where
    // writing starts in a new file.
    std::rewind(file);
    std::fputs("RIFF", file);
    write_le32(emptyRiffSize + dataLength, file);
    std::fputs("WAVEfmt ", file);
    write_le32(basicFormatLength, file);
    write_le16(pcmFormatTag, file);
    write_le16(channels(), file);
    write_le32(freq(), file);
    write_le32(freq() * format().frameSize(), file);
    write_le16(format().frameSize(), file);
    write_le16(bits(), file);
    std::fputs("data", file);
    write_le32(dataLength, file);
}
