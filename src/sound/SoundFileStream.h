#pragma once

#include "sound/SoundStream.h"

#include <string>

/// A stream that lives in a file, and so has a length and a position. Names are in the local 8-bit encoding.
class SoundFileStream : public SoundStream
{
public:
    /// -1 until known.
    [[nodiscard]] int totalFrames() const { return totalFrames_; }
    /// The next frame to be read or written.
    [[nodiscard]] int pos() const { return pos_; }

    [[nodiscard]] virtual bool open_for_reading(const std::string& filename) = 0;
    /// Never replaces a file: fails, with errno at EEXIST, when the name is taken.
    [[nodiscard]] virtual bool open_for_writing(const std::string& filename, const PcmFormat& format) = 0;
    virtual void close_stream() = 0;

    /// For reading only. Stops at either end of the file.
    virtual void seek_to_frame(int frame) = 0;
    void seek_back(int frames) { seek_to_frame(pos_ - frames); }
    void seek_forward(int frames) { seek_to_frame(pos_ + frames); }

protected:
    void setTotalFrames(int frames) { totalFrames_ = frames; }
    void setPos(int frame) { pos_ = frame; }

private:
    int totalFrames_ = -1;
    int pos_ = 0;
};
