#pragma once

#include <map>
#include <mutex>
#include <utility>

/// A shared owning pointer whose counts live in one table for each pointee type, keyed by address. Two
/// references made from the same plain pointer therefore share one count. Any thread may make or drop one.
template <typename T>
class SharedRef
{
public:
    SharedRef() = default;
    explicit SharedRef(T* object) { reset(object); }
    SharedRef(const SharedRef& other) { reset(other.object_); }
    SharedRef(SharedRef&& other) noexcept { std::swap(object_, other.object_); }
    ~SharedRef() { release(); }

    SharedRef& operator=(SharedRef other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset(T* object)
    {
        if (object)
            addToCount(object, 1);
        T* previous = std::exchange(object_, object);
        if (previous && addToCount(previous, -1) == 0)
            delete previous;
    }

    void release() { reset(nullptr); }

    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyser cannot follow a count in a table.
    [[nodiscard]] T* get() const { return object_; }
    [[nodiscard]] T& operator*() const { return *object_; }
    [[nodiscard]] T* operator->() const { return object_; }

private:
    /// Returns the new count; an object leaves the table when that is 0.
    static int addToCount(const T* object, int change)
    {
        static std::mutex mutex;
        static std::map<const T*, int> counts;

        const std::scoped_lock lock(mutex);
        const int count = counts[object] += change;
        if (count == 0)
            counts.erase(object);
        return count;
    }

    T* object_ = nullptr;
};
