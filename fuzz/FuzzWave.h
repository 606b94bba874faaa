#pragma once

#include <cstddef>
#include <cstdint>

/// Opens the bytes as a WAV file, analyses it, and plays a little of it. The last byte also picks the
/// settings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
