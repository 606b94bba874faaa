/*
 * Pins down what the containers promise beyond holding values: how capacity grows, that elements
 * stay where they are, and that references counted from two threads still free their objects.
 */
#include "analysis/ChunkedArray.h"
#include "analysis/GrowArray.h"
#include "analysis/SharedRef.h"

#include <gmock/gmock.h>

#include <memory>
#include <numeric>
#include <thread>

using testing::ElementsAre;

TEST(GrowArray, GrowsToPowersOfTwoAndKeepsItsContents)
{
    GrowArray<int> array;
    array.resize(0);
    EXPECT_EQ(array.capacity(), 0);

    for (const int value : {1, 2, 3})
        array.pushBack(value);
    EXPECT_EQ(array.capacity(), 4);

    // Shrinking to 1 and growing to 2 must bring the old 2 back, so the fill value 9 goes to the
    // three new places alone.
    array.resize(1);
    array.resize(2);
    array.resize(5, 9);
    EXPECT_THAT(std::span(array), ElementsAre(1, 2, 9, 9, 9));
    EXPECT_EQ(array.capacity(), 8);
}

TEST(ChunkedArray, AppendsAcrossChunksWithoutMovingElements)
{
    std::vector<float> values(5000);
    std::iota(values.begin(), values.end(), 0);
    const std::span<const float> all = values;

    ChunkedArray<float> array(0, 128);
    array.pushBack(0);
    const float* first = &array.element(0);
    array.appendBlock(all.subspan(1, 127)); // Exactly fills a chunk.
    // Starts on a chunk boundary and ends inside a chunk, as 5000 = 39 * 128 + 8.
    array.appendBlock(all.subspan(128));

    ASSERT_EQ(array.size(), 5000);
    for (int i = 0; i < array.size(); ++i)
        ASSERT_EQ(array.element(i), i);
    EXPECT_EQ(first, &array.element(0));

    array.clear();
    array.pushBack(7);
    EXPECT_EQ(array.size(), 1);
    EXPECT_EQ(array.back(), 7);
}

TEST(SharedRef, ReferencesMadeFromOnePointerShareOneCountAcrossThreads)
{
    // Each living Holder adds one to this count, so a final 1 means that all were destroyed.
    const auto witness = std::make_shared<int>();
    using Holder = std::shared_ptr<int>;
    {
        const SharedRef<Holder> first(new Holder(witness));
        const auto churn = [&] {
            for (int i = 0; i < 20000; ++i) {
                // Built from a raw pointer, this must join the count that first uses; a count of
                // its own would delete the Holder too early.
                const SharedRef<Holder> again(first.get());
                const SharedRef<Holder> another(new Holder(witness));
            }
        };
        // Declared last, so it joins before churn and first are destroyed.
        const std::jthread other(churn);
        churn();
    }
    EXPECT_EQ(witness.use_count(), 1);
}
