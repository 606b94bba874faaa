#pragma once

#include <cstdio>

/// Numbers in a file, low byte first (le) or high byte first (be).

/// -1 when the file ends too soon.
[[nodiscard]] int read_le16(std::FILE* file);
[[nodiscard]] int read_le32(std::FILE* file);
[[nodiscard]] int read_be16(std::FILE* file);
[[nodiscard]] int read_be32(std::FILE* file);

/// Each returns the value, or -1 on failure.
int write_le16(int value, std::FILE* file);
int write_le32(int value, std::FILE* file);
int write_be16(int value, std::FILE* file);
int write_be32(int value, std::FILE* file);
