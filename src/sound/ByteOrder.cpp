/*
 * Numbers are put together and taken apart one byte at a time with shifts, so the byte order of
 * the machine plays no part; the public functions only choose width and order.
 */
#include "sound/ByteOrder.h"

#include <bit>
#include <climits>
#include <cstdint>

namespace {

// In a four-byte number the first byte is shifted by 0 when little-endian and by 24 when
// big-endian.
int shiftOfByte(int index, int size, std::endian order)
{
    return CHAR_BIT * (order == std::endian::little ? index : size - 1 - index);
}

// Two-byte numbers are not sign-extended: the bytes FF FF give 65535.
int readNumber(std::FILE* file, int size, std::endian order)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        const int byte = std::fgetc(file);
        if (byte == EOF)
            return -1;
        // The shift is done unsigned, because a byte of 128 or more moved up by 24 does not fit an
        // int.
        value |= static_cast<std::uint32_t>(byte) << shiftOfByte(i, size, order);
    }
    return static_cast<int>(value);
}

// Bits beyond the size are dropped from the file, though the whole value is returned.
int writeNumber(int value, std::FILE* file, int size, std::endian order)
{
    for (int i = 0; i < size; ++i) {
        if (std::fputc(static_cast<unsigned char>(value >> shiftOfByte(i, size, order)), file) == EOF)
            return -1;
    }
    return value;
}

} // namespace

int read_le16(std::FILE* file)
{
    return readNumber(file, 2, std::endian::little);
}

int read_le32(std::FILE* file)
{
    return readNumber(file, 4, std::endian::little);
}

int read_be16(std::FILE* file)
{
    return readNumber(file, 2, std::endian::big);
}

int read_be32(std::FILE* file)
{
    return readNumber(file, 4, std::endian::big);
}

int write_le16(int value, std::FILE* file)
{
    return writeNumber(value, file, 2, std::endian::little);
}

int write_le32(int value, std::FILE* file)
{
    return writeNumber(value, file, 4, std::endian::little);
}

int write_be16(int value, std::FILE* file)
{
    return writeNumber(value, file, 2, std::endian::big);
}

int write_be32(int value, std::FILE* file)
{
    return writeNumber(value, file, 4, std::endian::big);
}
