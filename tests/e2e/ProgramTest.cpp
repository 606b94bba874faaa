#include "e2e/Desktop.h"
#include "support/SoundServer.h"
#include "support/Waiting.h"
#include "views/framework/ViewTable.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QtEndian>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {

using testing::HasSubstr;

constexpr const char* saveTitle = "Choose a filename to save under";
constexpr int rate = 44100;
constexpr double sungPitch = 64.3;

/// A busy machine may leave gaps of silence in what passes through the sound server.
Pcm withoutZeros(Pcm samples)
{
    std::erase(samples, 0);
    return samples;
}

bool contains(const Pcm& whole, const Pcm& excerpt)
{
    const Pcm samples = withoutZeros(whole);
    const Pcm wanted = withoutZeros(excerpt);
    return std::search(samples.begin(), samples.end(), wanted.begin(), wanted.end()) != samples.end();
}

/// The state letter and the parent's number of a process, which follow its name in brackets that may hold
/// anything. Empty once the process has gone.
QList<QByteArray> processStatus(const QString& process)
{
    const QByteArray status = readFile("/proc/" + process + "/stat");
    return status.mid(status.lastIndexOf(')') + 2).split(' ').mid(0, 2);
}

/// Kills the program, which this test has started, as a crash would end it, and waits until it is dead.
void killProgram()
{
    const QString program = QFileInfo(PELMORA_PROGRAM).canonicalFilePath();
    for (const QString& process : QDir("/proc").entryList(QDir::Dirs)) {
        if (processStatus(process).value(1).toInt() == getpid()
            && QFileInfo("/proc/" + process + "/exe").canonicalFilePath() == program) {
            ::kill(process.toInt(), SIGKILL);
            const auto isDead = [&] {
                const QByteArray state = processStatus(process).value(0);
                return state.isEmpty() || state == "Z";
            };
            if (!waitUntil(isDead))
                throw std::runtime_error("The program outlives SIGKILL");
            return;
        }
    }
    throw std::runtime_error("The program is not running");
}

/// The keys that choose a view from the Create menu, whose last three items are the submenus.
QList<QStringList> keysToCreate(const ViewData& view)
{
    QList<QStringList> keyGroups = {{"alt+c"}};
    if (view.menuType != MenuTop) {
        QStringList keys;
        for (int type = MenuOther; type >= view.menuType; --type)
            keys << "Up";
        keyGroups << (keys << "Right");
    }
    return keyGroups << QStringList(QString(view.menuName).section('&', 1).left(1).toLower());
}

/// Runs the program itself, and sees it only from outside.
class ProgramTest : public testing::Test, protected Desktop
{
protected:
    void startForTheFirstTime(const QStringList& arguments = {})
    {
        start(arguments);
        waitForWindow("About Pelmora.*");
        press({"Escape"});
    }

    void openEveryView()
    {
        // The default views are open already, and the menu does not offer them again.
        chooseFromMenu({{"alt+w"}, {"a"}});
        for (const ViewData& view : viewTable)
            chooseFromMenu(keysToCreate(view));
        waitForMenus(0);
    }

    void playAndClose(SoundServer& server, const Pcm& sound)
    {
        // The very end is not played, because it makes no whole chunk.
        const Pcm ending(sound.end() - rate / 5, sound.end() - rate / 10);
        server.listen();
        press({"space"});
        waitFor("the sound", [&] { return contains(server.heard(), ending); });
        press({"ctrl+w"});
        waitForWindow("Pelmora");
    }

    void recordAndSave(const QString& name)
    {
        press({"Return"});
        waitForWindow("Pelmora - Untitled01.wav[*]");
        waitFor("two seconds of sound", [this] {
            return withoutZeros(pcmFromBytes(readFile(pathOf("Untitled01.wav")))).size() > 2UL * rate;
        });
        press({"Return"});
        waitFor("the recording to stop",
                [this] { return log().find("totalChunks = ") != std::string::npos; });
        press({"ctrl+s"});
        chooseFile(saveTitle, name);
        waitForWindow("Pelmora - " + name + ".wav");
    }

    /// The median pitch of the active channel, by way of the plain text export.
    double exportedPitch(const QString& name)
    {
        chooseFromMenu({{"alt+h"}, {"Return"}});
        chooseFile(saveTitle, name);
        waitFor(name, [&] { return QFile::exists(pathOf(name)); });

        std::vector<double> pitches;
        for (const QByteArray& line : readFile(pathOf(name)).trimmed().split('\n').mid(1))
            pitches.push_back(line.simplified().split(' ').value(1).toDouble());
        std::ranges::sort(pitches);
        return pitches.at(pitches.size() / 2);
    }

    /// Whether each view was open when the program last quit, and where.
    [[nodiscard]] QVariantMap savedViews() const
    {
        QSettings store(pathOf(".config/Pelmora/Pelmora1.2.conf"), QSettings::IniFormat);
        store.beginGroup("geometry");
        QVariantMap values;
        for (const QString& key : store.allKeys())
            values[key] = store.value(key);
        return values;
    }

    [[nodiscard]] QStringList files() const { return QDir(pathOf({})).entryList(QDir::Files); }
};

TEST_F(ProgramTest, AWholeVisitFromTheFirstStartToTheNext)
{
    SoundServer server(rate);
    const Pcm song = toPcm({glide([](double time) { return 57 + 7 * time; }, 1.5)});
    writeFile(pathOf("song.wav"), Wave{.data = toBytes(song)}.bytes());

    startForTheFirstTime();
    waitForWindow("Pelmora");
    press({"ctrl+o"});
    chooseFile("Open File", "song.wav");
    waitForWindow("Pelmora - song.wav");
    openEveryView();
    playAndClose(server, song);

    const Pcm sung = toPcm({tone(sungPitch, 120)});
    server.feed(sung);
    recordAndSave("take");
    EXPECT_NEAR(exportedPitch("pitch.txt"), sungPitch, 0.01);
    waitForWindow("Pelmora - take.wav");
    quit();

    const std::optional<Wave> take = readWave(pathOf("take.wav"));
    ASSERT_TRUE(take);
    EXPECT_EQ(take->rate, rate);
    EXPECT_GT(take->pcm().size(), 2UL * rate);
    EXPECT_TRUE(contains(sung, take->pcm()));
    const QVariantMap views = savedViews();
    for (const ViewData& view : viewTable)
        EXPECT_TRUE(views[QString(view.className) + "/visible"].toBool()) << view.title;

    // Quitting saves the views that are really there, so any that did not come back would show.
    start({"take.wav"});
    waitForWindow("Pelmora - take.wav");
    EXPECT_NEAR(exportedPitch("again.txt"), sungPitch, 0.01);
    waitForWindow("Pelmora - take.wav");
    quit();
    EXPECT_TRUE(savedViews() == views);
    EXPECT_EQ(files().join(' ').toStdString(), "again.txt pitch.txt song.wav stderr.txt stdout.txt take.wav");
}

TEST_F(ProgramTest, ATakeCutShortByAKillReadsAsAllButItsLastMomentsInAnotherProgram)
{
    SoundServer server(rate);
    server.feed(toPcm({tone(sungPitch, 120)}));
    startForTheFirstTime();
    waitForWindow("Pelmora");
    press({"Return"});
    waitForWindow("Pelmora - Untitled01.wav[*]");
    const QString path = pathOf("Untitled01.wav");
    // Mono, two bytes a sample.
    waitFor("three seconds of sound", [&] { return readFile(path).size() > 44 + 3 * 2 * rate; });
    killProgram();

    const QByteArray take = readFile(path);
    const QByteArray recorded = take.mid(44);
    const auto bytesPerSecond = qFromLittleEndian<std::uint32_t>(take.constData() + 28);
    // Another program reads as far as the header claims.
    ChildProcess sox;
    sox.start("sox", {path, "-t", "raw", "-"});
    ASSERT_TRUE(sox.waitForFinished());
    ASSERT_EQ(sox.exitCode(), 0) << sox.readAllStandardError().toStdString();
    const QByteArray read = sox.readAllStandardOutput();
    EXPECT_GE(read.size() + bytesPerSecond, recorded.size()) << read.size() << " of " << recorded.size();
    EXPECT_TRUE(recorded.startsWith(read));
}

TEST_F(ProgramTest, GreetsOnlyOnceAndOpensItsArgumentsInOrder)
{
    writeWave(pathOf("a.wav"), {tone(60, 0.5)});
    writeWave(pathOf("b.wav"), {tone(69, 0.5)});
    startForTheFirstTime({"a.wav", "missing.wav", "b.wav"});
    waitForWindow("Pelmora - b.wav");
    quit();
    EXPECT_THAT(log(),
                testing::AllOf(testing::StartsWith("QT_VERSION_STR=5."),
                               HasSubstr("Error opening missing.wav\n"), HasSubstr("Has pending events = ")));
    EXPECT_EQ(files().filter(".wav"), QStringList({"a.wav", "b.wav"}));

    // This time the console file cannot be created, and the stream stays as it was.
    QFile::remove(pathOf("stderr.txt"));
    QDir().mkdir(pathOf("stderr.txt"));
    start({"a.wav"});
    waitForWindow("Pelmora - a.wav");
    quit();
    EXPECT_TRUE(console().startsWith("QT_VERSION_STR="));
}

} // namespace
