// The avatar's XML configs: the shipped files read into every table, and every broken file or
// row logged with its text while the rows read before it stay and the manager's start goes on.
#include "character/avatar/CharacterXmlConfigManager.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using Modules::Character::CharacterAnimConfig;
using Modules::Character::CharacterCameraStandConfig;
using Modules::Character::CharacterRepelConfig;
using Modules::Character::CharacterShoeTypeConfig;
using Modules::Character::CharacterXmlConfigManager;

// Feeds XML text to ReadConfigs and reads the resulting tables back through the TryGet lookups and
// PartId. The avatar sections share one document and the repel rows have their own, so a test
// passes two strings, either the shipped files or inline XML with one thing wrong. Failures do not
// come back from ReadConfigs; they show as log messages and as lookups that return false. A
// LogCapture therefore has to exist before ReadConfigs runs wherever a test looks at messages.
std::string Shipped(const char* name) {
    std::ifstream file(std::string(QUEN_ASSETS_DIR) + "/Bundles/Character/Avatar/Common/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Matches the beginning of a message only: rfind with position 0 can succeed nowhere but at index
// 0. A case can so give "CharacterAnimConfig load error: " and leave out whatever the parser adds
// behind it.
bool Logged(const QuenTest::LogCapture& log, const std::string& start) {
    for (const auto& line : log.Messages()) {
        if (line.rfind(start, 0) == 0) return true;
    }
    return false;
}

// A well-formed repel document with the single key 7, handed in where the other document is under
// test, so that the repel side adds no failure of its own.
constexpr const char* Repel = R"(<repel_configs><repel><r outfit_id="7" repel_id="12,13"/></repel></repel_configs>)";

// The expected values are rows of the shipped files, so editing those rows in the assets means
// editing them here too.
TEST(CharacterXmlConfigManager, ReadsTheShippedFiles) {
    TesselEngine::Engine engine;
    CharacterXmlConfigManager configs;
    QuenTest::LogCapture log;
    configs.ReadConfigs(Shipped("configs.xml"), Shipped("repel_configs.xml"));
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one message, so it never reads an empty list.
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front();

    CharacterAnimConfig anim;
    ASSERT_TRUE(configs.TryGetAnimConfig(1091, anim));
    EXPECT_EQ(anim.AnimAppear, "dress");
    EXPECT_EQ(anim.AnimKeep, "dress_keep");
    // The counts are held as text, hence the comparison with "2" and not with a number.
    EXPECT_EQ(anim.AnimAppearCount, "2");
    EXPECT_EQ(anim.Mod, "face");
    CharacterCameraStandConfig stand;
    // The first argument is the id of the g row and the second the type of the s row inside it.
    ASSERT_TRUE(configs.TryGetCameraStandConfig(2, 3, stand));
    EXPECT_FLOAT_EQ(stand.Pos.z, -3.8f);
    EXPECT_EQ(stand.FieldOfView, 32);
    // The stand was found under type 3, yet its own Type field stays 0. Code that needs the type
    // has to keep the one it asked with.
    EXPECT_EQ(stand.Type, 0) << "the key holds the type";
    EXPECT_FALSE(configs.TryGetCameraStandConfig(3, 3, stand)) << "a gender the table lacks";
    CharacterShoeTypeConfig shoes;
    // Negative ids are valid keys: -1 is a row of the shoe table like 1132 below.
    ASSERT_TRUE(configs.TryGetAnimStateConfig(-1, shoes));
    EXPECT_FLOAT_EQ(shoes.Altitude, 0.02f);
    ASSERT_TRUE(configs.TryGetAnimStateConfig(1132, shoes));
    EXPECT_EQ(shoes.LookShoes, "look_boots");
    // Comparing vectors also fixes the order of the ids, not just which ones are present.
    EXPECT_EQ(configs.PartId(), (std::vector<int32_t>{1092, 2092}));
    CharacterRepelConfig repel;
    ASSERT_TRUE(configs.TryGetRepelConfig(1161, repel));
    EXPECT_EQ(repel.RepelIdList, (std::vector<int32_t>{1021, 1131}));
}

// Both g rows have id 1. The second replaces the first as a whole and is not merged into it, so
// type 1 disappears although the second row never mentions it. Inside the second row type 2 stands
// twice, and the one with fov 41 wins over the one with fov 40. No duplicate is refused here,
// unlike in the repel table, where the first row of a key stays.
TEST(CharacterXmlConfigManager, LaterCameraRowOfAGenderReplacesItsTable) {
    TesselEngine::Engine engine;
    CharacterXmlConfigManager configs;
    // The surviving stand has an empty min and a max of 0,0,1 and is still accepted, so an empty
    // vector text alone does not refuse a stand.
    configs.ReadConfigs(R"(<configs><animator/><shoe-type/><special_part/><camera-pos>
        <g id="1"><s type="1" pos="1,2,3" min="" max="0,0,1" fov="30"/><s type="2" pos="" min="" max="0,0,1" fov="31"/></g>
        <g id="1"><s type="2" pos="4,5" min="" max="0,0,1" fov="40"/><s type="2" pos="7,8,9" min="" max="0,0,1" fov="41"/></g>
        </camera-pos></configs>)",
                        Repel);
    CharacterCameraStandConfig stand;
    EXPECT_FALSE(configs.TryGetCameraStandConfig(1, 1, stand)) << "only the later row's types remain";
    ASSERT_TRUE(configs.TryGetCameraStandConfig(1, 2, stand));
    EXPECT_EQ(stand.FieldOfView, 41) << "within a row a later type wins";
    EXPECT_FLOAT_EQ(stand.Pos.x, 7);
}

// The camera's height limits divide by a stand's depth range, so a stand without one is refused.
TEST(CharacterXmlConfigManager, StandWithAnEmptyDepthRangeIsRefusedAndLogged) {
    TesselEngine::Engine engine;
    QuenTest::LogCapture log;
    CharacterXmlConfigManager configs;
    // Depth is the third number. Stand 0 runs from -1 to -1, a range of 0, and is refused although
    // its heights differ (1.5 and 1.7). Stand 1 runs from -2.4 to -1.2, a range of 1.2, and is
    // kept.
    configs.ReadConfigs(R"(<configs><animator/><shoe-type/><special_part/><camera-pos>
        <g id="1"><s type="0" pos="0,1.6,-1" min="0,1.5,-1" max="0,1.7,-1" fov="24"/><s type="1" pos="0,1.5,-1.6" min="0,1.2,-2.4" max="0,1.8,-1.2" fov="28"/></g>
        </camera-pos></configs>)",
                        Repel);
    CharacterCameraStandConfig stand;
    EXPECT_FALSE(configs.TryGetCameraStandConfig(1, 0, stand));
    EXPECT_TRUE(configs.TryGetCameraStandConfig(1, 1, stand)) << "the other stands of the row stay";
    // The message gives the stand's type first and the id of its g row second.
    EXPECT_TRUE(Logged(log, "CharacterCameraStandConfig refused: stand 0 of character 1 has an empty depth range"));
}

// Each broken input: the text it logs, and what was read all the same.
TEST(CharacterXmlConfigManager, BrokenFilesAreLoggedAndKeepWhatWasRead) {
    struct Case {
        const char* name;
        std::string configs;
        std::string repel;
        // Beginnings of messages that must all turn up. Their order is not checked, and further
        // messages do not fail the case.
        std::vector<std::string> logged;
        // Runs after the log checks, on the manager that has just read the case's two documents.
        std::function<void(const CharacterXmlConfigManager&)> check;
    };
    // The three sections besides the animator one, present but empty, so that a case that adds
    // them breaks only the part it is named after.
    const std::string sections = "<camera-pos/><shoe-type/><special_part/>";
    // With unreadable input each of the five tables logs two messages, the load error and then the
    // missing root, which makes ten. Four of those pairs come from the same configs text, because
    // each of its tables reports for itself.
    const Case cases[] = {
        {"not XML", "<configs><animator>", "nothing",
         {"CharacterAnimConfig load error: ", "CharacterAnimConfig without root node: <configs></configs>",
          "CharacterCameraStandConfig load error: ", "CharacterCameraStandConfig without root node: <configs></configs>",
          "CharacterAnimStateConfig load error: ", "CharacterAnimStateConfig without root node: <configs></configs>",
          "CharacterSpecialPartConfig load error: ", "CharacterSpecialPartConfig without root node: <configs></configs>",
          "CharacterRepelConfig load error: ", "CharacterRepelConfig without root node: <repel_configs></repel_configs>"},
         [](const auto& c) { EXPECT_TRUE(c.PartId().empty()); }},
        {"no animator section", "<configs>" + sections + "</configs>", Repel, {"CharacterAnimConfig without root node: character"},
         [](const auto& c) {
             CharacterRepelConfig repel;
             // Key 7 comes from the shared Repel document, which shows that a missing animator
             // section does not keep the repel table from being filled.
             EXPECT_TRUE(c.TryGetRepelConfig(7, repel)) << "the other files still read";
         }},
        {"missing attribute", R"(<configs><animator><a outfit_id="1" mod="m" appear="a" keep="k" appear_count="1" keep_count="1"/>
             <a outfit_id="2" mod="m" appear="a" keep="k" appear_count="1"/></animator>)" + sections + "</configs>",
         Repel, {"Without keep_count attribute"},
         [](const auto& c) {
             CharacterAnimConfig anim;
             EXPECT_TRUE(c.TryGetAnimConfig(1, anim)) << "the row before stays";
             EXPECT_FALSE(c.TryGetAnimConfig(2, anim));
         }},
        {"bad number", R"(<configs><animator/><camera-pos/><special_part/><shoe-type>
             <s outfit_id="-1" state="0" altitude="0.02" animation=""/><s outfit_id="9" state="x" altitude="1" animation="a"/>
             </shoe-type></configs>)", Repel, {"Attribute state is not an integer"},
         [](const auto& c) {
             CharacterShoeTypeConfig shoes;
             EXPECT_TRUE(c.TryGetAnimStateConfig(-1, shoes));
             // The state "x" of this row is no integer, so the row is left out entirely and not
             // stored with a default.
             EXPECT_FALSE(c.TryGetAnimStateConfig(9, shoes));
         }},
        {"empty number", R"(<configs><animator/><camera-pos/><shoe-type/><special_part><p outfit_id="3"/><p outfit_id=""/></special_part></configs>)",
         Repel, {"Attribute outfit_id is not an integer"},
         [](const auto& c) { EXPECT_EQ(c.PartId(), (std::vector<int32_t>{3})); }},
        {"duplicate key", "<configs><animator/>" + sections + "</configs>",
         R"(<repel_configs><repel><r outfit_id="7" repel_id="1"/><r outfit_id="7" repel_id="2"/></repel></repel_configs>)",
         {"CharacterRepelConfig: an item with the same key has already been added. Key: 7"},
         [](const auto& c) {
             CharacterRepelConfig repel;
             ASSERT_TRUE(c.TryGetRepelConfig(7, repel));
             // The first row of a key wins: the list is {1}, and the 2 of the repeated row is only
             // reported.
             EXPECT_EQ(repel.RepelIdList, (std::vector<int32_t>{1}));
         }},
        {"empty repel list", "<configs><animator/>" + sections + "</configs>",
         R"(<repel_configs><repel><r outfit_id="7" repel_id=""/></repel></repel_configs>)", {"Attribute repel_id is not a list of integers"},
         [](const auto& c) {
             CharacterRepelConfig repel;
             // An empty list is a broken row, not an outfit that repels nothing, so the lookup
             // fails and does not return an empty list.
             EXPECT_FALSE(c.TryGetRepelConfig(7, repel));
         }},
        {"no repel section", "<configs><animator/>" + sections + "</configs>", "<repel_configs/>",
         {"CharacterRepelConfig without root node: <repel></repel>"}, [](const auto&) {}},
        {"no camera-pos section", "<configs><animator/><shoe-type/><special_part/></configs>", Repel,
         {"CharacterCameraStandConfig without root node: character"},
         [](const auto& c) {
             CharacterCameraStandConfig stand;
             // Asking a table that was never filled is allowed and simply finds nothing.
             EXPECT_FALSE(c.TryGetCameraStandConfig(1, 3, stand));
         }},
        {"no special_part section", "<configs><animator/><camera-pos/><shoe-type/></configs>", Repel,
         {"CharacterSpecialPartConfig without root node: <special_part></special_part>"}, [](const auto& c) { EXPECT_TRUE(c.PartId().empty()); }},
        {"no shoe-type section", "<configs><animator/><camera-pos/><special_part/></configs>", Repel,
         {"CharacterAnimStateConfig without root node: <shoe-type></shoe-type>"}, [](const auto&) {}},
    };
    // Engine, manager and log are built anew for each case, so neither rows nor messages of one
    // case can satisfy the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TesselEngine::Engine engine;
        CharacterXmlConfigManager configs;
        QuenTest::LogCapture log;
        // An exception here ends the whole test, and the cases behind this one do not run.
        ASSERT_NO_THROW(configs.ReadConfigs(c.configs, c.repel));
        for (const auto& text : c.logged) EXPECT_TRUE(Logged(log, text)) << text;
        c.check(configs);
    }
}

} // namespace
