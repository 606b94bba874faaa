#pragma once

#include <QString>

#include <string>
#include <string_view>

/// Paths are byte strings in the local 8-bit encoding. These two convert from and to text.
[[nodiscard]] std::string encodedPath(const QString& path);
[[nodiscard]] QString decodedPath(std::string_view path);

/// Copies a file. An existing destination is replaced only by a complete copy. Failures are reported on
/// standard error.
[[nodiscard]] bool copyFile(const std::string& from, const std::string& to);

/// Renames a file, or copies and then removes it when the two paths lie on different devices. Failures are
/// reported on standard error and never lose the source.
[[nodiscard]] bool moveFile(const std::string& from, const std::string& to);

/// The text after the last '.'; empty when there is none.
[[nodiscard]] std::string_view fileExtension(std::string_view path);

/// The text after the last '/', or failing that after the last backslash, or else all of it.
[[nodiscard]] std::string_view fileNamePart(std::string_view path);

/// The path up to and including its last separator of either kind; "./" when it has none.
[[nodiscard]] std::string_view directoryPart(std::string_view path);

[[nodiscard]] std::string withTrailingSlash(std::string_view path);
