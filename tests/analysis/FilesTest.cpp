/*
 * Exercises file copying, moving and path splitting against real temporary folders. The copy and
 * move tests provoke failures with unreadable sources and a file size limit, then check that
 * nothing already on disk was lost. The path test needs no files and compares plain strings.
 */
#include "analysis/Files.h"

#include "analysis/Strings.h"
#include "support/FileSizeLimit.h"
#include "support/WaveFiles.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

// Gives 0 when the path cannot be examined.
dev_t deviceOf(const QString& path)
{
    // The keyword struct is needed because the function stat hides the type of the same name.
    struct stat status = {};
    return stat(qPrintable(path), &status) == 0 ? status.st_dev : 0;
}

} // namespace

TEST(Files, AFailedCopyLeavesTheDestinationAlone)
{
    const QTemporaryDir folder;
    const QString source = folder.filePath("source");
    const QString destination = folder.filePath("destination");
    writeFile(source, QByteArray(10000, 's'));
    writeFile(destination, "precious");

    EXPECT_FALSE(copyFile(folder.filePath("missing").toStdString(), destination.toStdString()));
    EXPECT_FALSE(copyFile("/proc/self/mem", destination.toStdString())); // Opens, but cannot be read.
    // A room of 100 fails early, while 9999 is one byte short of the 10000 in the source, so only
    // the very end fails.
    for (const int room : {100, 9999}) {
        const FileSizeLimit fullDisk(room);
        EXPECT_FALSE(copyFile(source.toStdString(), destination.toStdString()));
    }
    EXPECT_EQ(readFile(destination), "precious");
    // Hidden files are counted too, so a leftover temporary file with a leading dot would make
    // this more than 2.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(Files, AMoveBetweenDevicesRemovesTheSourceOnlyWhenItIsCopied)
{
    const QTemporaryDir here;
    const QTemporaryDir elsewhere("/dev/shm/pelmora-XXXXXX");
    // A rename cannot cross file systems, so only two different devices force the move to copy and
    // then delete.
    if (!elsewhere.isValid() || deviceOf(here.path()) == deviceOf(elsewhere.path()))
        GTEST_SKIP() << "needs a second file system";
    const QString source = here.filePath("take.wav");
    const QString destination = elsewhere.filePath("take.wav");
    const QByteArray contents(10000, 's');
    writeFile(source, contents);
    {
        // The inner scope lifts the limit before the second move, which has to succeed.
        const FileSizeLimit fullDisk(9999);
        EXPECT_FALSE(moveFile(source.toStdString(), destination.toStdString()));
    }
    EXPECT_EQ(readFile(source), contents);

    EXPECT_TRUE(moveFile(source.toStdString(), destination.toStdString()));
    EXPECT_EQ(readFile(destination), contents);
    EXPECT_FALSE(QFile::exists(source));
}

TEST(Files, PathsComeApartAtEitherSeparator)
{
    // A slash takes precedence here even when a backslash follows it, whereas directoryPart below
    // cuts after the last separator of either kind.
    EXPECT_EQ(fileNamePart("dir/sub\\name.wav"), "sub\\name.wav");
    EXPECT_EQ(fileNamePart("dir\\name.wav"), "name.wav");
    EXPECT_EQ(directoryPart("dir/sub\\name.wav"), "dir/sub\\");
    EXPECT_EQ(directoryPart("name.wav"), "./");
    EXPECT_EQ(withTrailingSlash(""), "/");
    EXPECT_EQ(fileExtension("name"), "");
    EXPECT_EQ(compareNoCase(fileExtension("a.b.WAV"), "wav"), 0);
    // Only spaces are trimmed: the tab stays, and it shields nothing but itself.
    for (auto [text, trimmed] : {std::pair<std::string, std::string>{"  a b\t ", "a b\t"}, {"  ", ""}})
        EXPECT_EQ(trimSpaces(text), trimmed);
}
