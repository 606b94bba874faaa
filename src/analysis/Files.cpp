/*
 * Converts paths between Qt strings and the encoded bytes used elsewhere, copies and moves files,
 * and cuts paths into parts. Copying and moving report a failure on stderr and return false. The
 * functions that return a view point into the caller's path, which must outlive the result.
 */
#include "analysis/Files.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <cstdio>

std::string encodedPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString decodedPath(std::string_view path)
{
    return QFile::decodeName(std::string(path).c_str());
}

bool copyFile(const std::string& from, const std::string& to)
{
    QFile source(decodedPath(from));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "copyFile: Error opening %s for reading\n", from.c_str());
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the destination only on commit, so a
    // failed copy leaves an existing file as it was.
    QSaveFile destination(decodedPath(to));
    if (!destination.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "copyFile: Error opening %s for writing\n", to.c_str());
        return false;
    }

    std::array<char, 4096> block{};
    qint64 count = 0;
    // The loop ends with a count of 0 at the end of the source, a negative one after a read error,
    // and a positive one when a write fell short; the checks below rely on this.
    do {
        count = source.read(block.data(), block.size());
    } while (count > 0 && destination.write(block.data(), count) == count);

    if (count < 0) {
        std::fprintf(stderr, "copyFile: Error reading %s\n", from.c_str());
        return false;
    }
    if (count > 0 || !destination.flush() || !destination.commit()) {
        std::fprintf(stderr, "copyFile: Error writing to %s. Possibly out of disk\n", to.c_str());
        return false;
    }
    return true;
}

bool moveFile(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    // EXDEV means that the paths lie on different file systems, where a rename is impossible and a
    // copy has to do.
    if (errno != EXDEV) {
        std::fprintf(stderr, "moveFile: Error moving '%s' to '%s'\n", from.c_str(), to.c_str());
        return false;
    }
    if (!copyFile(from, to))
        return false;
    // The source goes only after the copy is committed. If removing it fails, both files exist
    // although the result is false.
    if (std::remove(from.c_str()) != 0) {
        std::fprintf(stderr, "moveFile: Copy to %s Successful. Error removing old file %s\n", to.c_str(),
                     from.c_str());
        return false;
    }
    return true;
}

std::string_view fileExtension(std::string_view path)
{
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
}

std::string_view fileNamePart(std::string_view path)
{
    // A backslash counts only in a path without any slash.
    for (const char separator : {'/', '\\'}) {
        if (const size_t place = path.rfind(separator); place != std::string_view::npos)
            return path.substr(place + 1);
    }
    return path;
}

std::string_view directoryPart(std::string_view path)
{
    const size_t place = path.find_last_of("/\\");
    // The separator stays, so a file name can be appended directly: "a/b.wav" gives "a/", and a
    // bare name gives "./".
    return place == std::string_view::npos ? "./" : path.substr(0, place + 1);
}

std::string withTrailingSlash(std::string_view path)
{
    return std::string(path) + (path.ends_with('/') ? "" : "/");
}
