/*
 * Cuts the score's page into segments of staff, each with the times of the music that it shows.
 * The constructor measures the rows, and dividePage splits the page into parts: next page's music,
 * this page's, and the previous page's. Each call of next then resumes the walk over rows and
 * parts and returns the next overlap that is not empty.
 */
#include "views/score/ScoreRowIterator.h"

#include <algorithm>
#include <limits>

namespace {

/// In staff spaces.
struct RowShape
{
    int height;
    int middleCOffset;
};

constexpr RowShape rowShape(const ScoreOptions& options)
{
    return options.bothClefs ? RowShape{16, 8} : RowShape{8, 7};
}

/// In pages.
constexpr double lookAheadFraction = 0.5;
constexpr double lookAheadGapFraction = 0.2;

constexpr double endless = std::numeric_limits<double>::infinity();

} // namespace

int oneRowHeight(const ScoreOptions& options)
{
    return options.spaces(rowShape(options).height) + 2 * ScoreRowIterator::marginY;
}

ScoreRowIterator::ScoreRowIterator(const ScoreOptions& options, QSize canvas,
                                   const std::optional<ScoreTimes>& times)
    : scaleX_(options.scaleX)
    , rowHeight_(options.spaces(rowShape(options).height))
    , middleCOffset_(options.spaces(rowShape(options).middleCOffset))
    , rowCount_(std::max((canvas.height() - 2 * marginY) / rowHeight_, 1))
    , rowTime_((canvas.width() - 2 * marginX) / scaleX_)
{
    // On a canvas too narrow for any music parts_ stays empty, so next returns nothing, and
    // dividePage never divides by a page time of zero.
    if (rowTime_ <= 0)
        return;
    if (times)
        dividePage(*times);
    else
        parts_ = {{-endless, endless, 0}};
}

void ScoreRowIterator::dividePage(const ScoreTimes& times)
{
    const double pageTime = rowTime_ * rowCount_;
    currentPage_ = floorToInt(times.currentTime / pageTime);
    pageCount_ = ceilToInt(times.lastChunkTime / pageTime);
    pageStartTime_ = currentPage_ * pageTime;

    // The gap follows the newest music, so it comes to rest where the sound ends.
    const double lookAheadTime = times.currentTime + lookAheadFraction * pageTime;
    // With pages of 20 s, a current time of 44 s and plenty of sound left, the page starts at 40,
    // the newest music is at 54 and the gap ends at 58. The row positions from 58 to 60 still show
    // the previous page's 38 to 40.
    const double newestTime = std::min(lookAheadTime, times.lastChunkTime);
    const double gapEnd = newestTime + lookAheadGapFraction * pageTime;

    const bool firstPage = currentPage_ == 0;
    const bool lastPage = currentPage_ == pageCount_ - 1;
    // The first page has no older music to wipe out, so its staff runs on past the look-ahead. On
    // the last page it stops with the sound.
    const double currentPartEnd = firstPage ? pageCount_ * pageTime : lastPage ? newestTime : lookAheadTime;

    // Once the look-ahead passes the page's end, the gap re-enters at its start. At 56 s the
    // newest music is at 66, so positions 40 to 46 show 60 to 66, the gap lies from 46 to 50, and
    // this page's own music follows.
    parts_ = {{-endless, newestTime - pageTime, pageTime}, {gapEnd - pageTime, currentPartEnd, 0}};
    if (!firstPage)
        parts_.push_back({gapEnd, endless, -pageTime});
}

std::optional<ScoreSegment> ScoreRowIterator::next()
{
    for (; rowIndex_ < rowCount_; ++rowIndex_, pass_ = 0) {
        // The part is counted before its segment is returned, so the following call goes on with
        // the next one. Only a new row sets pass_ back to 0.
        while (pass_ < parts_.size()) {
            if (const auto segment = segmentOf(parts_[pass_++], rowIndex_))
                return segment;
        }
    }
    return std::nullopt;
}

std::optional<ScoreSegment> ScoreRowIterator::segmentOf(const PagePart& part, int row) const
{
    const double rowStart = pageStartTime_ + row * rowTime_;
    const double start = std::max(rowStart, part.start);
    const double end = std::min(rowStart + rowTime_, part.end);
    if (start >= end)
        return std::nullopt;
    // The shift changes the times alone; x comes from the unshifted start, because the place on
    // the page stays the same.
    return ScoreSegment{.startTime = start + part.shift,
                        .endTime = end + part.shift,
                        .x = marginX + (start - rowStart) * scaleX_,
                        .y = marginY + row * rowHeight_ + middleCOffset_,
                        .scaleX = scaleX_};
}
