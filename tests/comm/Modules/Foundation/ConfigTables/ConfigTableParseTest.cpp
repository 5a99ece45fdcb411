// Reading table files into the four configuration tables: rows, defaults, required attributes,
// the root check, and a failed read leaving the tables in use untouched.
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/NobleLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/OnlineLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "comm/Modules/Foundation/ConfigTables/WealthLevelTable.h"
#include "framework/Core/Exceptions.h"
#include "support/LogCapture.h"
#include "tests/comm/support/ConfigTableTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

using namespace Modules::Foundation;
using namespace Modules::Foundation::ConfigTables;
using Model::PetTipsConfig;
using QuenFramework::FormatException;
using QuenFramework::XmlSyntaxException;
using QuenTest::MessageOf;
using QuenTest::TablesFile;

namespace {

using TipsType = PetTipsConfig::TipsType;

} // namespace

TEST(ConfigTableManager, RegistersTheFourTablesInOrder) {
    // The capture has to exist before the manager, because the tables are registered, and logged,
    // while the manager is constructed. The whole message list is compared, so an extra log line
    // or another order fails too.
    QuenTest::LogCapture log;
    ConfigTableManager manager;
    const std::vector<std::string> expected = {
        "ConfigTableManager.Register: NobleLevelTable", "ConfigTableManager.Register: PetConfigTable",
        "ConfigTableManager.Register: WealthLevelTable", "ConfigTableManager.Register: OnlineLevelTable"};
    EXPECT_EQ(log.Messages(), expected);
    EXPECT_EQ(manager.Get<NobleLevelTable>().GetNodeName(), "noble-levels");
    EXPECT_EQ(manager.Get<OnlineLevelTable>().GetNodeName(), "grade-levels-new-new");
    EXPECT_EQ(manager.Get<WealthLevelTable>().GetNodeName(), "wealth-levels");
    EXPECT_EQ(manager.Get<PetConfigTable>().GetNodeName(), "pet-page-profile-tips");
    EXPECT_EQ(manager.ServerToken(), 0);
    EXPECT_FALSE(manager.ServerMd5().has_value());
}

TEST(ConfigTableManager, GetOfATableNeverRegisteredIsKeyNotFound) {
    // A complete table type that the manager's constructor does not register, so Get has a valid
    // type to look for and no entry to find.
    class OtherTable final : public BaseConfigTable {
    public:
        [[nodiscard]] std::string GetNodeName() const override { return "other"; }
        void OnInitData(const pugi::xml_node&) override {}
        void Clear() override {}
    };
    ConfigTableManager manager;
    EXPECT_THROW((void)manager.Get<OtherTable>(), QuenFramework::KeyNotFoundException);
}

TEST(ConfigTableManager, ReadsEveryTableSortedByLevel) {
    ConfigTableManager manager;
    QuenTest::LogCapture log;
    // The level rows are out of order, the noble rows use two different tag names, and one table
    // has no reader. The parse must sort the first, accept the second and pass over the third
    // without failing.
    manager.ParseConfigTables(TablesFile(R"(
        <noble-levels>
          <b level="2" title="Baron" startInclude="100" endNotInclude="500" guaranteed="50" privilege="4096"/>
          <a level="1" title="" startInclude="1" endNotInclude="100" guaranteed="0" privilege="3"/>
        </noble-levels>
        <unknown-table><x level="9"/></unknown-table>
        <grade-levels-new-new>
          <l level="1" startInclude="2.5" endNotInclude="10"/>
          <l level="0" startInclude="0" endNotInclude="2.5"/>
        </grade-levels-new-new>
        <wealth-levels>
          <w level="3" startInclude="-5" endNotInclude="2147483647"/>
          <w level="0" startInclude="-2147483648" endNotInclude="-5"/>
        </wealth-levels>
        <pet-page-profile-tips>
          <pet type="4" name="Fox"><tip text="hello"/><!-- not a tip --><tip text=""/>text<tip text="far"/></pet>
        </pet-page-profile-tips>)", "77"));
    EXPECT_EQ(manager.LocalToken(), 77);
    EXPECT_TRUE(log.Contains("NobleLevelTable(noble-levels).OnInitData"));
    EXPECT_TRUE(log.Contains("OnlineLevelTable(grade-levels-new-new).OnInitData"));
    EXPECT_TRUE(log.Contains("WealthLevelTable(wealth-levels).OnInitData"));
    EXPECT_TRUE(log.Contains("PetConfigTable(pet-page-profile-tips).OnInitData"));

    const auto& noble = manager.Get<NobleLevelTable>().NobleLevels();
    ASSERT_EQ(noble.size(), 2u);
    // Level 1 comes second in the file and first here, so the rows have been sorted by level.
    EXPECT_EQ(noble[0].Level(), 1);
    EXPECT_EQ(noble[0].Title(), "");
    EXPECT_EQ(noble[0].StartInclude(), 1);
    EXPECT_EQ(noble[0].EndInclude(), 100);
    EXPECT_EQ(noble[0].Privilege(), 3);
    EXPECT_EQ(noble[1].Level(), 2);
    EXPECT_EQ(noble[1].Title(), "Baron");
    EXPECT_EQ(noble[1].Guaranteed(), 50);
    EXPECT_EQ(noble[1].Privilege(), 4096);

    const auto& online = manager.Get<OnlineLevelTable>().OnlineLevels();
    ASSERT_EQ(online.size(), 2u);
    EXPECT_EQ(online[0].Level(), 0);
    EXPECT_FLOAT_EQ(online[0].EndInclude(), 2.5f);
    EXPECT_FLOAT_EQ(online[1].StartInclude(), 2.5f);

    const auto& wealth = manager.Get<WealthLevelTable>().WealthLevels();
    ASSERT_EQ(wealth.size(), 2u);
    // The lowest 32-bit value reads as it stands; the minus sign must be taken in before the range
    // check, as 2147483648 without it would overflow.
    EXPECT_EQ(wealth[0].StartInclude(), INT32_MIN);
    EXPECT_EQ(wealth[1].Level(), 3);
    EXPECT_EQ(wealth[1].EndInclude(), INT32_MAX);

    const auto& pets = manager.Get<PetConfigTable>().PetConfigs();
    ASSERT_EQ(pets.size(), 1u);
    const PetTipsConfig& fox = pets.at(4);
    EXPECT_EQ(fox.Name(), "Fox");
    // Tip elements count from 0 in document order; comments and text do not count.
    const std::map<TipsType, std::string> tips = {{TipsType::Obtain, "hello"}, {TipsType::FosterCare, ""}, {TipsType::Travelling, "far"}};
    // The empty tip keeps its place: it is stored under FosterCare as an empty string. Were it
    // skipped, "far" would move from Travelling to FosterCare.
    EXPECT_EQ(fox.Tips(), tips);
}

TEST(ConfigTableManager, EmptyValuesTakeTheirDefaults) {
    ConfigTableManager manager;
    // The attributes are present but empty here. Leaving one out altogether is an error, as
    // AMissingAttributeFailsNamingIt shows, so empty and absent must be told apart.
    manager.ParseConfigTables(TablesFile(R"(
        <noble-levels><n level="1" title="" startInclude="0" endNotInclude="" guaranteed="" privilege="0"/></noble-levels>
        <grade-levels-new-new><l level="1" startInclude="0" endNotInclude=""/></grade-levels-new-new>
        <wealth-levels><w level="1" startInclude="0" endNotInclude=""/></wealth-levels>
        <pet-page-profile-tips><p type="1" name=""><tip text=""/></p></pet-page-profile-tips>)"));
    const auto& noble = manager.Get<NobleLevelTable>().NobleLevels().at(0);
    EXPECT_EQ(noble.EndInclude(), 2147483647);
    EXPECT_EQ(noble.Guaranteed(), 0);
    EXPECT_EQ(noble.Title(), "");
    EXPECT_EQ(manager.Get<OnlineLevelTable>().OnlineLevels().at(0).EndInclude(), FLT_MAX);
    // Read as a 32-bit value: the 32-bit maximum, not the 64-bit one.
    EXPECT_EQ(manager.Get<WealthLevelTable>().WealthLevels().at(0).EndInclude(), 2147483647);
    // GetTip answers an empty string for a missing tip as well, so this cannot prove that the tip
    // was stored. The at(1) on the next line throws if the pet entry itself is missing.
    EXPECT_EQ(manager.Get<PetConfigTable>().GetTip(1, TipsType::Obtain), "");
    EXPECT_EQ(manager.Get<PetConfigTable>().PetConfigs().at(1).Name(), "");
}

TEST(ConfigTableManager, AMissingAttributeFailsNamingIt) {
    struct Case { const char* table; const char* entryTag; std::vector<std::string> attributes; };
    // Attributes are kept as whole name="value" pieces, so the loop can leave one out and still
    // take its name for the expected message. An attribute that becomes required in a table
    // belongs in its list here.
    const Case cases[] = {
        {"noble-levels", "n", {"level=\"1\"", "title=\"t\"", "startInclude=\"0\"", "endNotInclude=\"9\"", "guaranteed=\"0\"", "privilege=\"1\""}},
        {"grade-levels-new-new", "l", {"level=\"1\"", "startInclude=\"0\"", "endNotInclude=\"9\""}},
        {"wealth-levels", "w", {"level=\"1\"", "startInclude=\"0\"", "endNotInclude=\"9\""}},
        {"pet-page-profile-tips", "p", {"type=\"1\"", "name=\"Cat\""}},
    };
    for (const auto& c : cases) {
        // Exactly one attribute is missing in each pass, so the message does not depend on the
        // order in which the reader asks for them. For wealth-levels with dropped = 1 the entry is
        // <w level="1" endNotInclude="9"/> and the message must name startInclude.
        for (size_t dropped = 0; dropped < c.attributes.size(); ++dropped) {
            std::string entry = std::string("<") + c.entryTag;
            for (size_t i = 0; i < c.attributes.size(); ++i) {
                if (i != dropped) entry += " " + c.attributes[i];
            }
            entry += "/>";
            // The name is the part before the equals sign: level="1" gives level.
            const std::string name = c.attributes[dropped].substr(0, c.attributes[dropped].find('='));
            SCOPED_TRACE(std::string(c.table) + " without " + name);
            // A new manager for each pass keeps one failed parse from affecting the next.
            ConfigTableManager manager;
            const std::string file = TablesFile(std::string("<") + c.table + ">" + entry + "</" + c.table + ">");
            EXPECT_EQ(MessageOf<XmlSyntaxException>([&] { manager.ParseConfigTables(file); }), "Without " + name + " attribute");
        }
    }
    ConfigTableManager manager;
    EXPECT_EQ(MessageOf<XmlSyntaxException>([&] {
                  // A tip without a text attribute is an error, while text="" is a valid empty
                  // tip.
                  manager.ParseConfigTables(TablesFile(R"(<pet-page-profile-tips><p type="1" name="a"><tip/></p></pet-page-profile-tips>)"));
              }),
              "Without text attribute");
    // The root has its own required attribute: without a token the file is refused even though it
    // holds no tables.
    EXPECT_EQ(MessageOf<XmlSyntaxException>([&] { manager.ParseConfigTables("<tables/>"); }), "Without token attribute");
}

TEST(ConfigTableManager, NumbersThatDoNotReadFailTheParse) {
    struct Case { const char* name; const char* body; };
    // Only some attributes have a default for an empty value. An empty endNotInclude or guaranteed
    // is accepted, while an empty level, startInclude, privilege or token is a format error. Hours
    // take a point as decimal sign, so "1,5" must fail and not be read as 1 or 15.
    const Case cases[] = {
        {"empty level", R"(<wealth-levels><w level="" startInclude="0" endNotInclude="1"/></wealth-levels>)"},
        {"empty startInclude", R"(<noble-levels><n level="1" title="" startInclude="" endNotInclude="" guaranteed="" privilege="1"/></noble-levels>)"},
        {"empty privilege", R"(<noble-levels><n level="1" title="" startInclude="0" endNotInclude="" guaranteed="" privilege=""/></noble-levels>)"},
        {"fraction as integer", R"(<wealth-levels><w level="1.5" startInclude="0" endNotInclude="1"/></wealth-levels>)"},
        {"word as integer", R"(<pet-page-profile-tips><p type="cat" name=""/></pet-page-profile-tips>)"},
        {"empty hours", R"(<grade-levels-new-new><l level="1" startInclude="" endNotInclude="2"/></grade-levels-new-new>)"},
        {"comma as decimal point", R"(<grade-levels-new-new><l level="1" startInclude="1,5" endNotInclude="2"/></grade-levels-new-new>)"},
        {"empty token", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigTableManager manager;
        // The token sits on the root element, which TablesFile writes, so this case brings its own
        // root. It is picked by its name: if the name changes in the table above, it must change
        // here too, or the empty body goes through TablesFile instead.
        const std::string file = std::string(c.name) == "empty token" ? "<tables token=\"\"/>" : TablesFile(c.body);
        EXPECT_THROW(manager.ParseConfigTables(file), FormatException);
    }
    ConfigTableManager manager;
    // 2147483648 is one more than a 32-bit integer can hold. It is a well-formed number, so the
    // error is an overflow and not a format error.
    EXPECT_THROW(manager.ParseConfigTables(TablesFile(R"(<wealth-levels><w level="1" startInclude="2147483648" endNotInclude="1"/></wealth-levels>)")),
                 QuenFramework::OverflowException);
}

TEST(ConfigTableManager, WithoutTheTablesRootTheParseIsASyntaxError) {
    struct Case { const char* name; const char* text; bool logged; };
    // The first two texts are well-formed XML with the wrong root, and nothing is logged for them.
    // The last two cannot be read as XML documents, which is logged first. The caller gets the
    // same exception in all four cases, so only the log tells the two kinds apart.
    const Case cases[] = {
        {"other root", R"(<conifgs token="1"><noble-levels/></conifgs>)", false},
        {"tables nested below the root", R"(<root><tables token="1"/></root>)", false},
        {"malformed", R"(<tables token="1"><noble-levels></tables>)", true},
        {"empty text", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuenTest::LogCapture log;
        ConfigTableManager manager;
        EXPECT_EQ(MessageOf<XmlSyntaxException>([&] { manager.ParseConfigTables(c.text); }), "Without root node: <tables></tables>");
        bool loggedError = false;
        for (const auto& line : log.Lines()) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test. It passes over other lines, such as those logged when the tables are
            // registered.
            if (line.message.rfind("ConfigTableManager load error: ", 0) != 0) continue;
            loggedError = true;
            EXPECT_EQ(line.level, QuenFramework::Log::LogLevel::Error);
            EXPECT_NE(line.message.find(", stack: "), std::string::npos);
        }
        // Checked in both directions: a load error logged for a merely wrong root fails the case
        // as well.
        EXPECT_EQ(loggedError, c.logged);
    }
}

// A file that fails half-way leaves every table and the token as the last good file left them.
TEST(ConfigTableManager, AFailedParseLeavesTheTablesInUse) {
    ConfigTableManager manager;
    // The state that must survive the next parse: token 5, one noble row titled "good" and one
    // wealth row of level 1.
    manager.ParseConfigTables(TablesFile(R"(
        <noble-levels><n level="1" title="good" startInclude="0" endNotInclude="" guaranteed="" privilege="1"/></noble-levels>
        <wealth-levels><w level="1" startInclude="0" endNotInclude=""/></wealth-levels>)", "5"));

    // The noble table and the first wealth row read without error; only the last row lacks
    // endNotInclude. By then a parse that filled the tables in place would already have put in
    // "new" and level 2, so rows have to be read completely before any table in use changes.
    EXPECT_THROW(manager.ParseConfigTables(TablesFile(R"(
        <noble-levels><n level="7" title="new" startInclude="0" endNotInclude="" guaranteed="" privilege="1"/></noble-levels>
        <wealth-levels><w level="2" startInclude="0" endNotInclude=""/><w level="3" startInclude="0"/></wealth-levels>)", "6")),
                 XmlSyntaxException);
    // The token must go with the rows. Were it 6 while the old rows stayed, the manager would pass
    // for holding a newer copy than it does.
    EXPECT_EQ(manager.LocalToken(), 5);
    // ASSERT rather than EXPECT, because the next line indexes row 0.
    ASSERT_EQ(manager.Get<NobleLevelTable>().NobleLevels().size(), 1u);
    EXPECT_EQ(manager.Get<NobleLevelTable>().NobleLevels()[0].Title(), "good");
    ASSERT_EQ(manager.Get<WealthLevelTable>().WealthLevels().size(), 1u);
    EXPECT_EQ(manager.Get<WealthLevelTable>().WealthLevels()[0].Level(), 1);
}

TEST(ConfigTableManager, ATableAbsentFromTheFileKeepsItsRowsAndAPresentOneIsReplaced) {
    ConfigTableManager manager;
    // The reference is taken before either parse, so a parse must put new rows into the same table
    // object. Replacing the object would leave holders like this one with a dangling reference.
    const NobleLevelTable& noble = manager.Get<NobleLevelTable>();  // held across reads, as the scenes hold it
    manager.ParseConfigTables(TablesFile(R"(
        <noble-levels><n level="1" title="first" startInclude="0" endNotInclude="" guaranteed="" privilege="1"/></noble-levels>
        <pet-page-profile-tips><p type="1" name="Cat"><t text="kept"/></p></pet-page-profile-tips>)", "1"));
    manager.ParseConfigTables(TablesFile(R"(
        <noble-levels><n level="2" title="second" startInclude="0" endNotInclude="" guaranteed="" privilege="1"/></noble-levels>)", "2"));
    // One row, not two: the second file's rows replace those of the first and are not added to
    // them.
    ASSERT_EQ(noble.NobleLevels().size(), 1u);
    EXPECT_EQ(noble.NobleLevels()[0].Title(), "second");
    EXPECT_EQ(manager.Get<PetConfigTable>().GetTip(1, TipsType::Obtain), "kept");
    // The token follows the last file read, even though the pet rows still come from the file with
    // token 1.
    EXPECT_EQ(manager.LocalToken(), 2);
}

TEST(ConfigTableManager, ALaterPetEntryOfTheSameTypeReplacesTheEarlier) {
    ConfigTableManager manager;
    // Both entries have type 1, which is the key of the pet map, and the first has one tip more
    // than the second.
    manager.ParseConfigTables(TablesFile(R"(<pet-page-profile-tips>
        <p type="1" name="Cat"><t text="a"/><t text="b"/></p>
        <p type="1" name="Kitten"><t text="c"/></p>
        </pet-page-profile-tips>)"));
    const auto& pets = manager.Get<PetConfigTable>().PetConfigs();
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets.at(1).Name(), "Kitten");
    EXPECT_EQ(manager.Get<PetConfigTable>().GetTip(1, TipsType::Obtain), "c");
    // The later entry replaces the earlier one whole. Had the tips been merged, "b" would still be
    // found here under index 1.
    EXPECT_EQ(manager.Get<PetConfigTable>().GetTip(1, TipsType::FosterCare), "");
}
