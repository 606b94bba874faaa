#pragma once

#include "sound/SoundFileStream.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

/// A RIFF/WAVE file of integer PCM samples.
///
/// While a file is written, its header keeps up with the samples to within a quarter of a second of sound, so
/// a recording cut short by a crash still reads as all but its last moments in any program. This reader also
/// takes in those last moments: the samples that go on beyond the end of the container.
class WaveStream final : public SoundFileStream
{
public:
    /// The length fields of the format are often read as signed numbers.
    static constexpr std::int64_t maxFileSize = std::numeric_limits<std::int32_t>::max();

    /// Writing stops at `sizeLimit` bytes.
    explicit WaveStream(std::int64_t sizeLimit = maxFileSize)
        : sizeLimit_(sizeLimit)
    {}
    ~WaveStream() override { close_stream(); }

    /// A refused header is explained on standard error.
    [[nodiscard]] bool open_for_reading(const std::string& filename) override;
    [[nodiscard]] bool open_for_writing(const std::string& filename, const PcmFormat& format) override;
    void close_stream() override;
    void seek_to_frame(int frame) override;

    int read_bytes(std::span<std::byte> buffer) override;
    /// Writes nothing more after an error. What reached the disk before it still makes a valid file.
    int write_raw_bytes(std::span<const std::byte> buffer) override;

    /// Hands what was written to the operating system. Returns whether there has been no error.
    bool flush();
    /// Completes a written file and turns to reading it from the start, whatever has become of its name.
    void reopenForReading();
    /// Closes the file and deletes it, unless `filename` has come to mean another file.
    [[nodiscard]] bool closeAndRemove(const std::string& filename);

    /// The bytes before the first sample.
    [[nodiscard]] std::int64_t headerLength() const { return headerLength_; }

private:
    struct FileCloser
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    [[nodiscard]] bool openFile(const std::string& filename, const char* access);
    [[nodiscard]] bool isOpenFor(StreamMode direction) const { return file_ && (mode() & direction) != 0; }
    [[nodiscard]] std::int64_t sizeOnDisk() const;
    void setOffset(std::int64_t offset);
    void finishWriting();
    /// Makes the sizes on disk claim what has been written, without moving the stream.
    void updateSizesOnDisk();

    [[nodiscard]] bool parse_header();
    void emit_header();

    std::int64_t sizeLimit_;
    std::int64_t headerLength_ = 0;
    /// The position in bytes from the first sample.
    std::int64_t offset_ = 0;
    /// The data length that the header on disk claims, while writing.
    std::int64_t lengthOnDisk_ = 0;
    /// Outlives the file that uses it.
    std::vector<char> fileBuffer_;
    std::unique_ptr<std::FILE, FileCloser> file_;
};
