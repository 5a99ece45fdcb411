// The pet configuration files: what the readers take from each section, the level fallback to a
// section's last entry, which file decides a type's kind, and the errors of bad files and of
// lookups for types the files lack.
#include "farm/Modules/Farm/Pet/PetConfigManager.h"

#include "framework/Core/Exceptions.h"
#include "tests/engine/support/VectorExpect.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using ::Modules::Farm::Pet::PetConfigManager;
using ::Modules::Farm::Pet::State;
using TesselEngine::Testing::ExpectNear;

namespace {

// Reads a whole shipped asset into a string. A file that can't be opened gives an empty string
// rather than an error here, so a wrong path shows up only in what the caller does with the text.
std::string Shipped(const char* path) {
    std::ifstream in(std::string(QUEN_ASSETS_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The irregular parts are deliberate, and the expectations below depend on them: level "02" with a
// leading zero, a tip with empty text, an XML comment between two traveling entries but after the
// last food entry, a gap between svga levels 1 and 4, a two-part rotation, a non-numeric position
// part, and one show-position entry without camera attributes beside one whose cameraPos is empty.
constexpr const char* Dog = R"(<conifgs>
  <pet type="1" name="Dog">
    <tips><tip key="hungry" text="Hungry!"/><tip key="moeA" text=""/></tips>
    <prefabs><p level="1" src="dog_01"/><p level="02" src="dog_02"/><p level="3" src="dog_03"/></prefabs>
    <traveling><p level="1" src="t1.png"/><!-- last level below --><p level="2" src="t2.png"/></traveling>
    <food><p level="1" src="f1.png"/><!-- a comment after the last entry --></food>
    <svgas><s level="1" default="d1.svga" hungry="h1.svga"/><s level="4" default="d4.svga" hungry="h4.svga"/></svgas>
    <patrol originPos="1,0,-3" rotation="0,180,0" isLookAt="1"><p position="3,0,-3" rotation="0,90"/><p position="bad,0,2" rotation=""/></patrol>
    <show-position>
      <s level="1" position="0,-0.5,0"/>
      <s level="2" position="0,0,0" cameraPos="" cameraRot="1,2,3"/>
    </show-position>
  </pet>
</conifgs>)";

TEST(PetConfig, ReadsEverySectionWithTheLevelFallback) {
    PetConfigManager config;
    // The flag true reads the text as the 3D file, which is why type 1 is not an SVGA pet below
    // although the fixture has an svgas section.
    config.ParseXmlConfigAsset(Dog, true);
    ASSERT_TRUE(config.HasType(1));
    EXPECT_EQ(config.Configs().at(1).Name, "Dog");
    EXPECT_FALSE(config.IsSvgaPet(1));

    struct Case {
        const char* name;
        std::string got;
        std::string expected;
    };
    // All lookups run while this array is built, so one that throws ends the test before any case
    // is compared. Levels match as written: level 2 finds no "2" among "1", "02" and "3" and takes
    // the last entry, dog_03, just as level 9 does. An unknown type gives an empty string from
    // GetSvgaRes, whereas the other lookups throw for it.
    const Case cases[] = {
        {"prefab of a listed level", config.GetPrefabRes(1, 1), "dog_01"},
        {"prefab above the last level", config.GetPrefabRes(1, 9), "dog_03"},
        {"\"02\" is not level 2", config.GetPrefabRes(1, 2), "dog_03"},
        {"traveling of level 2", config.GetTravelingRes(1, 2), "t2.png"},
        {"food: the comment after the last entry leaves no last level", config.GetFoodRes(1, 1), "f1.png"},
        {"svga of a fed pet", config.GetSvgaRes(1, 1, State::Energy::Default), "d1.svga"},
        {"svga of a hungry pet above the last level", config.GetSvgaRes(1, 7, State::Energy::Hungry), "h4.svga"},
        {"svga of another energy", config.GetSvgaRes(1, 1, static_cast<State::Energy>(5)), ""},
        {"svga of an unknown type", config.GetSvgaRes(9, 1, State::Energy::Default), ""},
        {"tip", config.GetTips(1, State::Action::Hungry), "Hungry!"},
        {"an empty tip", config.GetTips(1, State::Action::MoeA), ""},
        {"no tip for the action", config.GetTips(1, State::Action::Feed), ""},
        {"an action that is none", config.GetTips(1, static_cast<State::Action>(42)), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_THROW((void)config.GetFoodRes(1, 2), QuenFramework::KeyNotFoundException);  // neither level 2 nor a last level

    const auto& patrol = config.GetPatrolConfig(1);
    ExpectNear(patrol.OriginPosInfo().Postion, {1, 0, -3});
    ExpectNear(patrol.OriginPosInfo().Rotation, {0, 180, 0});
    EXPECT_TRUE(patrol.OriginPosInfo().IsLookAt);
    // The path starts with the origin itself, followed by the two p entries, hence three points
    // from two elements.
    ASSERT_EQ(patrol.PathPosInfos().size(), 3u);
    ExpectNear(patrol.PathPosInfos()[0].Postion, {1, 0, -3});
    EXPECT_TRUE(patrol.PathPosInfos()[0].IsLookAt);
    // "0,90" has no third part, which reads as 0.
    ExpectNear(patrol.PathPosInfos()[1].Rotation, {0, 90, 0});
    // The origin's isLookAt is not inherited: a p entry without the attribute reads false.
    EXPECT_FALSE(patrol.PathPosInfos()[1].IsLookAt);
    // Only the unreadable part becomes 0; "bad,0,2" keeps its 0 and 2.
    ExpectNear(patrol.PathPosInfos()[2].Postion, {0, 0, 2});

    // Level 1 has no camera attributes, so the camera values here are the reader's defaults and
    // only the position comes from the file.
    const auto first = config.GetShowPostion(1, 1);
    ExpectNear(first.CameraPos, {-0.01f, -6.723f, 1.22f});
    ExpectNear(first.CameraRot, {0, 180, 0});
    ExpectNear(first.Position, {0, -0.5f, 0});
    // Level 5 falls back to the last entry, level 2. Its cameraPos is present but empty and reads
    // as zero, not as the default that a missing attribute gets.
    const auto second = config.GetShowPostion(1, 5);
    ExpectNear(second.CameraPos, {0, 0, 0});
    ExpectNear(second.CameraRot, {1, 2, 3});
}

TEST(PetConfig, IsLookAtIsTrueOnlyForOne) {
    // Surrounding spaces are tolerated, but neither a word nor a decimal form of one counts as 1.
    const std::pair<const char*, bool> cases[] = {{"1", true}, {" 1 ", true}, {"true", false}, {"", false}, {"2", false}, {"1.0", false}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // A new manager for each case, so that no result can come from the pet type 1 of the case
        // before.
        PetConfigManager config;
        config.ParseXmlConfigAsset(std::string(R"(<conifgs><pet type="1" name="A"><patrol originPos="" rotation="" isLookAt=")") + text +
                                       R"("/></pet></conifgs>)",
                                   true);
        EXPECT_EQ(config.GetPatrolConfig(1).OriginPosInfo().IsLookAt, expected);
        ExpectNear(config.GetPatrolConfig(1).OriginPosInfo().Postion, {0, 0, 0});
    }
}

// Seed odd-vectors.xml: numbers out of float range or "nan" would walk the pet off to nowhere.
TEST(PetConfig, VectorPartsThatAreNoFiniteNumberReadZero) {
    PetConfigManager config;
    config.ParseXmlConfigAsset(R"(<conifgs><pet type="1" name="A"><patrol originPos="1e40,nan,2" rotation="-1e39,1,x" isLookAt="1"/></pet></conifgs>)", true);
    // 1e40 is beyond the largest float, about 3.4e38, and "nan" parses as a number but is not
    // finite. Both become 0 while the 2 beside them survives.
    ExpectNear(config.GetPatrolConfig(1).OriginPosInfo().Postion, {0, 0, 2});
    ExpectNear(config.GetPatrolConfig(1).OriginPosInfo().Rotation, {0, 1, 0});
}

TEST(PetConfig, TheThreeDFileDecidesTheKindOfATypeInBoth) {
    PetConfigManager config;
    // Type 1 is in both files and type 2 only in the SVGA file. The 3D file is read second and
    // takes over type 1, name included, but leaves type 2 as it was.
    config.ParseXmlConfigAsset(R"(<conifgs><pet type="1" name="Both"/><pet type="2" name="Svga"/></conifgs>)", false);
    config.ParseXmlConfigAsset(R"(<conifgs><pet type="1" name="Both 3D"><prefabs><p level="1" src="m"/></prefabs></pet></conifgs>)", true);
    EXPECT_FALSE(config.IsSvgaPet(1));
    EXPECT_TRUE(config.IsSvgaPet(2));
    EXPECT_EQ(config.Configs().at(1).Name, "Both 3D");
    try {
        (void)config.GetPrefabRes(2, 1);
        ADD_FAILURE() << "an SVGA pet has no model";
    } catch (const QuenFramework::InvalidOperationException& e) {
        // Type 2 is configured, so this error comes from its kind. For a type that is missing
        // altogether, GetPrefabRes reports IsSvgaPet instead, as the next test shows.
        EXPECT_STREQ(e.what(), "GetPrefabRes Please check pet config type=2");
    }
}

TEST(PetConfig, LookupsForAnUnknownTypeNameTheirOperation) {
    PetConfigManager config;
    config.ParseXmlConfigAsset(Dog, true);
    struct Case {
        const char* expected;
        // The lookups are deferred so that each one throws inside the try block of the loop, not
        // while the table is built.
        std::function<void()> lookup;
    };
    // The name in the message is that of the step that fails, not always of the method called:
    // food and traveling both report GetConfigRes, and GetPrefabRes reports IsSvgaPet.
    const Case cases[] = {
        {"IsSvgaPet Please check pet config type=7", [&] { (void)config.IsSvgaPet(7); }},
        {"GetPatrolConfig Please check pet config type=7", [&] { (void)config.GetPatrolConfig(7); }},
        {"GetTips Please check pet config type=7", [&] { (void)config.GetTips(7, State::Action::Stand); }},
        {"GetShowPostion Please check pet config type=7", [&] { (void)config.GetShowPostion(7, 1); }},
        {"GetConfigRes Please check pet config type=7", [&] { (void)config.GetFoodRes(7, 1); }},
        {"GetConfigRes Please check pet config type=7", [&] { (void)config.GetTravelingRes(7, 1); }},
        {"IsSvgaPet Please check pet config type=7", [&] { (void)config.GetPrefabRes(7, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        try {
            c.lookup();
            ADD_FAILURE() << "no error";
        } catch (const QuenFramework::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.expected);
        }
    }
}

TEST(PetConfig, BadFilesStopTheReadingWithTheirError) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;  // nullptr: FormatException
    };
    // Malformed XML, a different root and empty text all end in the same missing-root message.
    const Case cases[] = {
        {"not XML", "<conifgs><pet", "Pet config without root node: <conifgs></conifgs>"},
        {"wrong root", "<configs/>", "Pet config without root node: <conifgs></conifgs>"},
        {"empty", "", "Pet config without root node: <conifgs></conifgs>"},
        {"no type", R"(<conifgs><pet name="A"/></conifgs>)", "Without type attribute"},
        {"no src", R"(<conifgs><pet type="1" name="A"><food><f level="1"/></food></pet></conifgs>)", "Without src attribute"},
        {"type not an integer", R"(<conifgs><pet type="1" name="A"/><pet type="x" name="B"/></conifgs>)", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so the check for type 1 below sees only what this text put
        // in.
        std::map<int32_t, ::Modules::Farm::Pet::PetConfigInfo> table;
        try {
            PetConfigManager::ParseXmlConfig(c.text, true, table);
            ADD_FAILURE() << "no error";
        } catch (const QuenFramework::XmlSyntaxException& e) {
            // Stops the whole test when a syntax error arrives where a FormatException was
            // expected, and prints its message.
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.error);
        } catch (const QuenFramework::FormatException&) {
            EXPECT_EQ(c.error, nullptr);
            // Pets go into the caller's table as they are read and are not taken out again on an
            // error, so a failed read can leave a partly filled table.
            EXPECT_TRUE(table.contains(1));  // read before the bad one
        }
    }
}

TEST(PetConfig, TheShippedFilesReadWithEveryPetKindTheirSections) {
    PetConfigManager config;
    // SVGA file first, then the 3D file, the same order as in the test of a type found in both.
    config.ParseXmlConfigAsset(Shipped("Bundles/PetSvga/pet_svga_configs.xml"), false);
    config.ParseXmlConfigAsset(Shipped("Bundles/Pet/configs.xml"), true);
    for (const auto& [type, info] : config.Configs()) {
        SCOPED_TRACE(info.Name);
        EXPECT_FALSE(config.GetTravelingRes(type, 1).empty());
        EXPECT_FALSE(config.GetFoodRes(type, 1).empty());
        // SVGA pets must leave the loop body here, because GetPrefabRes throws for them. They are
        // checked for a hungry animation instead of a model, tips and a patrol.
        if (config.IsSvgaPet(type)) {
            EXPECT_FALSE(config.GetSvgaRes(type, 1, State::Energy::Hungry).empty());
            continue;
        }
        EXPECT_FALSE(config.GetPrefabRes(type, 1).empty());
        EXPECT_FALSE(config.GetTips(type, State::Action::Hungry).empty());
        // The origin counts as the first point, so two means at least one patrol entry in the
        // file.
        EXPECT_GE(config.GetPatrolConfig(type).PathPosInfos().size(), 2u);
    }
    // The loop would pass with no pets at all; these fixed types make sure that both files were
    // really read, since IsSvgaPet throws for a type that is missing.
    EXPECT_TRUE(config.IsSvgaPet(2));
    EXPECT_FALSE(config.IsSvgaPet(1));
    EXPECT_EQ(config.GetPrefabRes(3, 1), "farm_pet_tiger_01");
}

} // namespace
