#include "support/AppFixture.h"

#include "support/WaveFiles.h"

#include <QDir>
#include <QTest>

#include <array>
#include <stdexcept>

namespace {

class NoSoundSystem final : public SoundSystem
{
public:
    QStringList deviceNames(Direction) override { return {}; }
    std::unique_ptr<SoundDevice> open(Direction, const QString&, const PcmFormat&,
                                      std::shared_ptr<BufferRing>) override
    {
        return nullptr;
    }
};

class EventReceiver final : public QObject
{
protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == FastUpdateEvent || event->type() == SlowUpdateEvent)
            gdata->followSound();
        else if (event->type() == SoundStoppedEvent) {
            gdata->followEndedRun();
            gdata->reportInterruptedRecording();
        } else if (event->type() == SettingsChangedEvent)
            gdata->updateQuickRefSettings();
    }
};

/// Keeps whatever the toolkit and the graphics driver would leave in the user's home inside `folder`.
void confineTo(const QString& folder)
{
    QDir::setCurrent(folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder + "/.config");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + "/.config");
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    // Otherwise showing a window talks to the desktop's message bus, or starts one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

std::unique_ptr<QApplication> makeApplication()
{
    // The application refers to its arguments for as long as it lives.
    static std::string name = "pelmora-test";
    static std::array<char*, 2> arguments = {name.data(), nullptr};
    static int argumentCount = 1;

    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return std::make_unique<QApplication>(argumentCount, arguments.data());
}

} // namespace

SoundSystem& noSoundSystem()
{
    static NoSoundSystem system;
    return system;
}

AppFixture::AppFixture(SoundSystem& soundSystem)
    : previousFolder_(QDir::currentPath())
    , soundSystem_(soundSystem)
{
    confineTo(folder_.path());
    application_ = makeApplication();
    receiver_ = std::make_unique<EventReceiver>();
    restart();
    QDir().mkpath(tempFolder());
    gdata->setSettingValue(setting::tempFilesFolder, tempFolder());
}

AppFixture::~AppFixture()
{
    // Windows that delete themselves on closing still need GData to do it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Asking the GLib loop whether events are pending, as the main window does when it goes, leaves the event
    // sources that it found ready in the thread's context until its next pass. The display connection's
    // source keeps its functions in its event dispatcher, which goes with the application, so the next test's
    // application would make that pass through freed memory. One pass now lets go of them while they are
    // whole.
    QApplication::processEvents();
    data_.reset();
    receiver_.reset();
    application_.reset();
    QDir::setCurrent(previousFolder_);
}

void AppFixture::restart()
{
    data_.reset();
    data_ = std::make_unique<GData>(std::make_unique<QSettings>("Pelmora", "Pelmora1.2"), soundSystem_);
    data_->attachWindow(receiver_.get(), &prompts);
    view().centreView();
}

QString AppFixture::writeSound(const QString& name, const std::vector<Samples>& channels, int rate) const
{
    QString path = pathOf(name);
    writeWave(path, channels, rate);
    return path;
}

Channel& AppFixture::openSound(const Samples& samples, int rate)
{
    return openChannels({samples}, rate);
}

Channel& AppFixture::openChannels(const std::vector<Samples>& channels, int rate)
{
    SoundFile* sound = gdata->openFile(writeSound(QString("sound%1.wav").arg(++soundCount_), channels, rate));
    if (!sound)
        throw std::runtime_error("The sound did not open.");
    QApplication::processEvents();
    return sound->channel(0);
}

void AppFixture::moveTo(double time)
{
    gdata->updateActiveChunkTime(time);
    view().doUpdate();
    QApplication::processEvents();
}
