#pragma once

#include <cstddef>

/// Asks the system to provide a block that is about to be filled in large pages, as far as whole ones fit.
/// Fresh memory otherwise costs a page fault for every few thousand bytes. Only the speed depends on it.
void preferLargePages(void* block, std::size_t bytes);
