#pragma once

#include "views/score/ScoreOptions.h"

#include <QSize>

#include <optional>
#include <vector>

/// Where a sound stands and where its analysis ends, in seconds.
struct ScoreTimes
{
    double currentTime = 0;
    double lastChunkTime = 0;
};

/// An unbroken stretch of staff within one row. Times are in seconds and positions in pixels.
struct ScoreSegment
{
    double startTime = 0;
    double endTime = 0;
    /// The left end, and the row of middle C.
    double x = 0;
    int y = 0;
    double scaleX = 1;

    [[nodiscard]] double width() const { return (endTime - startTime) * scaleX; }
    [[nodiscard]] double xOfTime(double time) const { return x + (time - startTime) * scaleX; }
    [[nodiscard]] double timeAtX(double column) const { return startTime + (column - x) / scaleX; }
};

/// The height of a canvas that holds one row of staves and the margins round it, in pixels.
[[nodiscard]] int oneRowHeight(const ScoreOptions& options);

/// Walks the staves of the score's page, from top to bottom and from left to right.
///
/// The page is never turned. Each moment has its fixed place on it, and a blank gap sweeps along half a page
/// ahead of the player, wiping out the old music and leaving the next page's behind.
class ScoreRowIterator
{
public:
    /// Round the rows, in pixels.
    static constexpr int marginX = 15;
    static constexpr int marginY = 15;

    /// Without times every row is one whole segment.
    ScoreRowIterator(const ScoreOptions& options, QSize canvas, const std::optional<ScoreTimes>& times);

    /// Nothing once all the rows have been walked.
    [[nodiscard]] std::optional<ScoreSegment> next();

    /// The first and the last pixel row that belong to a segment.
    [[nodiscard]] int topOf(const ScoreSegment& segment) const { return segment.y - middleCOffset_; }
    [[nodiscard]] int bottomOf(const ScoreSegment& segment) const { return topOf(segment) + rowHeight_; }

    /// Counted from 0.
    [[nodiscard]] int currentPage() const { return currentPage_; }
    [[nodiscard]] int pageCount() const { return pageCount_; }

private:
    /// The music of one page that is on show. Its ends are times on the current page, and `shift` takes them
    /// to the times of the music.
    struct PagePart
    {
        double start = 0;
        double end = 0;
        double shift = 0;
    };

    void dividePage(const ScoreTimes& times);
    [[nodiscard]] std::optional<ScoreSegment> segmentOf(const PagePart& part, int row) const;

    double scaleX_;
    int rowHeight_;
    int middleCOffset_;
    int rowCount_;
    double rowTime_;

    int currentPage_ = 0;
    int pageCount_ = 0;
    double pageStartTime_ = 0;
    /// From left to right.
    std::vector<PagePart> parts_;

    int rowIndex_ = 0;
    size_t pass_ = 0;
};
