// The whole module in the farm scene on the host peer's farm host: the own farm opens with its
// nine lands, a crop ripens on the farm timer, the module unloads, and re-loads in the same
// process open a friend's farm in the friend role and another user's in the visitor role, each
// with the requests the farm sends on entry.
#include "farm/support/FarmSceneFixture.h"

using namespace QuenFarmTest;

TEST_F(FarmSceneTest, OwnFarmRipensOnTheTimerThenFriendAndVisitorFarmsOpenAfterReloads) {
    ASSERT_TRUE(OpenFarm());
    EXPECT_TRUE(Farm().IsOwner());
    ASSERT_EQ(Land(1).LandStatus, LandItem::Status::Planting);
    ASSERT_EQ(Land(1).PlantStatus, LandItem::LandPlantStatus::Growing);
    const int left = Land(1).ShowMatureLeftDT;
    ASSERT_GT(left, 0);
    Advance(left, 0.25);
    EXPECT_EQ(Land(1).PlantStatus, LandItem::LandPlantStatus::Mature) << "ripe on the farm timer";
    EXPECT_EQ(Land(2).PlantStatus, LandItem::LandPlantStatus::Growing);

    struct Visit {
        const char* name;
        int32_t userID;
        bool isFriend;
        bool visitor;
        std::vector<std::string> requests;
    };
    const Visit visits[] = {
        {"a friend's farm", Friend, true, false,
         {"getCurrencyInfo", "queryCouple", "getFriendFarmList", "getFarmInfo", "getFarmInfo", "getFarmlandList", "queryCouple", "queryPetState"}},
        {"another user's farm", Protected, false, true,
         {"getCurrencyInfo", "getFarmInfo", "getFarmInfo", "getFarmlandList", "queryCouple", "queryPetState"}},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.name);
        App::Current().Unload();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
        ASSERT_TRUE(StepUntilLinkEnded());
        OpenSceneFor(visit.userID, visit.isFriend);
        const size_t from = host.FrameCount();
        ASSERT_TRUE(OpenFarm());
        EXPECT_EQ(Farm().UserID(), visit.userID);
        EXPECT_EQ(Farm().ISVisitor(), visit.visitor);
        EXPECT_FALSE(Farm().IsOwner());
        EXPECT_EQ(RequestNames(from), visit.requests);
        EXPECT_EQ(Lands().LandData().size(), 9u);
    }
    EXPECT_EQ(Lands().LeaseState(), QuenFramework::API::CppResponse::Model::Farm::FarmLeaseState::PlantProtection)
        << "the protected farm's lease state as the farm host keeps it";
}
