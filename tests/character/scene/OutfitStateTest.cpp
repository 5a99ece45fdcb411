// The scene's outfit state against the character host: the slot rule, what must be saved or
// bought, the shopping bag's order, suit prices, resets, and the host's buy and dressing answers
// (refusals included) changing only what the host confirmed.
#include "comm/API/CppRequest/CharacterCppRequest.h"
#include "framework/Modules/EventMsgTypes.h"
#include "tests/character/support/CharacterSceneFixture.h"

namespace QuenCharacterTest {
namespace {

using Status = CharacterManager::CurOutfitStatus;
using QuenFramework::API::CppRequest::CharacterCppRequest;
namespace Events = QuenFramework::Modules;

// What one status callback reported, with the outfits to save reduced to their IDs so that both
// lists compare with plain literals.
struct Grouping {
    Status status = Status::Same;
    std::vector<int32_t> save;
    std::vector<int32_t> buy;
};

// Relies on the callback running before GetCurSelectedOutfitStatus returns, since it writes into a
// local by reference and the result is returned straight afterwards.
Grouping Group() {
    Grouping g;
    CharacterManager::Get().GetCurSelectedOutfitStatus([&](Status status, const std::vector<OutfitInfo>& save, const std::vector<int32_t>& buy) {
        g.status = status;
        for (const auto& info : save) g.save.push_back(info.OutfitID);
        g.buy = buy;
    });
    return g;
}

TEST_F(CharacterSceneTest, SelectionGroupsIntoSameNeedSaveAndNeedBuy) {
    ASSERT_TRUE(OpenCharacter());
    // The log exists before the request goes out, so the answer cannot slip by uncounted. Grouping
    // into save and buy depends on the owned list, hence the wait before the first check.
    EventLog owned{QuenFramework::Modules::EventMsgTypes::Character::OnGetCharacterOutfitList};
    CharacterCppRequest::GetCharacterOutfitList(Master);
    ASSERT_TRUE(StepUntil([&] { return owned.Count(QuenFramework::Modules::EventMsgTypes::Character::OnGetCharacterOutfitList) == 1; }));
    EXPECT_EQ(Group().status, Status::Same) << "what is worn";
    EXPECT_FALSE(Outfits().HasNeedSaveOutfit());

    // The arguments are type, part, outfit ID and whether the outfit is being taken off. This
    // swaps the worn tops 1101 for 1102, which needs only saving.
    Outfits().UpdateWearOutfitSelectedData(1, 1, 1102, false);  // owned
    auto g = Group();
    EXPECT_EQ(g.status, Status::NeedSave);
    EXPECT_EQ(g.save, (std::vector<int32_t>{1102}));
    EXPECT_TRUE(Outfits().HasNeedSaveOutfit());
    EXPECT_FALSE(Outfits().HasNeedBuyOutfit());

    // The owned 1102 is still selected here, so one outfit that is not owned is enough to turn the
    // whole status from NeedSave to NeedBuy. The buy list names only 1112.
    Outfits().UpdateWearOutfitSelectedData(1, 2, 1112, false);  // not owned
    g = Group();
    EXPECT_EQ(g.status, Status::NeedBuy);
    EXPECT_EQ(g.buy, (std::vector<int32_t>{1112}));
    EXPECT_TRUE(Outfits().HasNeedBuyOutfit());

    std::vector<int32_t> bag;
    Outfits().UpdateWearOutfitSelectedData(1, 5, 1141, false);
    Outfits().GetShoppingBagData([&](const std::vector<OutfitConfig>& buy, const std::vector<OutfitInfo>&) {
        for (const auto& config : buy) bag.push_back(config.OutfitID);
    });
    EXPECT_EQ(bag, (std::vector<int32_t>{1141, 1112})) << "the most recent choice first";

    // The slot goes to -1, meaning no choice is held for it, which differs from 0, a slot that has
    // been emptied.
    Outfits().UpdateWearOutfitSelectedData(1, 5, 1141, true);
    EXPECT_EQ(Selected(1, 5), -1) << "taking off what nobody wears forgets the slot";
}

TEST_F(CharacterSceneTest, SlotRuleKeepsSuitApartFromTopsAndPants) {
    ASSERT_TRUE(OpenCharacter());
    // Choosing a suit empties tops and pants, and choosing pants then empties the suit, so a suit
    // is never selected together with the pants it replaces.
    Outfits().UpdateWearOutfitSelectedData(1, 0, 1091, false);
    EXPECT_EQ(Selected(1, 1), 0);
    EXPECT_EQ(Selected(1, 2), 0);
    EXPECT_EQ(Selected(1, 0), 1091);
    Outfits().UpdateWearOutfitSelectedData(1, 2, 1112, false);
    EXPECT_EQ(Selected(1, 0), 0);
    EXPECT_EQ(Selected(1, 2), 1112);
    // An outfit ID of 0 empties the slot. The suit slot is already 0 from the pants choice, so
    // this checks that it is neither refilled nor forgotten.
    Outfits().UpdateWearOutfitSelectedData(1, 1, 0, false);
    EXPECT_EQ(Selected(1, 0), 0) << "emptying tops leaves the suit slot alone";

    // The flag picks the target of the reset: false gives the default, 0, and true gives what is
    // worn, 1021. Only slots of the named type change, so pants 1112 survive both calls.
    Outfits().ResetCurSelceted(OutfitType::Face, false);
    EXPECT_EQ(Selected(0, 1), 0) << "back to the default face";
    EXPECT_EQ(Selected(1, 2), 1112);
    Outfits().ResetCurSelceted(OutfitType::Face, true);
    EXPECT_EQ(Selected(0, 1), 1021) << "back to the worn face";
    EXPECT_EQ(Selected(1, 2), 1112) << "the wear selection stays";
}

TEST_F(CharacterSceneTest, SuitPriceCountsTheMembersNotOwned) {
    ASSERT_TRUE(OpenCharacter());
    EventLog owned{QuenFramework::Modules::EventMsgTypes::Character::OnGetCharacterOutfitList};
    CharacterCppRequest::GetCharacterOutfitList(Master);
    ASSERT_TRUE(StepUntil([&] { return owned.Count(QuenFramework::Modules::EventMsgTypes::Character::OnGetCharacterOutfitList) == 1; }));
    OutfitFaceSuitConfig suit;
    ASSERT_TRUE(CharacterConfigManager::Get().TryGetSuitConfig(11, suit));
    // Worked out from the suit's members and the current ownership, so the test does not depend on
    // particular catalogue prices.
    int32_t expected = 0;
    for (const auto& member : *suit.SuitOutfitList) {
        if (!Outfits().IsOutfitOwned(member.OutfitID)) expected += member.OutfitPrice;
    }
    // Without this, a suit whose members were all owned would make the price comparison pass as 0
    // against 0.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Outfits().GetSuitPrice(11), expected);
    EXPECT_FALSE(Outfits().IsFaceSuitOwned(11));
    // An unknown suit ID is priced at 0.
    EXPECT_EQ(Outfits().GetSuitPrice(999), 0);
    EXPECT_FALSE(Outfits().IsMasterSaveVideoBg()) << "the signed-in user's card has no saved clip";
}

TEST_F(CharacterSceneTest, HostBuyAndDressAnswersChangeOnlyWhatTheHostConfirmed) {
    ASSERT_TRUE(OpenCharacter());
    EventLog events{Events::EventMsgTypes::Character::OnBuyCharacterOutfit, Events::EventMsgTypes::Character::OnGetCharacterOutfitList,
                    Events::EventMsgTypes::Character::OnSetCharacterOutfit};
    CharacterCppRequest::GetCharacterOutfitList(Master);
    ASSERT_TRUE(StepUntil([&] { return events.Count(Events::EventMsgTypes::Character::OnGetCharacterOutfitList) == 1; }));
    EXPECT_TRUE(Outfits().IsOutfitOwned(1102));

    // Selected before it is bought, so once the purchase is confirmed the headdress is owned but
    // not yet worn, and the status becomes NeedSave.
    Outfits().UpdateWearOutfitSelectedData(1, 7, 1151, false);
    CharacterCppRequest::BuyCharacterOutfit(std::vector<OutfitConfig>{Config(1151)});  // 25 gold coins of 500
    ASSERT_TRUE(StepUntil([&] { return events.Count(Events::EventMsgTypes::Character::OnBuyCharacterOutfit) == 1; }));
    EXPECT_TRUE(Outfits().IsOutfitOwned(1151));
    EXPECT_EQ(Group().status, Status::NeedSave);
    const auto state = host.Character()->Snapshot();
    // 500 less 25 leaves 475, and the bound gold stays at 20.
    EXPECT_EQ(state.Users.front().Gold, 500 - Config(1151).OutfitPrice);
    EXPECT_EQ(state.Users.front().BindGold, 20);

    host.Character()->Refuse("buyCharacterOutfit", Host::CharacterHost::TooFewCoins);
    CharacterCppRequest::BuyCharacterOutfit(std::vector<OutfitConfig>{Config(1112)});
    ASSERT_TRUE(Settle());
    // Two requests mean the refused purchase has reached the host as well. The Settle after it
    // gives the refusal time to come back, so the unchanged event count is not just an answer
    // still under way.
    ASSERT_TRUE(StepUntil([&] { return Requests("buyCharacterOutfit").size() == 2; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events.Count(Events::EventMsgTypes::Character::OnBuyCharacterOutfit), 1u) << "a refusal posts nothing";
    EXPECT_FALSE(Outfits().IsOutfitOwned(1112));
    EXPECT_EQ(host.Character()->Snapshot().Users.front().BindGold, 20);

    // The entry holds type 1, part 7 and ID 1151. The selection has not changed since the
    // purchase; the status returns to Same because the worn outfits now match it.
    CharacterCppRequest::SetCharacterOutfit(std::vector<OutfitInfo>{{1, 7, 1151}});
    ASSERT_TRUE(StepUntil([&] { return events.Count(Events::EventMsgTypes::Character::OnSetCharacterOutfit) == 1; }));
    EXPECT_EQ(Group().status, Status::Same) << "the host now says the headdress is worn";
    EXPECT_EQ(host.Character()->Snapshot().Users.front().Current.back().ID, 1151);
}

} // namespace
} // namespace QuenCharacterTest
