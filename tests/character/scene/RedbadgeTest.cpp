// The red dots of new outfits over the real scene: the combined tabs' keys, a cleared dot that
// stays cleared, the one write per cleared dot, the file's exact form, and a file that does not
// parse or cannot be written.
#include "character/scene/CharacterRedbadgeManager.h"
#include "tests/character/support/CharacterSceneFixture.h"

#include <fstream>
#include <sstream>

namespace QuenCharacterTest {
namespace {

// These tests feed hand-made outfits to the red dot manager and check its table, its answers and
// its saved file. Local managers and the scene's own one share that file, and a newly constructed
// manager starts from what the file holds, so a test removes leftovers first and builds a second
// manager to check persistence. Part and style queries take their context from the selection in
// Outfits(), which has to be set before asking. Merging new outfits changes memory only; clearing
// a shown dot is what writes.
OutfitConfig New(OutfitType type, int32_t part, int32_t style, bool isNew = true) {
    OutfitConfig config;
    config.Type = type;
    config.OutfitPart = part;
    config.OutfitStyle = style;
    config.IsNew = isNew;
    return config;
}

// Binary mode keeps the bytes as written, so the comparison with the expected JSON is exact. A
// file that cannot be opened reads as an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces the whole content and closes the file on return, so a manager constructed next reads
// the complete text. An empty text still leaves an existing, zero-length file.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// A manager of its own on the scene's file, which starts without one.
class RedbadgeTest : public CharacterSceneTest {
protected:
    // The file is removed after the scene has opened, because opening the dress-up page can itself
    // clear a dot and write. A manager constructed after this call starts with an empty table.
    void OpenWithoutFile() {
        ASSERT_TRUE(OpenCharacter());
        std::filesystem::remove(Path());
    }
    [[nodiscard]] static std::string Path() { return CharacterRedbadgeManager::Get().FilePath(); }
};

// An ordinary outfit is keyed by its part and style, so face part 3, style 1 gives (3, 1). In a
// combined tab the part key becomes 1000 and the outfit's own part takes the style's place, so
// face part 5, style 2 gives (1000, 5).
TEST_F(RedbadgeTest, EyeAndDressUpPartsBadgeTheCombinedTabUnderTheirOwnPart) {
    ASSERT_TRUE(OpenCharacter());
    struct Case { const char* name; OutfitType type; int32_t part, style, partKey, styleKey; };
    // The type decides as well as the part: part 6 belongs to the combined tab for a face, but
    // keeps its own tab for wear.
    const Case cases[] = {
        {"pupil", OutfitType::Face, 5, 2, 1000, 5},
        {"eye shadow", OutfitType::Face, 6, 1, 1000, 6},
        {"eyelash", OutfitType::Face, 7, 1, 1000, 7},
        {"face hair", OutfitType::Face, 3, 1, 3, 1},
        {"glasses", OutfitType::Wear, 5, 2, 1000, 5},
        {"headdress", OutfitType::Wear, 7, 1, 1000, 7},
        {"face dress", OutfitType::Wear, 8, 2, 1000, 8},
        {"wear part 6 is its own tab", OutfitType::Wear, 6, 2, 6, 2},
        {"background", OutfitType::Background, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CharacterRedbadgeManager::BadgeKeys(New(c.type, c.part, c.style)), std::make_pair(c.partKey, c.styleKey));
    }

    // Opening the scene may have left a file, and its dots would add to the counts checked below.
    std::filesystem::remove(Path());
    CharacterRedbadgeManager badges;
    // The three new outfits share type 0 and part 1000, so they make one type entry, one part
    // entry and three styles. The fourth has part 1 and would raise the part count to 2 if it were
    // merged.
    badges.UpdateRedBadgeData({New(OutfitType::Face, 5, 2), New(OutfitType::Face, 6, 1), New(OutfitType::Face, 7, 1), New(OutfitType::Face, 1, 1, false)});
    ASSERT_EQ(badges.Table().Size(), 1u);
    const auto* face = badges.Table().Find(0);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->PartInfo.Size(), 1u) << "an outfit that is not new adds nothing";
    const auto* combined = face->PartInfo.Find(1000);
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->OutfitPart, 1000);
    std::vector<int32_t> styles;
    for (const auto& [style, info] : combined->OutfitStyles) styles.push_back(style);
    EXPECT_EQ(styles, (std::vector<int32_t>{5, 6, 7}));
    // HasNewPartData looks under the current type, and HasNewStyleData under the current type and
    // part, so both are selected first.
    Outfits().CurTypeIndex = 0;
    Outfits().CurSelectedPartType = 1000;
    EXPECT_TRUE(badges.HasNewPartData(1000));
    EXPECT_TRUE(badges.HasNewStyleData(6));
    EXPECT_FALSE(std::filesystem::exists(Path())) << "merging writes nothing";
}

// The catalogue's new outfits of the shown gender: face 1062 (pupil) and 1071 (eye shadow), wear
// 1152 (headdress) and 1161 (face dress) under the combined tabs; 1101 tops under its own part.
TEST_F(RedbadgeTest, TheSceneMergesTheCataloguesNewOutfitsOnceItHasLoaded) {
    // The scenario has to be replaced before the module loads, since the open-scene request is
    // part of the start-up script.
    OpenSceneFor(Master, 2);  // from the profile: the show page, which clears no dot
    ASSERT_TRUE(OpenCharacter());
    // The scene load fills the shared instance, so this test asks that one instead of a local
    // manager.
    auto& badges = CharacterRedbadgeManager::Get();
    EXPECT_TRUE(badges.HasNewTypeData(0));
    EXPECT_TRUE(badges.HasNewTypeData(1));
    EXPECT_TRUE(badges.HasNewTypeData(2)) << "backgrounds are merged like the others";
    struct Case { int32_t type, part, style; bool shown; };
    // The rows expecting no dot cover a style missing under a part that has other dots (1000/7 and
    // 1/2) and a part with no new outfit (wear part 2).
    const Case cases[] = {{0, 1000, 5, true}, {0, 1000, 6, true}, {0, 1000, 7, false}, {1, 1000, 7, true},
                          {1, 1000, 8, true}, {1, 1, 1, true},    {1, 1, 2, false},    {1, 2, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.part) + "/" + std::to_string(c.style));
        Outfits().CurTypeIndex = c.type;
        Outfits().CurSelectedPartType = c.part;
        EXPECT_EQ(badges.HasNewStyleData(c.style), c.shown);
    }
}

TEST_F(RedbadgeTest, OpeningATabClearsItsDotAndWritesTheFileOnce) {
    OpenWithoutFile();
    CharacterRedbadgeManager badges;
    badges.UpdateRedBadgeData({New(OutfitType::Wear, 1, 2)});
    EXPECT_TRUE(badges.HasNewTypeData(1));
    badges.UpdateTypeRedbadge(1);
    EXPECT_FALSE(badges.HasNewTypeData(1));
    ASSERT_TRUE(std::filesystem::exists(Path()));
    // Equality with the table in memory shows that the file was written after the flag had
    // changed, not before.
    EXPECT_EQ(ReadText(Path()), CharacterRedbadgeManager::ToJson(badges.Table()));
    EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));

    // With the file gone, a further write would show by bringing it back.
    std::filesystem::remove(Path());
    badges.UpdateTypeRedbadge(1);  // already cleared
    badges.UpdateTypeRedbadge(0);  // no entry
    // UpdatePartRedbadge searches the current type; wear has an entry here, but only for part 1.
    Outfits().CurTypeIndex = 1;
    badges.UpdatePartRedbadge(3);  // no entry
    EXPECT_FALSE(std::filesystem::exists(Path())) << "only a shown dot that is cleared writes";
}

TEST_F(RedbadgeTest, AClearedDotStaysClearedWhenMoreNewOutfitsArriveUnderIt) {
    OpenWithoutFile();
    CharacterRedbadgeManager badges;
    badges.UpdateRedBadgeData({New(OutfitType::Wear, 1, 1)});
    Outfits().CurTypeIndex = 1;
    Outfits().CurSelectedPartType = 1;
    // Type, part and style each hold their own flag, and clearing one leaves the others shown, so
    // all three are cleared in turn.
    badges.UpdateTypeRedbadge(1);
    badges.UpdatePartRedbadge(1);
    badges.UpdateStyleRedbadge(1);
    // The first outfit meets its existing, cleared entry. The second adds style 2 without raising
    // the dots of the part and type above it again.
    badges.UpdateRedBadgeData({New(OutfitType::Wear, 1, 1), New(OutfitType::Wear, 1, 2)});
    EXPECT_FALSE(badges.HasNewTypeData(1));
    EXPECT_FALSE(badges.HasNewPartData(1));
    EXPECT_FALSE(badges.HasNewStyleData(1)) << "a cleared style stays cleared";
    EXPECT_TRUE(badges.HasNewStyleData(2)) << "the new style gets its dot";

    // The same dots survive the next scene load through the file.
    CharacterRedbadgeManager reloaded;
    // The last write came from clearing the style, before the second merge, so the file holds the
    // three cleared flags but not style 2.
    EXPECT_EQ(reloaded.Table().Find(1)->PartInfo.Find(1)->ShowBadge, false);
    EXPECT_EQ(reloaded.Table().Find(1)->PartInfo.Find(1)->OutfitStyles.Find(1)->ShowBadge, false);
}

TEST_F(RedbadgeTest, TheTabsOfAllPartsAndAllStylesNeverShowADot) {
    OpenWithoutFile();
    CharacterRedbadgeManager badges;
    // Both types get a real dot, so a false answer for -1 cannot come from an empty table.
    badges.UpdateRedBadgeData({New(OutfitType::Wear, 1, 1), New(OutfitType::Face, 2, 2)});
    for (int32_t type : {0, 1}) {
        Outfits().CurTypeIndex = type;
        Outfits().CurSelectedPartType = -1;
        EXPECT_FALSE(badges.HasNewPartData(-1));
        EXPECT_FALSE(badges.HasNewStyleData(-1));
        // Now a part that does have a dot is selected, wear 1 or face 2, and its tab of all styles
        // must still show none.
        Outfits().CurSelectedPartType = type == 1 ? 1 : 2;
        EXPECT_FALSE(badges.HasNewStyleData(-1));
    }
}

TEST_F(RedbadgeTest, TheFileIsCompactJsonWithMembersInTheirOrderAndReadsBackTheSame) {
    OpenWithoutFile();
    CharacterRedbadgeManager badges;
    // Wear is merged first, so "1" precedes "0" in the file: members follow insertion order, not
    // key order.
    badges.UpdateRedBadgeData({New(OutfitType::Wear, 1, 2), New(OutfitType::Face, 6, 1)});
    Outfits().CurTypeIndex = 1;
    // This clearing triggers the write. Only the part's flag turns false, yet the whole table is
    // saved, the untouched face entry included.
    badges.UpdatePartRedbadge(1);
    EXPECT_EQ(ReadText(Path()),
              R"({"1":{"show_badge":true,"part_info":{"1":{"outfit_type":1,"outfit_part":1,"show_badge":false,)"
              R"("outfit_styles":{"2":{"outfit_style_type":0,"show_badge":true}}}}},)"
              R"("0":{"show_badge":true,"part_info":{"1000":{"outfit_type":0,"outfit_part":1000,"show_badge":true,)"
              R"("outfit_styles":{"6":{"outfit_style_type":0,"show_badge":true}}}}}})");
    CharacterRedbadgeManager reloaded;
    EXPECT_EQ(reloaded.Table(), badges.Table());
}

TEST_F(RedbadgeTest, AFileThatDoesNotParseReadsAsAnEmptyTable) {
    OpenWithoutFile();
    struct Case { const char* name; const char* text; bool empty; };
    // One bad key or value empties the whole table rather than just its own entry. The last row is
    // the control: a valid type without parts, its dot cleared, still counts as content.
    const Case cases[] = {
        {"garbage", "not json at all", true},
        {"cut short", R"({"1":{"show_badge":true,"part_info":{)", true},
        {"an array", "[]", true},
        {"a key that is no number", R"({"wear":{"show_badge":true,"part_info":{}}})", true},
        {"a key with a tail", R"({"1x":{"show_badge":true,"part_info":{}}})", true},
        {"a flag of the wrong kind", R"({"1":{"show_badge":"yes","part_info":{}}})", true},
        {"a part that is no object", R"({"1":{"show_badge":true,"part_info":{"2":7}}})", true},
        {"empty file", "", true},
        {"a whole table", R"({"1":{"show_badge":false,"part_info":{}}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(Path(), c.text);
        CharacterRedbadgeManager badges;
        EXPECT_EQ(badges.Table().Empty(), c.empty);
    }
}

TEST_F(RedbadgeTest, AFailedWriteLeavesNoTemporaryFileAndKeepsTheTableInMemory) {
    OpenWithoutFile();
    CharacterRedbadgeManager badges;
    badges.UpdateRedBadgeData({New(OutfitType::Wear, 1, 2)});
    // The folder is made after the manager has read its state, and the child inside keeps a plain
    // remove from deleting it.
    std::filesystem::create_directories(Path() + "/blocked");  // the file's name is taken by a folder
    badges.UpdateTypeRedbadge(1);
    EXPECT_FALSE(badges.HasNewTypeData(1));
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
    EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
    // The folder is not empty, so it takes remove_all; left behind, it would block the path for
    // later tests.
    std::filesystem::remove_all(Path());
}

} // namespace
} // namespace QuenCharacterTest
