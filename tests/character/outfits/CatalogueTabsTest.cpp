// The catalogue tabs: which parts get a tab, the folded eye and dress-up tabs, the "All" tab and
// styles, for both genders.
#include "character/outfits/CharacterConfigManager.h"

#include "engine/Engine.h"
#include "framework/Localization/LocalizedString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Modules::Character;

namespace {

// Builds service replies by hand, lets ApplyTabRules rewrite them in place and compares the tabs
// that come out. Most checks first flatten the tabs into one line of text, so that order, folding
// and added entries are compared together. In that text -1 stands for "All" and 1000 for a folded
// tab, whose styles carry the number of the part they replace.
OutfitPartInfo Tab(int32_t part, const std::string& name, int styles) {
    OutfitPartInfo tab;
    tab.OutfitPart = part;
    tab.OutfitPartName = name;
    // Creates the list even for zero styles, so such a tab has an empty list and not an absent
    // one.
    tab.OutfitPartStyles.emplace();
    // Types count from 1 and the names follow them: Tab(1, "Hair", 2) holds Hair1 and Hair2.
    for (int i = 1; i <= styles; ++i) {
        OutfitStyleInfo style;
        style.OutfitStyleType = i;
        style.OutfitStyleName = name + std::to_string(i);
        tab.OutfitPartStyles->push_back(style);
    }
    return tab;
}

// The reply as the service sends it, every part present, in its own order.
OutfitStyleConfigListInfo FullReply() {
    // The order matters, because the tabs keep it and a folded tab takes the place of the first
    // part it absorbs. Freckle (9) here and Gloves (6) below get no tab.
    OutfitStyleConfigListInfo reply;
    reply.FaceStyleList = std::vector<OutfitPartInfo>{Tab(1, "Hair", 2), Tab(0, "Makeup", 0), Tab(6, "EyeShadow", 1), Tab(2, "Eyebrow", 0),
                                                       Tab(4, "Mustache", 0), Tab(3, "Mouth", 0), Tab(5, "Pupil", 1), Tab(7, "Eyelash", 0),
                                                       Tab(9, "Freckle", 0)};
    reply.WearStyleList = std::vector<OutfitPartInfo>{Tab(0, "Suit", 2), Tab(1, "Tops", 1), Tab(2, "Pants", 3), Tab(3, "Socks", 0),
                                                       Tab(5, "Glass", 1), Tab(4, "Shoes", 2), Tab(6, "Gloves", 2), Tab(7, "Headdress", 0),
                                                       Tab(8, "Facedress", 0)};
    return reply;
}

// "part(style part:style type ...)" per tab.
std::string Text(const std::optional<std::vector<OutfitPartInfo>>& tabs) {
    std::string text;
    for (const auto& tab : *tabs) {
        if (!text.empty()) text += " ";
        // The first number is the list's type, 0 for face and 1 for wear, so the hair tab with two
        // styles reads 0:1(0:1 0:2).
        text += std::to_string(static_cast<int>(tab.outfitType)) + ":" + std::to_string(tab.OutfitPart) + "(";
        std::string styles;
        // An absent style list prints as empty brackets, the same as an empty one.
        for (const auto& style : tab.OutfitPartStyles.value_or(std::vector<OutfitStyleInfo>{})) {
            if (!styles.empty()) styles += " ";
            styles += std::to_string(style.OutfitPartType) + ":" + std::to_string(style.OutfitStyleType);
        }
        text += styles + ")";
    }
    return text;
}

// The built-in string table, for the "All" texts.
class CatalogueTabs : public ::testing::Test {
protected:
    void SetUp() override { QuenFramework::LocalizedString::Init(); }
    TesselEngine::Engine engine;
};

} // namespace

TEST_F(CatalogueTabs, FoldingAndAllTabForBothGenders) {
    struct Case {
        const char* name;
        int32_t gender;
        OutfitStyleConfigListInfo reply;
        std::string face;
        std::string wear;
    };
    // The wear list has none of the parts 5, 7 and 8, so there is nothing to fold into a tab 1000.
    OutfitStyleConfigListInfo noDressup;
    noDressup.FaceStyleList = std::vector<OutfitPartInfo>{Tab(3, "Mouth", 0)};
    noDressup.WearStyleList = std::vector<OutfitPartInfo>{Tab(4, "Shoes", 1), Tab(1, "Tops", 2)};
    OutfitStyleConfigListInfo absent;  // neither list in the reply

    // EyeShadow (6), Pupil (5) and Eyelash (7) become one tab 1000 where EyeShadow stood, each as
    // a style of type 0. Face tabs get no "All" entry.
    const std::string maleFace = "0:1(0:1 0:2) 0:0() 0:1000(6:0 5:0 7:0) 0:2() 0:4() 0:3()";
    const std::string femaleFace = "0:1(0:1 0:2) 0:0() 0:1000(6:0 5:0 7:0) 0:2() 0:3()";
    // Every wear tab starts with the "All" style -1. A part with a single style lists nothing
    // else: Tops has one and gives 1:1(0:-1), while Pants has three and gives 1:2(0:-1 0:1 0:2
    // 0:3). Glass, Headdress and Facedress fold into 1000 at the place of Glass, ahead of Shoes.
    const std::string fullWear = "1:-1(0:-1) 1:0(0:-1 0:1 0:2) 1:1(0:-1) 1:2(0:-1 0:1 0:2 0:3) 1:3(0:-1) 1:1000(0:-1 5:0 7:0 8:0) 1:4(0:-1 0:1 0:2)";
    const Case cases[] = {
        {"male", 1, FullReply(), maleFace, fullWear},
        {"female: no mustache tab", 2, FullReply(), femaleFace, fullWear},
        {"no dress-up part, no dress-up tab", 2, noDressup, "0:3()", "1:-1(0:-1) 1:4(0:-1) 1:1(0:-1 0:1 0:2)"},
        {"no lists at all", 1, absent, "", "1:-1(0:-1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the rules change the reply they are given and the cases are const.
        auto tabs = c.reply;
        CharacterConfigManager::ApplyTabRules(tabs, c.gender);
        EXPECT_EQ(Text(tabs.FaceStyleList), c.face);
        EXPECT_EQ(Text(tabs.WearStyleList), c.wear);
    }
}

TEST_F(CatalogueTabs, FoldedTabsAndAllCarryTheirNames) {
    auto tabs = FullReply();
    CharacterConfigManager::ApplyTabRules(tabs, 1);
    // Looked up and not written out, so the test does not depend on the wording of the table.
    const std::string all = QuenFramework::LocalizedString::Get("character_tab_all");
    const auto& wear = *tabs.WearStyleList;
    EXPECT_EQ(wear.front().OutfitPartName, all);
    EXPECT_EQ(wear.front().OutfitPartStyles->front().OutfitStyleName, all);
    // Index 5 counts the "All" tab at 0 and then parts 0, 1, 2 and 3. The assertion on 1000 guards
    // that count.
    const auto& dressup = wear[5];
    ASSERT_EQ(dressup.OutfitPart, 1000);
    EXPECT_FALSE(dressup.OutfitPartName.has_value()) << "the folded tab has no name of its own";
    // Index 1, since index 0 is the "All" style; the eye tab below has none and starts at 0.
    EXPECT_EQ((*dressup.OutfitPartStyles)[1].OutfitStyleName, "Glass") << "a folded style is named by the part it stands for";
    const auto& eye = (*tabs.FaceStyleList)[2];
    EXPECT_EQ((*eye.OutfitPartStyles)[0].OutfitStyleName, "EyeShadow");
}

// "All" (-1) covers the wear parts except 6, which has no tab either. A folded tab gives the parts
// inside it, and a plain part gives just itself.
TEST(CatalogueSupportTypes, WhatATabLists) {
    EXPECT_EQ(CharacterConfigManager::GetSupportTypes(-1), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 7, 8}));
    EXPECT_EQ(CharacterConfigManager::GetSupportTypes(1000), (std::vector<int32_t>{5, 7, 8}));
    EXPECT_EQ(CharacterConfigManager::GetSupportTypes(3), (std::vector<int32_t>{3}));
}
