/*
 * Small helpers for copying, comparing, searching and tidying strings.
 */
#include "analysis/Strings.h"

#include <cctype>

std::string copyString(const char* text)
{
    return text ? text : "";
}

int compareNoCase(std::string_view a, std::string_view b)
{
    std::string lowerA(a);
    std::string lowerB(b);
    return toLowerInPlace(lowerA).compare(toLowerInPlace(lowerB));
}

int indexOfChar(std::string_view text, char character)
{
    const size_t place = text.find(character);
    return place == std::string_view::npos ? -1 : static_cast<int>(place);
}

std::string& toLowerInPlace(std::string& text)
{
    // std::tolower() is undefined for negative values other than EOF, hence the step through
    // unsigned char.
    for (char& character : text)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return text;
}

std::string& trimSpaces(std::string& text)
{
    // For blanks alone the first search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    return text.erase(text.find_last_not_of(' ') + 1).erase(0, text.find_first_not_of(' '));
}
