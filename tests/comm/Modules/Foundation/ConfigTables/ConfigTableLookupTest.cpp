// The lookups the scenes make in the configuration tables, and the shipped copy of the tables.
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/NobleLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/OnlineLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "comm/Modules/Foundation/ConfigTables/WealthLevelTable.h"
#include "engine/Resources/Resources.h"
#include "tests/comm/support/ConfigTableTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using namespace Modules::Foundation;
using namespace Modules::Foundation::ConfigTables;
using Model::NobleLevel;
using Model::PetTipsConfig;
using QuenTest::TablesFile;

namespace {

// GoogleTest builds a new fixture for each test, so no test sees tables changed by another. The
// references and row pointers the tests take point into _manager and stay good until the fixture
// is destroyed.
class ConfigTableLookup : public ::testing::Test {
protected:
    ConfigTableLookup() {
        // The noble rows stand in the order 2, 1, 3 and the wealth rows 1, 0, so a lookup that
        // trusted file order would go wrong. An empty endNotInclude leaves the last level open: it
        // reads as the largest value of the bound's type.
        _manager.ParseConfigTables(TablesFile(R"(
            <noble-levels>
              <n level="2" title="" startInclude="100" endNotInclude="500" guaranteed="" privilege="4096"/>
              <n level="1" title="" startInclude="10" endNotInclude="100" guaranteed="" privilege="-2147483647"/>
              <n level="3" title="" startInclude="500" endNotInclude="" guaranteed="" privilege="0"/>
            </noble-levels>
            <grade-levels-new-new>
              <l level="0" startInclude="0" endNotInclude="2.5"/>
              <l level="1" startInclude="2.5" endNotInclude="10"/>
              <l level="2" startInclude="10" endNotInclude="30"/>
              <l level="3" startInclude="30" endNotInclude=""/>
            </grade-levels-new-new>
            <wealth-levels>
              <w level="1" startInclude="1000" endNotInclude="2147483647"/>
              <w level="0" startInclude="0" endNotInclude="1000"/>
            </wealth-levels>
            <pet-page-profile-tips>
              <p type="1" name="Cat"><t text="obtain"/><t text="foster"/><t text="travel"/><t text="hungry"/></p>
            </pet-page-profile-tips>)"));
    }

    // The level found, or -1 for none.
    template <typename Row>
    static int LevelOf(const Row* row) { return row == nullptr ? -1 : row->Level(); }

    ConfigTableManager _manager;
};

} // namespace

TEST_F(ConfigTableLookup, NobleLevelByValueIsTheLevelWhoseRangeHoldsIt) {
    const auto& table = _manager.Get<NobleLevelTable>();
    struct Case { int32_t value; int level; };
    // The start belongs to the level and the end does not: 99 is still level 1 and 100 is level 2.
    // INT32_MAX finds nothing, because the open end of level 3 reads as INT32_MAX and is itself
    // excluded.
    const Case cases[] = {{INT32_MIN, -1}, {9, -1}, {10, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 3}, {INT32_MAX - 1, 3}, {INT32_MAX, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LevelOf(table.GetNobleLevelByValue(c.value)), c.level);
    }
    EXPECT_EQ(LevelOf(table.GetNobleLevelByLevel(2)), 2);
    EXPECT_EQ(table.GetNobleLevelByLevel(4), nullptr);
}

TEST_F(ConfigTableLookup, OnlineLevelByMinutesCountsTheBoundsInHours) {
    const auto& table = _manager.Get<OnlineLevelTable>();
    struct Case { int64_t minutes; int level; };
    // The table's bounds are hours and the argument is minutes: 2.5 hours is 150 minutes, so 149
    // gives level 0 and 150 gives level 1. INT64_MAX minutes is about 1.5e17 hours, still far
    // below the FLT_MAX that ends level 3.
    const Case cases[] = {{-1, -1}, {0, 0}, {149, 0}, {150, 1}, {599, 1}, {600, 2}, {1799, 2}, {1800, 3}, {INT64_MAX, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(LevelOf(table.GetLevelByValue(c.minutes)), c.level);
    }
}

TEST_F(ConfigTableLookup, WealthLevelByValueComparesIn64Bits) {
    const auto& table = _manager.Get<WealthLevelTable>();
    struct Case { int64_t value; int level; };
    // The low 32 bits of 1 << 40 are zero, so a lookup that narrowed the value to 32 bits would
    // see 0 and answer level 0 instead of none.
    const Case cases[] = {{-1, -1}, {0, 0}, {999, 0}, {1000, 1}, {2147483646, 1}, {2147483647, -1}, {int64_t{1} << 40, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LevelOf(table.GetLevelByValue(c.value)), c.level);
    }
}

TEST_F(ConfigTableLookup, PetTipIsEmptyForAMissingPetOrTip) {
    using TipsType = PetTipsConfig::TipsType;
    const auto& table = _manager.Get<PetConfigTable>();
    struct Case { int32_t pet; TipsType type; const char* tip; };
    // Pet 1 has four tips, so Hungry, the fourth, is the last one found. A type past them, None,
    // and a pet without an entry give an empty string, not an exception.
    const Case cases[] = {
        {1, TipsType::Obtain, "obtain"}, {1, TipsType::Hungry, "hungry"}, {1, TipsType::UnreadMsg1Day, ""},
        {1, TipsType::None, ""},         {2, TipsType::Obtain, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pet) + "/" + std::to_string(static_cast<int>(c.type)));
        EXPECT_EQ(table.GetTip(c.pet, c.type), c.tip);
    }
}

TEST_F(ConfigTableLookup, PrivilegesAreTheBitsOfTheSet) {
    using Index = NobleLevel::PrivilegeIndex;
    const auto& table = _manager.Get<NobleLevelTable>();
    // Both rows are dereferenced unchecked, so levels 1 and 2 must stay in the fixture's XML. The
    // value -2147483647 is 0x80000001 in two's complement, and 4096 is 1 << 12.
    const NobleLevel& first = *table.GetNobleLevelByLevel(1);   // bits 0 and 31
    const NobleLevel& second = *table.GetNobleLevelByLevel(2);  // bit 12
    EXPECT_TRUE(first.HasPrivilege(Index::Stealth));
    EXPECT_FALSE(first.HasPrivilege(Index::Nameplate));
    EXPECT_TRUE(first.HasPrivilege(static_cast<Index>(31)));
    EXPECT_TRUE(second.HasPrivilege(Index::FarmInfoSkin));
    EXPECT_FALSE(second.HasPrivilege(Index::MsgUserInfoSkin));
    // Shifting a 32-bit value by these counts is undefined in C++. Many processors keep only the
    // low five bits of the count, turning -1 into 31 and 32 or 64 into 0, and level 1 has both of
    // those bits set, so a missing range check would tend to show here.
    for (const int outside : {-1, 32, 64}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(first.HasPrivilege(static_cast<Index>(outside)));
    }
}

// The shipped copy reads, and each level table covers its range without gaps from its first level up.
TEST(ConfigTableShippedCopy, ReadsWithContiguousLevels) {
    const auto asset = TesselEngine::Resources::Load(ConfigTableManager::BuiltInResourcePath);
    ASSERT_NE(asset, nullptr);
    ConfigTableManager manager;
    manager.ParseConfigTables(asset->Text());
    EXPECT_GT(manager.LocalToken(), 0);

    const auto& noble = manager.Get<NobleLevelTable>().NobleLevels();
    const auto& online = manager.Get<OnlineLevelTable>().OnlineLevels();
    const auto& wealth = manager.Get<WealthLevelTable>().WealthLevels();
    // These stop the test on an empty table, since back() on an empty vector is undefined.
    ASSERT_FALSE(noble.empty());
    ASSERT_FALSE(online.empty());
    ASSERT_FALSE(wealth.empty());
    // EndInclude() is an excluded bound, so equality with the next start means neither gap nor
    // overlap, as with 10 to 100 followed by 100 to 500. The index printed on failure is that of
    // the upper row.
    for (size_t i = 1; i < noble.size(); ++i) EXPECT_EQ(noble[i - 1].EndInclude(), noble[i].StartInclude()) << i;
    // These bounds are floats compared exactly, which holds as long as both rows write the shared
    // bound as the same number.
    for (size_t i = 1; i < online.size(); ++i) EXPECT_EQ(online[i - 1].EndInclude(), online[i].StartInclude()) << i;
    for (size_t i = 1; i < wealth.size(); ++i) EXPECT_EQ(wealth[i - 1].EndInclude(), wealth[i].StartInclude()) << i;
    EXPECT_EQ(noble.back().EndInclude(), INT32_MAX);
    EXPECT_EQ(wealth.back().EndInclude(), INT32_MAX);

    const auto& pets = manager.Get<PetConfigTable>();
    ASSERT_FALSE(pets.PetConfigs().empty());
    for (const auto& [type, config] : pets.PetConfigs()) {
        SCOPED_TRACE(type);
        EXPECT_EQ(config.Tips().size(), 8u);
        EXPECT_FALSE(pets.GetTip(type, PetTipsConfig::TipsType::Hungry).empty());
    }
}
