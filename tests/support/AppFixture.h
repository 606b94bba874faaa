#pragma once

#include "app/GData.h"
#include "app/UserPrompts.h"
#include "support/Signals.h"
#include "support/Waiting.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>

/// A machine without sound devices: playback runs in silence, and recording fails.
[[nodiscard]] SoundSystem& noSoundSystem();

/// Stands in for the user. A prompt that a test does not expect fails it.
class MockPrompts : public UserPrompts
{
public:
    MOCK_METHOD(SaveAnswer, askSaveChanges, (const QString& name), (override));
    MOCK_METHOD(QString, askSaveFileName, (), (override));
    MOCK_METHOD(bool, askOverwrite, (const QString& path), (override));
    MOCK_METHOD(void, showError, (const QString& text), (override));
};

/// Matches a QString that contains a text.
MATCHER_P(Mentions, text, "")
{
    return arg.contains(text);
}

/// A running application without a main window: a QApplication, and a GData with its centred View, whose
/// settings store and folders are the test's own. It answers the custom events as the main window does, until
/// a real one attaches itself. Needs a display.
class AppFixture : public testing::Test
{
protected:
    explicit AppFixture(SoundSystem& soundSystem = noSoundSystem());
    ~AppFixture() override;

    /// Replaces GData as quitting and starting again would. The settings store and the folders stay.
    void restart();

    /// A path in the test's folder, which is also the working folder.
    [[nodiscard]] QString pathOf(const QString& name) const { return folder_.filePath(name); }
    /// Where recordings and temporary copies go.
    [[nodiscard]] QString tempFolder() const { return pathOf("temp"); }

    /// Writes a 16-bit WAV file into the test's folder and returns its path. The channels are equally long.
    QString writeSound(const QString& name, const std::vector<Samples>& channels, int rate = 44100) const;

    /// Opens the samples as File > Open would, and returns the sound's first channel, which is now active.
    Channel& openSound(const Samples& samples, int rate = 44100);
    Channel& openChannels(const std::vector<Samples>& channels, int rate = 44100);

    /// Moves to a time in seconds as the time slider would, and lets every view catch up.
    static void moveTo(double time);

    /// Stores a row of SettingsTable.h as OK in the preferences would.
    template <typename Row>
    static void changeSetting(const Row& row, const QVariant& value)
    {
        gdata->setSettingValue(row, value);
        gdata->updateQuickRefSettings();
    }

    [[nodiscard]] static View& view() { return *gdata->view(); }

    testing::StrictMock<MockPrompts> prompts;

private:
    QTemporaryDir folder_;
    QString previousFolder_;
    SoundSystem& soundSystem_;
    int soundCount_ = 0;
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QObject> receiver_;
    std::unique_ptr<GData> data_;
};
