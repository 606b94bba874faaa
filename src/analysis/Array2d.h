#pragma once

#include <vector>

/// A table whose rows are allocated one by one.
template <typename T>
using Array2d = std::vector<std::vector<T>>;

/// Keeps the elements that lie inside both the old and the new shape.
template <typename T>
void reallocate2d(Array2d<T>& array, int rows, int columns)
{
    array.resize(rows);
    for (std::vector<T>& row : array)
        row.resize(columns);
}

template <typename T>
[[nodiscard]] Array2d<T> allocate2d(int rows, int columns)
{
    return Array2d<T>(rows, std::vector<T>(columns));
}

template <typename T>
void free2d(Array2d<T>& array)
{
    array = Array2d<T>();
}
