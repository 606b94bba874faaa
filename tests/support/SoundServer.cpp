/*
 * Runs a private pulseaudio process whose socket, cookie, log and sound files live in a temporary
 * folder, and points this process at it through environment variables. The constructor sets the
 * environment, starts the server and polls until it answers, so the other methods can rely on a
 * running server. Sound goes in through a paplay child and comes out through a parec child that
 * writes to a file, which heard() reads again on each call.
 */
#include "support/SoundServer.h"

#include "support/Waiting.h"

#include <QFile>

#include <functional>
#include <stdexcept>

namespace {

// Gives the condition the default 30 seconds of waitUntil() before it throws.
void require(const std::function<bool()>& condition, const char* failure)
{
    if (!waitUntil(condition))
        throw std::runtime_error(failure);
}

// The environment keeps just the path, so the folder must last as long as ALSA may read its
// configuration.
void configureAlsa(const QTemporaryDir& folder, const QByteArray& configuration)
{
    const QString path = folder.filePath("alsa.conf");
    writeFile(path, configuration);
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(path));
}

// Finds the server through PULSE_SERVER, which must be set by then. The microphone is the second
// sink to be loaded, so its monitor shows up after the speakers exist.
bool serverAnswers()
{
    ChildProcess query;
    query.start("pactl", {"list", "short", "sources"});
    return query.waitForFinished() && query.readAllStandardOutput().contains("microphone.monitor");
}

} // namespace

SoundServer::SoundServer(int rate, int channels)
    : rate_(rate)
    , channels_(channels)
{
    const QString socket = folder_.filePath("socket");
    configureAlsa(folder_, "pcm.!default { type pulse }\nctl.!default { type pulse }\n"
                           "pcm.monitor { type pulse device speakers.monitor }\n");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    qputenv("PULSE_COOKIE", QFile::encodeName(folder_.filePath("cookie")));
    qputenv("PULSE_SINK", "speakers");
    // Both devices are null sinks. What is played into the one called microphone can be recorded
    // from its monitor, which therefore serves as the default input.
    qputenv("PULSE_SOURCE", "microphone.monitor");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        environment.insert(variable, folder_.path());

    // Without norewinds a new stream stalls for two seconds.
    const QString sink = QString("module-null-sink format=s16le rate=%1 channels=%2 norewinds=1 sink_name=")
                             .arg(rate)
                             .arg(channels);
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(folder_.filePath("log"));
    server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                 "--disable-shm=yes", "-L", sink + "speakers", "-L", sink + "microphone",
                                 "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!server_.waitForStarted())
        throw std::runtime_error("Cannot run pulseaudio");
    require(serverAnswers, "The sound server does not answer");
}

void SoundServer::feed(const Pcm& samples)
{
    // The old player must be gone before the file that it reads is overwritten.
    feeder_.killAndWait();
    const QString path = folder_.filePath("fed.raw");
    writeFile(path, toBytes(samples));
    feeder_.start("paplay", clientArguments("microphone") << "--latency-msec=500" << path);
    feeder_.waitForStarted();
}

void SoundServer::waitUntilFed()
{
    feeder_.waitForFinished(-1);
}

void SoundServer::listen()
{
    listener_.killAndWait();
    // Opening the file for the new process truncates it, so heard() starts again from nothing.
    listener_.setStandardOutputFile(folder_.filePath("heard.raw"));
    listener_.start("parec", clientArguments("speakers.monitor") << "--latency-msec=50");
    // The monitor of an idle null sink delivers silence, so this succeeds without anything being
    // played.
    require([this] { return !heard().empty(); }, "Nothing comes from the speakers");
}

Pcm SoundServer::heard() const
{
    return pcmFromBytes(readFile(folder_.filePath("heard.raw")));
}

void SoundServer::freeze()
{
    // The process id is 0 when the server is not running, and kill() with 0 would stop this
    // process's own group instead.
    if (server_.processId() > 0)
        ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP);
}

// Names the server's own rate and channel count, so that nothing is resampled or mixed on the way.
QStringList SoundServer::clientArguments(const QString& device) const
{
    return {"--raw", "--format=s16le", QString("--rate=%1").arg(rate_),
            QString("--channels=%1").arg(channels_), "--device=" + device};
}

void removeSoundDevices()
{
    // PortAudio aborts on a configuration without any device, so this names one that is not there.
    static const QTemporaryDir folder;
    // The folder is static because the configuration has to outlive this call.
    configureAlsa(folder, "pcm.!default { type hw card 999 }\n");
    qputenv("PULSE_SERVER", "unix:/dev/null");
    qputenv("JACK_DEFAULT_SERVER", "none");
}
