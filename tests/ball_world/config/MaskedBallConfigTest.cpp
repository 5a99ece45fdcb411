// The room's configuration tables read from a configuration text as the room's bundle holds
// it: every table's lookups, the rows of a broken file kept up to its fault, and the filters
// and random turns the room's screens rely on.
#include "ball/world/config/MaskedBallConfigManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Modules::MaskedBall::MaskedBallConfigManager;

namespace {

// Loads configuration texts into a MaskedBallConfigManager through a callback that stands for the
// bundle, then queries the tables. Most of the lookup tests share this one text, whose odd rows
// are there on purpose: audio ids out of order, wine 2 given twice, two dice rows for seat 1, an
// action without an icon and a malformed position. Changing a row therefore shifts expected values
// in several tests. The failure tests use short texts of their own and capture the log, because
// the loader reports a fault there instead of throwing.
const char* const FullConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<conifgs>
  <audios>
    <audio id="2" name="room_bgm"/>
    <audio id="1" name="dice_shake"/>
  </audios>
  <actions>
    <action id="1" name="hi" image="icon_hi" animaiton="hi" sms="{0} waves at {1}" gender="0" showInSit="1"/>
    <action id="2" name="cool" image="icon_cool" animaiton="Cool" sms="" gender="1" showInSit="0"/>
    <action id="3" name="whirl" image="icon_whirl" animaiton="Whirl" sms="" gender="2" showInSit="2"/>
    <action id="4" name="hidden" image="" animaiton="hidden" sms="" gender="0" showInSit="1"/>
  </actions>
  <gifts>
    <gift id="101" name="rose" image="rose" price="10" models="rose_model" effect="rose_effect" color="#ff0000"/>
    <gift id="102" name="lily" image="lily" price="20" models="lily_model" effect="lily_effect" color=""/>
  </gifts>
  <positions>
    <position id="1" position="1.5,2" rotation="0,90,0"/>
    <position id="2" position="x,,3" rotation=""/>
  </positions>
  <seats>
    <seat id="11" name="sofa_01" position="1,0,2" rotation="0,180,0" sit="sit_sofa" stand="stand_sofa" keep="keep_sofa"/>
    <seat id="12" name="dice_01" position="3,0,4" rotation="0,0,0" sit="sit_dice" stand="stand_dice" keep="keep_dice"/>
  </seats>
  <wines>
    <wine id="1" image="beer" drink_image="beer_drink" prefab="glass_beer" animator="hold_beer" min-ver="100">
      <action id="1" name="drink" animation="Wine_DrinkBeer" cd="5"/>
      <action id="2" name="cheers" animation="Wine_CheersBeer" cd="8"/>
    </wine>
    <wine id="2" image="old" drink_image="old" prefab="old" animator="old" min-ver="1"/>
    <wine id="2" image="mojito" drink_image="mojito_drink" prefab="glass_mojito" animator="hold_mojito" min-ver="300"/>
  </wines>
  <Wines_time>
    <gender gender="1">
      <wine id="1">
        <action id="1" time="2.5"/>
        <action id="2" time="1.25"/>
      </wine>
    </gender>
  </Wines_time>
  <dice-seat>
    <row id="12" seatId="1"/>
    <row id="13" seatId="2"/>
    <row id="14" seatId="1"/>
  </dice-seat>
  <dice_dot>
    <dot dot="1" rotation="90,0,-90"/>
    <dot dot="6" rotation="0,0,180"/>
  </dice_dot>
  <interact_actions>
    <interact id="7" peer_id="8" animation="HoldHands"/>
    <interact id="9" peer_id="9" animation="Embrace"/>
  </interact_actions>
</conifgs>)";

// Gives each test an engine and an empty manager; a test has to call Load before it expects any
// rows.
class MaskedBallConfigTest : public ::testing::Test {
protected:
    // The callback checks the path asked for, so a manager that looked for its file elsewhere
    // would fail every test that loads this way. The text is captured by value and does not depend
    // on the caller's string.
    void Load(const std::string& text) {
        manager.LoadConfig([text](const std::string& path) {
            EXPECT_EQ(path, "Assets/Bundles/MaskedBall/Config/configs.xml");
            return std::make_shared<const TesselEngine::TextAsset>("configs", text);
        });
    }

    // Declared before the manager, so the engine is constructed first and destroyed last.
    TesselEngine::Engine engine;
    MaskedBallConfigManager manager;
};

// Walks through the tables of the full text. The ASSERT_NE before a row's fields are read stops
// the test at a missing row, where an EXPECT would go on to dereference null.
TEST_F(MaskedBallConfigTest, EveryTableAnswersItsLookups) {
    Load(FullConfig);

    const auto audios = manager.GetAudios();
    ASSERT_EQ(audios.size(), 2u);
    EXPECT_EQ(audios[0].Name, "room_bgm");  // file order, not id order
    EXPECT_EQ(audios[1].ID, 1);

    ASSERT_NE(manager.TryGetAction(1), nullptr);
    EXPECT_EQ(manager.TryGetAction(1)->Sms, "{0} waves at {1}");
    EXPECT_TRUE(manager.TryGetAction(1)->ShowInSit);
    EXPECT_EQ(manager.TryGetAction(99), nullptr);

    ASSERT_EQ(manager.GetFlowers().size(), 2u);
    ASSERT_NE(manager.GetFlower(102), nullptr);
    // The row says only lily_model; the manager puts the Flower/ folder in front, and does the
    // same for the effect.
    EXPECT_EQ(manager.GetFlower(102)->Models, "Flower/lily_model");
    EXPECT_EQ(manager.GetFlower(102)->Effect, "Flower/lily_effect");
    EXPECT_EQ(manager.GetFlower(102)->Price, 20);

    // Seats can be looked up by name or by id. The explicit std::string and the u suffix on 11u
    // pick the overload.
    ASSERT_NE(manager.TryGetSeatInfo(std::string("dice_01")), nullptr);
    EXPECT_EQ(manager.TryGetSeatInfo(std::string("dice_01"))->ID, 12u);
    ASSERT_NE(manager.TryGetSeatInfo(11u), nullptr);
    EXPECT_EQ(manager.TryGetSeatInfo(11u)->KeepAnimaiton, "keep_sofa");
    EXPECT_EQ(manager.TryGetSeatInfo(11u)->Rotation.y, 180);
    EXPECT_EQ(manager.TryGetSeatInfo(std::string("nowhere")), nullptr);

    // Two directions over the same rows: by row id, 13 gives seat 2; by seat id, 1 gives a row
    // whose id is 12, which is also the id of the seat dice_01.
    ASSERT_NE(manager.TryGetDiceSeatInfo(13), nullptr);
    EXPECT_EQ(manager.TryGetDiceSeatInfo(13)->SeatID, 2);
    ASSERT_NE(manager.TryGetDiceSeatWithSeatID(1), nullptr);
    EXPECT_EQ(manager.TryGetDiceSeatWithSeatID(1)->ID, 12);  // the first of two in file order
    EXPECT_EQ(manager.TryGetDiceSeatWithSeatID(3), nullptr);

    const auto* beer = manager.TryGetWineXmlConfig(1);
    ASSERT_NE(beer, nullptr);
    EXPECT_EQ(beer->AnimName, "hold_beer");
    ASSERT_EQ(beer->ActionList.size(), 2u);
    EXPECT_EQ(beer->ActionList[1].Cd, 8);
    // ActionDictionary maps an action id to its index in ActionList, not to the action itself: id
    // 2 gives index 1, which is Wine_CheersBeer.
    EXPECT_EQ(beer->ActionList.at(beer->ActionDictionary.at(2)).Animaiton, "Wine_CheersBeer");
    ASSERT_NE(manager.TryGetWineXmlConfig(2), nullptr);
    EXPECT_EQ(manager.TryGetWineXmlConfig(2)->Image, "mojito");  // a later row replaces an earlier one

    // The arguments are gender, wine and action, in that order: gender 1, wine 1, action 2 leads
    // to the time 1.25.
    EXPECT_FLOAT_EQ(manager.GetWineTimeValue(1, 1, 2), 1.25f);

    ASSERT_NE(manager.TryGetInteractAction(7), nullptr);
    EXPECT_EQ(manager.TryGetInteractAction(7)->PeerId, 8);
    // The lookup key is the animator's hash of the animation name, the form in which a playing
    // state reports itself, so a row can be found from an animator state.
    const auto* embrace = manager.TryGetHashInteractAction(TesselEngine::Animator::StringToHash("Embrace"));
    ASSERT_NE(embrace, nullptr);
    EXPECT_EQ(embrace->ID, 9);
}

TEST_F(MaskedBallConfigTest, AbsentKeysAnswerNothingOrZero) {
    Load(FullConfig);
    struct Case {
        const char* what;
        float got;
    };
    // The first three rows each miss at a different depth of the nested time table: gender 2 is
    // absent, then wine 2 under gender 1, then action 3 under wine 1. The calls run while this
    // array is built, so Load has to come first.
    const Case cases[] = {
        {"gender", manager.GetWineTimeValue(2, 1, 1)},
        {"wine", manager.GetWineTimeValue(1, 2, 1)},
        {"action", manager.GetWineTimeValue(1, 1, 3)},
        {"position of an unknown seat", manager.GetPosition(9).x + manager.GetPosition(9).y + manager.GetPosition(9).z},
        {"rotation of an unknown seat", manager.GetRotation(9).y},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, 0) << c.what;
    EXPECT_FALSE(manager.IsSupportWine(77));  // not configured
    EXPECT_EQ(manager.TryGetHashInteractAction(TesselEngine::Animator::StringToHash("Nope")), nullptr);
}

// A vector with two numbers, or with malformed or empty parts, reads those parts as 0.
TEST_F(MaskedBallConfigTest, VectorsReadMissingOrMalformedPartsAsZero) {
    Load(FullConfig);
    const auto first = manager.GetPosition(1);
    EXPECT_FLOAT_EQ(first.x, 1.5f);
    EXPECT_FLOAT_EQ(first.y, 2.0f);
    EXPECT_FLOAT_EQ(first.z, 0.0f);
    // Position 2 is "x,,3". The empty middle part keeps its place, so 3 is still read as z;
    // dropping empty parts would move it to y.
    const auto second = manager.GetPosition(2);
    EXPECT_FLOAT_EQ(second.x, 0.0f);
    EXPECT_FLOAT_EQ(second.y, 0.0f);
    EXPECT_FLOAT_EQ(second.z, 3.0f);
    // An empty rotation text is read as zeros too and does not stop the row from loading.
    EXPECT_FLOAT_EQ(manager.GetRotation(2).y, 0.0f);
    EXPECT_FLOAT_EQ(manager.GetRotation(1).y, 90.0f);
}

// Each read of a face's turn keeps x and z and draws a whole y in 0..359, so a die does not land
// showing the same turn every time.
TEST_F(MaskedBallConfigTest, EachReadOfADiceFaceDrawsAFreshTurn) {
    Load(FullConfig);
    // A fixed seed makes the fifty draws the same on each run, so the count of distinct turns
    // below cannot fail by chance.
    TesselEngine::Random::InitState(7);
    const auto* one = manager.TryGetDiceDotXmlConfig(1);
    ASSERT_NE(one, nullptr);
    std::set<float> turns;
    for (int i = 0; i < 50; ++i) {
        const auto rotation = one->Rotation();
        EXPECT_EQ(rotation.x, 90);
        EXPECT_EQ(rotation.z, -90);
        EXPECT_GE(rotation.y, 0);
        EXPECT_LE(rotation.y, 359);
        // Casting to int and back changes a number with a fraction, so equality holds only for
        // whole degrees.
        EXPECT_EQ(rotation.y, static_cast<float>(static_cast<int>(rotation.y)));
        turns.insert(rotation.y);
    }
    // The set keeps distinct turns; a y drawn once and then stored with the row would leave just
    // one in it.
    EXPECT_GT(turns.size(), 10u);
    EXPECT_EQ(manager.TryGetDiceDotXmlConfig(3), nullptr);
}

// A section missing from the file is no fault: its lookups answer null or an empty list, and the
// sections that are present still load.
TEST_F(MaskedBallConfigTest, AFileWithoutDiceFacesHasNone) {
    Load("<conifgs><audios><audio id=\"1\" name=\"a\"/></audios></conifgs>");
    EXPECT_EQ(manager.TryGetDiceDotXmlConfig(1), nullptr);
    EXPECT_EQ(manager.TryGetDiceDotXmlConfig(6), nullptr);
    EXPECT_EQ(manager.GetAudios().size(), 1u);
    EXPECT_TRUE(manager.GetFlowers().empty());
}

// The action panel offers an action for the own gender, with an icon, and while seated only
// when it is marked exactly 1 for seats.
TEST_F(MaskedBallConfigTest, OfferedActionsFollowGenderIconAndSeat) {
    Load(FullConfig);
    struct Case {
        int gender;
        bool seated;
        std::vector<uint16_t> offered;
    };
    // Standing, gender 1 gets hi (gender 0 suits both) and cool, while gender 2 gets hi and whirl.
    // The action named hidden is marked for both genders and for seats, yet never appears because
    // its image is empty. Seated, cool drops out with showInSit 0 and whirl with 2, which leaves
    // hi.
    const Case cases[] = {
        {1, false, {1, 2}},
        {2, false, {1, 3}},
        {1, true, {1}},
        {2, true, {1}},  // "showInSit" 2 is not 1
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> ids;
        for (const auto& action : manager.GetAcitons(c.gender, c.seated)) ids.push_back(action.ID);
        // Compares whole vectors, so the order of the offered actions has to match the file as
        // well.
        EXPECT_EQ(ids, c.offered) << "gender " << c.gender << (c.seated ? " seated" : " standing");
    }
}

// A broken file is the bundle's fault, not the room's: the fault is logged with its reason, the
// rows read before it stay, and the manager's start does not throw, so the room still loads.
TEST_F(MaskedBallConfigTest, ABrokenFileKeepsTheRowsBeforeItsFault) {
    struct Case {
        const char* what;
        std::string text;
        std::string logged;
        size_t audiosKept;
    };
    // The count is the number of rows ahead of the fault. With ids 1, 2, 1 the third row is
    // refused and two stay, the first keeping its place. Stray text between rows is taken for a
    // row itself, which is why it is reported as lacking an id.
    const Case cases[] = {
        {"duplicate audio id", "<conifgs><audios><a id=\"1\" name=\"x\"/><a id=\"2\" name=\"y\"/><a id=\"1\" name=\"z\"/></audios></conifgs>",
         "MaskedBall config load error: An item with the same key has already been added. Key: 1", 2},
        {"missing attribute", "<conifgs><audios><a id=\"1\" name=\"x\"/><a name=\"y\"/></audios></conifgs>",
         "MaskedBall config load error: Without id attribute", 1},
        {"bad number", "<conifgs><audios><a id=\"1\" name=\"x\"/><a id=\"two\" name=\"y\"/></audios></conifgs>",
         "MaskedBall config load error: Input string was not in a correct format.", 1},
        {"text inside a table", "<conifgs><audios><a id=\"1\" name=\"x\"/>stray</audios></conifgs>",
         "MaskedBall config load error: Without id attribute", 1},
    };
    for (const auto& c : cases) {
        // Uses its own manager instead of the fixture's, so rows from one case cannot add to the
        // next count or clash with its ids.
        MaskedBallConfigManager fresh;
        // Has to exist before LoadConfig runs, since the fault is logged during that call.
        QuenTest::LogCapture log;
        EXPECT_NO_THROW(fresh.LoadConfig([&](const std::string&) { return std::make_shared<const TesselEngine::TextAsset>("configs", c.text); }))
            << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_EQ(fresh.GetAudios().size(), c.audiosKept) << c.what;
    }
}

// Unclosed tags fail in the parser, before any row is read, so unlike a fault in a single row
// nothing is kept.
TEST_F(MaskedBallConfigTest, AFileThatDoesNotParseLeavesEveryTableEmpty) {
    QuenTest::LogCapture log;
    EXPECT_NO_THROW(Load("<conifgs><audios>"));
    EXPECT_TRUE(manager.GetAudios().empty());
    EXPECT_EQ(manager.TryGetSeatInfo(11u), nullptr);
    const auto messages = log.Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& m) { return m.starts_with("MaskedBall config load error: "); }));
}

// Seats are indexed by id and by name, and both must be unique. Row 2 has a fresh id but repeats
// the name sofa, so the key in the logged message is the name. Looking up id 2 shows that the row
// was not left behind in the id index.
TEST_F(MaskedBallConfigTest, ASecondSeatOfTheSameNameStopsTheReadingAtThatRow) {
    QuenTest::LogCapture log;
    Load(R"(<conifgs><seats>
        <s id="1" name="sofa" position="" rotation="" sit="" stand="" keep=""/>
        <s id="2" name="sofa" position="" rotation="" sit="" stand="" keep=""/>
      </seats></conifgs>)");
    EXPECT_NE(manager.TryGetSeatInfo(1u), nullptr);
    EXPECT_EQ(manager.TryGetSeatInfo(2u), nullptr);  // refused whole, not half entered
    EXPECT_TRUE(log.Contains("MaskedBall config load error: An item with the same key has already been added. Key: sofa"));
}

// Gifts arrive with product ids from other members' clients: an id the table lacks is logged and
// answers nothing, for the caller to skip.
TEST_F(MaskedBallConfigTest, AGiftTheTableLacksAnswersNothing) {
    Load(FullConfig);
    // Captured after the load, so the message found comes from the lookup itself.
    QuenTest::LogCapture log;
    EXPECT_EQ(manager.GetFlower(555), nullptr);
    EXPECT_TRUE(log.Contains("MaskedBall config has no gift 555"));
}

} // namespace
