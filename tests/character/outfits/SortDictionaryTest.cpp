// The table that remembers the order of its last writes.
#include "character/outfits/SortDictionary.h"

#include "framework/Core/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Modules::Character::SortDictionary;

// The keys are written as 1_1, 1_4, 0_3 and then 1_1 again. The last write replaces 10 by 11 and
// moves 1_1 behind 0_3, which leaves three entries with the values 40, 30, 11.
TEST(SortDictionary, AWriteMovesItsKeyToTheEnd) {
    SortDictionary<std::string, int> table;
    table.Add("1_1", 10);
    table.Add("1_4", 40);
    table.Set("0_3", 30);
    table.Add("1_1", 11);
    EXPECT_EQ(table.OrderValues(), (std::vector<int>{40, 30, 11}));
    EXPECT_EQ(table["1_1"], 11);
    EXPECT_EQ(table.Count(), 3u);
    EXPECT_TRUE(table.ContainsValue(30));
    EXPECT_FALSE(table.ContainsValue(10));
}

TEST(SortDictionary, RemovingAMissingKeyChangesNothing) {
    SortDictionary<int, int> table;
    table.Add(1, 1);
    table.Add(2, 2);
    EXPECT_FALSE(table.Remove(3));
    EXPECT_EQ(table.OrderValues(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(table.Remove(1));
    // Key 1 was removed, so this is a new entry and goes behind key 2.
    table.Add(1, 5);
    EXPECT_EQ(table.OrderValues(), (std::vector<int>{2, 5}));
    int value = 0;
    // A missing key has two outcomes: TryGetValue returns false, while the index operator throws.
    EXPECT_FALSE(table.TryGetValue(7, value));
    EXPECT_THROW((void)table[7], QuenFramework::KeyNotFoundException);
    table.Clear();
    EXPECT_TRUE(table.OrderValues().empty());
    EXPECT_FALSE(table.ContainsKey(2));
}
