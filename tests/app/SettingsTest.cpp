/*
 * Saves settings through one object and loads them through a second with the same two names,
 * showing that load() fills just the groups the reader already holds.
 */
#include "app/Settings.h"

#include "support/AppFixture.h"

namespace {

using SettingsTest = AppFixture;

TEST_F(SettingsTest, OnlyCachedGroupsComeBackFromTheStore)
{
    Settings written("Band", "Tuner");
    written.setBool("A", "on", true);
    written.setDouble("A", "pi", 3.14159265);
    written.setInt("B", "count", 7);
    written.save();

    Settings read("Band", "Tuner");
    // Brings group A into the reader before load(). B stays unknown, so getInt below gives 0, not
    // 7.
    read.setInt("A", "own", -3);
    read.load();
    EXPECT_TRUE(read.getBool("A", "on"));
    // The store keeps six significant digits.
    EXPECT_EQ(read.getDouble("A", "pi"), 3.14159);

    testing::internal::CaptureStdout();
    read.dump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "A/on=true\nA/own=-3\nA/pi=3.14159\n");

    testing::internal::CaptureStderr();
    EXPECT_EQ(read.getInt("B", "count"), 0);
    EXPECT_FALSE(read.getBool("A", "off"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "No defined group[B], can't get key[count]. (Band, Tuner)\n"
              "No defined key[off] in group[A]. (Band, Tuner)\n");
}

} // namespace
