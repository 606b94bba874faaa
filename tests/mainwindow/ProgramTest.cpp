#include "support/ChildProcess.h"
#include "support/WaveFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// Runs the program itself, in a home of its own, and works it through the X server.
class ProgramTest : public testing::Test
{
protected:
    void start(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(name, home.path());
        // D-Bus and a library that is unloaded before the end keep a few blocks, and no suppression can name
        // the latter. The tests that run the window in their own process look for leaks.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.start(PELMORA_PROGRAM, arguments);
    }

    /// False when no window's title matches the pattern.
    static bool pressIn(const QString& title, const QString& key)
    {
        return QProcess::execute("xdotool", {"search", "--onlyvisible", "--name", title, "windowfocus", "key",
                                             "--window", "0", key})
               == 0;
    }

    /// Repeats the key presses until the program ends: without a window manager, one that comes together with
    /// the focus can get lost.
    void workUntilExit(const std::function<void()>& pressKeys)
    {
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        while (!program.waitForFinished(200)) {
            ASSERT_FALSE(deadline.hasExpired());
            pressKeys();
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << readFile(home.filePath("stderr.txt")).toStdString();
    }

    QTemporaryDir home;
    ChildProcess program;
};

TEST_F(ProgramTest, GreetsOnlyOnceAndOpensItsArgumentsInOrder)
{
    writeWave(home.filePath("a.wav"), {tone(60, 0.5)});
    writeWave(home.filePath("b.wav"), {tone(69, 0.5)});
    start({"a.wav", "missing.wav", "b.wav"});
    bool greeted = false;
    ASSERT_NO_FATAL_FAILURE(workUntilExit([&greeted] {
        greeted |= pressIn("^About Pelmora", "Escape");
        pressIn("^Pelmora - b.wav$", "ctrl+q");
    }));
    EXPECT_TRUE(greeted);
    EXPECT_THAT(readFile(home.filePath("stderr.txt")).toStdString(),
                testing::AllOf(testing::StartsWith("QT_VERSION_STR=5."),
                               testing::HasSubstr("Error opening missing.wav\n"),
                               testing::HasSubstr("Has pending events = ")));
    EXPECT_EQ(QDir(home.path()).entryList({"*.wav"}), QStringList({"a.wav", "b.wav"}));

    // This time the console file cannot be created, and the stream stays as it was.
    QDir(home.path()).remove("stderr.txt");
    QDir(home.path()).mkdir("stderr.txt");
    start({"a.wav"});
    workUntilExit([] { pressIn("^Pelmora - a.wav$", "ctrl+q"); });
    EXPECT_TRUE(program.readAllStandardError().startsWith("QT_VERSION_STR="));
}

} // namespace
