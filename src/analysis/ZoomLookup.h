#pragma once

#include "analysis/Numeric.h"

#include <QColor>

#include <optional>
#include <vector>

/// The summary of the chunks that share one pixel column of a zoomed-out view.
struct ZoomElement
{
    float low = 0;
    float high = 0;
    /// The clarity weight of the column, 0 ... 1.
    float corr = 0;
    QColor color;
    /// The levels of its loudest chunk, from which the weight and the colour follow.
    float loudestRmsDb = 0;
    float loudestCorrelation = 0;
    int noteIndex = -1;
    int midChunk = 0;
    /// The element has been filled.
    bool exists = false;
};

/// A channel's drawing cache at one zoom level, filled by the views under the channel's lock. Columns count
/// from the channel's first chunk, so scrolling reuses them and only a change of zoom empties the cache.
class ZoomLookup
{
public:
    [[nodiscard]] int size() const { return static_cast<int>(elements_.size()); }
    [[nodiscard]] ZoomElement& operator[](int column) { return elements_[column]; }

    void clear() { elements_.clear(); }
    void setSize(int columns) { elements_.resize(columns); }

    /// Drops the columns that a new or changed chunk has a part in, and all after them.
    void forgetFrom(int chunk)
    {
        // A column reaches up to two chunks into the next one.
        constexpr int overlap = 2;
        if (zoomLevel_ && !elements_.empty())
            setSize(bounded(floorToInt((chunk - overlap) / *zoomLevel_), 0, size()));
    }

    /// `zoomLevel` is in chunks for each column.
    void setZoomLevel(double zoomLevel)
    {
        if (zoomLevel_ != zoomLevel)
            clear();
        zoomLevel_ = zoomLevel;
    }

private:
    std::optional<double> zoomLevel_;
    std::vector<ZoomElement> elements_;
};
