#pragma once

#include "support/ChildProcess.h"
#include "support/WaveFiles.h"

#include <QTemporaryDir>

/// A private PulseAudio server with one microphone and one pair of speakers, both 16-bit. Through the
/// environment it becomes the default device of this process and of those that it starts. A second input
/// device, "monitor", records what the speakers play.
///
/// Make it before the first use of a device. Samples pass unchanged when the program uses the same rate and
/// channel count. It runs against the clock, so its tests are SERIAL. Failures throw.
class SoundServer
{
public:
    explicit SoundServer(int rate = 44100, int channels = 1);

    /// Starts to play into the microphone, in place of anything fed before, and returns at once.
    void feed(const Pcm& samples);
    void waitUntilFed();

    /// Starts to listen to the speakers afresh, and returns once they are being heard.
    void listen();
    /// Everything heard so far, silence included. It lags by a fraction of a second.
    [[nodiscard]] Pcm heard() const;

    void kill() { server_.killAndWait(); }
    /// Leaves the server alive but answering nothing.
    void freeze();

private:
    [[nodiscard]] QStringList clientArguments(const QString& device) const;

    int rate_;
    int channels_;
    QTemporaryDir folder_;
    ChildProcess server_;
    ChildProcess feeder_;
    ChildProcess listener_;
};

/// Leaves this process, and those that it starts, without any sound device. Call it before the first use of
/// one.
void removeSoundDevices();
