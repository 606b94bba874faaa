#pragma once

#include <string>
#include <string_view>

/// A copy that the caller owns; empty for null.
[[nodiscard]] std::string copyString(const char* text);

/// Negative, zero or positive like a plain comparison, but blind to letter case.
[[nodiscard]] int compareNoCase(std::string_view a, std::string_view b);

/// -1 when `character` does not occur.
[[nodiscard]] int indexOfChar(std::string_view text, char character);

std::string& toLowerInPlace(std::string& text);

/// Removes the blanks, and only those, from both ends.
std::string& trimSpaces(std::string& text);
