// The catalogue tables of the config manager, filled from the character web service's replies
// as the dress-up scene's preloader fetches them.
#include "tests/character/support/OutfitFixture.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Http/CharacterHttpAPI.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace QuenTest;
using QuenFramework::API::Http::CharacterHttpAPI;
using namespace QuenFramework::API::Http::Model;

namespace {

// Adds one step to the shared outfit fixture: the three web replies are gathered into one preload
// struct, which the first test hands to the manager just as a scene would. The second test skips
// the web and feeds the tables by hand.
class OutfitCatalogue : public OutfitFixture {
public:
    // The three replies the dress-up scene's preloader asks for, for the user's gender.
    Modules::Character::CharacterPreloadData Preload() {
        // The three callbacks write to data and answered by reference, so the wait at the end is
        // also what keeps both in scope while the replies come in.
        Modules::Character::CharacterPreloadData data;
        int answered = 0;
        CharacterHttpAPI::GetOutfitStyleConfigList([&](bool ok, const auto&, std::optional<OutfitStyleConfigListInfo> reply, auto) {
            EXPECT_TRUE(ok);
            data.TabConfig = std::move(reply);
            // Counted even when ok is false, so a failed reply shows up as a failed expectation
            // instead of a wait that runs out.
            ++answered;
        });
        CharacterHttpAPI::GetOutfitConfigList(Gender, [&](bool ok, const auto&, std::optional<OutfitConfigList> reply, auto) {
            EXPECT_TRUE(ok);
            data.ConfigList = std::move(reply);
            ++answered;
        });
        CharacterHttpAPI::GetFaceSuitConfig(Gender, [&](bool ok, const auto&, std::optional<OutfitFaceSuitConfigList> reply, auto) {
            EXPECT_TRUE(ok);
            data.SuitConfigList = std::move(reply);
            ++answered;
        });
        // The replies may arrive in any order, so the wait counts them and does not look for a
        // particular last one.
        EXPECT_TRUE(StepUntil([&] { return answered == 3; }));
        return data;
    }
};

// Keeps the order of the configs, so comparing two id lists checks the sequence as well as the
// members.
std::vector<int32_t> Ids(const std::vector<OutfitConfig>& configs) {
    std::vector<int32_t> ids;
    for (const auto& config : configs) ids.push_back(config.OutfitID);
    return ids;
}

} // namespace

TEST_F(OutfitCatalogue, PreloadFillsTabsConfigsSuitsAndRedBadges) {
    ServeCatalogue();
    auto& manager = EnterScene();
    const auto data = Preload();
    std::vector<OutfitConfig> badges;
    manager.UpdatePreloadData(data, [&](const std::vector<OutfitConfig>& configs) { badges = configs; });

    // The expected list comes from the served catalogue itself, filtered by gender and left in
    // catalogue order, so adding outfits to the catalogue needs no change here.
    std::vector<int32_t> served;
    for (const auto& outfit : catalogue.Outfits) {
        if (outfit["character_id"] == Gender) served.push_back(outfit["outfit_id"]);
    }
    EXPECT_EQ(Ids(manager.GetAllOutfitConfigs()), served) << "in the reply's order";
    EXPECT_EQ(badges.size(), served.size());
    OutfitConfig tops;
    ASSERT_TRUE(manager.TryGetOutfitConfig(FemaleTops(), tops));
    EXPECT_EQ(tops.AndroidAssetBundleFilename, BundleName(FemaleTops()));
    EXPECT_FALSE(manager.TryGetOutfitConfig(1011, tops)) << "a male outfit is not in the female list";

    const auto suits = manager.GetAllFaceSuitConfigs();
    ASSERT_FALSE(suits.empty());
    OutfitFaceSuitConfig suit;
    EXPECT_TRUE(manager.TryGetSuitConfig(suits.front().SuitID, suit));
    // value_or turns a missing member list into an empty one, so an absent list fails the
    // expectation and is not dereferenced.
    EXPECT_FALSE(suit.SuitOutfitList.value_or(std::vector<OutfitConfig>{}).empty());

    // This has to be an ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(manager.TabConfig(), nullptr);
    for (const auto& tab : *manager.TabConfig()->FaceStyleList) EXPECT_NE(tab.OutfitPart, 4) << "no mustache tab for a woman";
    EXPECT_EQ(manager.TabConfig()->WearStyleList->front().OutfitPart, OutfitPartInfo::OutfitPartAll);

    // The request senders read the started manager's configs through the registry.
    auto* registered = QuenFramework::API::Handlers::FeatureRegistry<QuenFramework::API::Handlers::ICharacterConfigManager>::Get();
    ASSERT_EQ(registered, &manager);
    QuenFramework::API::Handlers::OutfitConfigEntry entry;
    ASSERT_TRUE(registered->TryGetOutfitConfig(FemaleTops(), entry));
    EXPECT_EQ(entry.Type, 1);
    EXPECT_EQ(entry.OutfitPart, 1);

    // The masked ball's form finds the same manager in the current controller.
    EXPECT_EQ(&CharacterConfigManager::Get<OutfitSceneController>(), &manager);

    // Called by hand so that the emptied tables can be looked at while the manager object still
    // exists. Outfits and suits are cleared here.
    manager.OnDestroy();
    EXPECT_TRUE(manager.GetAllOutfitConfigs().empty());
    EXPECT_TRUE(manager.GetAllFaceSuitConfigs().empty());
    EXPECT_NE(manager.TabConfig(), nullptr) << "the tabs stay as they were";
}

TEST_F(OutfitCatalogue, ALaterDuplicateIdReplacesAndMovesToTheEnd) {
    ServeCatalogue();
    auto& manager = EnterScene();
    // Sets just the id and the price; the price is what tells two writes of the same id apart.
    auto config = [](int32_t id, int32_t price) {
        OutfitConfig c;
        c.OutfitID = id;
        c.OutfitPrice = price;
        return c;
    };
    // Id 5 is written first, then 6, then 5 again. The second write takes 5 out of its first place
    // and puts it behind 6, so the order reads 6, 5 and the surviving 5 has price 2.
    manager.UpdateAllConfigData({config(5, 1), config(6, 1), config(5, 2)});
    const auto all = manager.GetAllOutfitConfigs();
    EXPECT_EQ(Ids(all), (std::vector<int32_t>{6, 5}));
    EXPECT_EQ(all.back().OutfitPrice, 2);
    manager.UpdateAllConfigData({config(9, 1)});
    EXPECT_EQ(Ids(manager.GetAllOutfitConfigs()), (std::vector<int32_t>{9})) << "the table is replaced, not merged";

    // No suit list leaves the suits as they were; no tab reply leaves the tabs unset.
    manager.UpdateAllSuitConfigData({});
    manager.UpdateAllTabConfigData({});
    EXPECT_EQ(manager.TabConfig(), nullptr);
}
