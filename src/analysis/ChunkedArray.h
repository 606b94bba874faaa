#pragma once

#include "analysis/LargePages.h"
#include "analysis/SharedRef.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <vector>

/// An append-only array stored as equal chunks. Growing never moves an element, so references stay valid
/// until clear() and a recording of any length never pauses to copy its past. Copies share their elements.
template <typename T>
class ChunkedArray
{
public:
    ChunkedArray(int size, int chunkSize)
        : chunkSize_(chunkSize)
    {
        addChunk();
        for (int i = 0; i < size; ++i)
            pushBack(T());
    }

    /// An empty array that will get `count` elements. It takes any number, but that many fill it fastest.
    [[nodiscard]] static ChunkedArray expecting(int count)
    {
        constexpr int smallestChunk = 128;
        constexpr int largestChunk = (64 << 20) / sizeof(T);
        return ChunkedArray(0, std::clamp(count, smallestChunk, largestChunk) + 1);
    }

    [[nodiscard]] int size() const
    {
        return static_cast<int>(chunkSize_ * (chunks_->size() - 1) + chunks_->back().size());
    }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] bool contains(int index) const { return index >= 0 && index < size(); }

    [[nodiscard]] T& element(int index) { return locate(index); }
    [[nodiscard]] const T& element(int index) const { return locate(index); }
    [[nodiscard]] T& back() { return locate(size() - 1); }
    [[nodiscard]] const T& back() const { return locate(size() - 1); }

    void pushBack(T value)
    {
        chunks_->back().push_back(std::move(value));
        keepRoom();
    }

    void appendBlock(std::span<const T> values)
    {
        while (!values.empty()) {
            Chunk& last = chunks_->back();
            const auto fitting = values.first(std::min(values.size(), chunkSize_ - last.size()));
            last.insert(last.end(), fitting.begin(), fitting.end());
            values = values.subspan(fitting.size());
            keepRoom();
        }
    }

    void clear()
    {
        chunks_->clear();
        addChunk();
    }

private:
    using Chunk = std::vector<T>;

    [[nodiscard]] T& locate(int index) const
    {
        assert(contains(index));
        return (*chunks_)[index / chunkSize_][index % chunkSize_];
    }

    void addChunk()
    {
        Chunk& chunk = chunks_->emplace_back();
        chunk.reserve(chunkSize_);
        preferLargePages(chunk.data(), chunkSize_ * sizeof(T));
    }

    /// The last chunk is never full.
    void keepRoom()
    {
        if (std::ssize(chunks_->back()) == chunkSize_)
            addChunk();
    }

    int chunkSize_;
    SharedRef<std::vector<Chunk>> chunks_{new std::vector<Chunk>};
};
