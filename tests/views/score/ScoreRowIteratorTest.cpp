/*
 * Walks the rows of a score page and compares the stretches of time that are to be drawn, with
 * their places on the canvas. With a sound, new notes replace the previous page from the left,
 * behind a gap that runs ahead of the player; without one, whole rows are expected.
 */
#include "views/score/ScoreRowIterator.h"

#include <gmock/gmock.h>

namespace {

/// At the default zoom its rows last ten seconds.
constexpr int tenSecondWidth = 430;
constexpr QSize oneRow(tenSecondWidth, 200);
constexpr QSize twoRows(tenSecondWidth, 350);

/// The start and the end in milliseconds, the left end and the row of middle C.
using Stretch = std::array<int, 4>;

// Rounds times to milliseconds and places to pixels, so that stretches can be compared exactly. It
// also checks that a finished iterator stays finished.
std::vector<Stretch> walk(QSize canvas, const std::optional<ScoreTimes>& times,
                          const ScoreOptions& options = {})
{
    std::vector<Stretch> stretches;
    ScoreRowIterator rows(options, canvas, times);
    while (const auto segment = rows.next()) {
        stretches.push_back({roundToInt(segment->startTime * 1000), roundToInt(segment->endTime * 1000),
                             roundToInt(segment->x), segment->y});
    }
    EXPECT_FALSE(rows.next());
    return stretches;
}

// The new page reaches half a page ahead and the gap takes a fifth of a page. At 21 s on a
// ten-second page, new notes run to 26 s and the old ones resume at 28 - 10 = 18 s, in column 15 +
// 8 * 40 = 335.
TEST(ScoreRowIterator, TheGapSweepsAcrossThePageAheadOfThePlayer)
{
    struct Case
    {
        const char* what;
        QSize canvas;
        ScoreTimes times;
        std::vector<Stretch> expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"all of the first page",   oneRow,  {1, 100},  {{0, 10000, 15, 95}}},
        {"a short sound",           oneRow,  {1, 3},    {{0, 10000, 15, 95}}},
        {"on the page's boundary",  oneRow,  {20, 100}, {{20000, 25000, 15, 95}, {17000, 20000, 295, 95}}},
        {"early on a page",         oneRow,  {21, 100}, {{20000, 26000, 15, 95}, {18000, 20000, 335, 95}}},
        {"the gap wraps round",     oneRow,  {24, 100}, {{21000, 29000, 55, 95}}},
        {"late on a page",          oneRow,  {26, 100}, {{30000, 31000, 15, 95}, {23000, 30000, 135, 95}}},
        {"the end comes into view", oneRow,  {29, 32},  {{30000, 32000, 15, 95}, {24000, 30000, 175, 95}}},
        {"while recording",         oneRow,  {32, 32},  {{30000, 32000, 15, 95}, {24000, 30000, 175, 95}}},
        {"over two rows",           twoRows, {22, 100}, {{20000, 30000, 15, 95}, {30000, 32000, 15, 255},
                                                         {16000, 20000, 255, 255}}},
        {"a single chunk",          oneRow,  {0, 0},    {}},
        {"no room for a row",       {30, 9}, {1, 100},  {}},
    };
    // clang-format on
    for (const auto& [what, canvas, times, expected] : cases)
        EXPECT_EQ(walk(canvas, times), expected) << what;

    // Pages count from zero: 20 s opens page 2, and 32 s of sound need four pages of ten seconds.
    const ScoreRowIterator rows({}, oneRow, ScoreTimes{20, 32});
    EXPECT_EQ(rows.currentPage(), 2);
    EXPECT_EQ(rows.pageCount(), 4);
}

TEST(ScoreRowIterator, WithoutASoundEveryRowThatFitsIsWhole)
{
    using testing::ElementsAre;
    EXPECT_THAT(walk({tenSecondWidth, 1}, std::nullopt), ElementsAre(Stretch{0, 10000, 15, 95}));
    // A row takes 80 pixels with one clef and 160 with both, so a height of 200 now holds two.
    EXPECT_THAT(walk(oneRow, std::nullopt, {.bothClefs = false}),
                ElementsAre(Stretch{0, 10000, 15, 85}, Stretch{10000, 20000, 15, 165}));
}

} // namespace
