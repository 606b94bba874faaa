#pragma once

#include "analysis/Numeric.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <type_traits>
#include <vector>

/// A growable array of plain values. Its storage grows to powers of two and never shrinks, so a buffer that
/// is resized back and forth allocates only once. It is a contiguous range and converts to std::span.
template <typename T>
class GrowArray
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    GrowArray() = default;
    explicit GrowArray(int size, T value = {}) { resize(size, value); }

    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] int capacity() const { return static_cast<int>(storage_.size()); }
    [[nodiscard]] bool empty() const { return size_ == 0; }

    [[nodiscard]] T* data() { return storage_.data(); }
    [[nodiscard]] const T* data() const { return storage_.data(); }
    [[nodiscard]] T* begin() { return data(); }
    [[nodiscard]] const T* begin() const { return data(); }
    [[nodiscard]] T* end() { return data() + size_; }
    [[nodiscard]] const T* end() const { return data() + size_; }

    [[nodiscard]] T& operator[](int index) { return storage_[checked(index)]; }
    [[nodiscard]] const T& operator[](int index) const { return storage_[checked(index)]; }
    [[nodiscard]] T& back() { return (*this)[size_ - 1]; }
    [[nodiscard]] const T& back() const { return (*this)[size_ - 1]; }

    /// Keeps the contents. Elements that come into use hold whatever the storage held.
    void resize(int size)
    {
        if (size > capacity())
            storage_.resize(nextPowerOfTwo(size));
        size_ = size;
    }

    /// Keeps the contents and sets the elements that come into use to `value`.
    void resize(int size, T value)
    {
        const int kept = std::min(size, size_);
        resize(size);
        std::fill(begin() + kept, end(), value);
    }

    /// May lose the contents.
    void resizeRaw(int size)
    {
        if (size > capacity())
            storage_.clear();
        resize(size);
    }

    void assign(std::span<const T> values)
    {
        resizeRaw(static_cast<int>(values.size()));
        std::ranges::copy(values, begin());
    }

    void pushBack(T value) { resize(size_ + 1, value); }
    void popBack() { --size_; }
    void fill(T value) { std::fill(begin(), end(), value); }

private:
    [[nodiscard]] int checked(int index) const
    {
        assert(index >= 0 && index < size_);
        return index;
    }

    std::vector<T> storage_;
    int size_ = 0;
};
