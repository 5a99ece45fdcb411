// The room's mini-map against the ball host: one marker per member at the member's projected
// place, moving with the avatar; markers of members who leave hidden and reused; a rebuild on a
// new join; the own marker opening the own masked card and another's the member card; and a
// room without extent on an axis keeping the markers on the map's origin there.
#include "tests/ball_ui/support/BallListsFixture.h"

#include "ball/ui/Cards/BusinessCardViewController.h"
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/TextUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::Scenes::MaskedBall::BusinessCard::BusinessCardViewController;
using QuenFramework::Scenes::MaskedBall::MiniMap::AvatarCell;
using QuenFramework::Scenes::MaskedBall::UserData::MaskedBallUserDataViewController;

class MiniMapTest : public BallListsTest {
protected:
    MiniMapViewController* OpenMap() {
        TapOn(WidgetOf<TesselEngine::Button>("MemberUI", "MemberCountImage"));
        return Top<MiniMapViewController>();
    }
    static void CloseMap() {
        TapOn(WidgetOf<TesselEngine::Button>("MiniMapUI", "Close"));
    }
    static std::vector<AvatarCell*> ShownMarkers(const MiniMapViewController& map) {
        std::vector<AvatarCell*> shown;
        for (auto* marker : map.Markers()) {
            if (marker->gameObject()->activeSelf()) shown.push_back(marker);
        }
        return shown;
    }
    static TesselEngine::Vector2 PlaceOf(const AvatarCell& marker) {
        return marker.gameObject()->GetComponent<TesselEngine::RectTransform>()->anchoredPosition();
    }
    static TesselEngine::Vector3 AvatarAt(int32_t maskedID) { return Member(maskedID)->GameObject()->transform()->position(); }
    static void SetScenePos(const char* name, float x, float z) {
        TesselEngine::GameObject::Find(name)->transform()->SetPosition({x, 0, z});
    }
    static void PhysicsStep() { engine->Step(engine->FixedDeltaTime()); }
};

TEST_F(MiniMapTest, EveryMemberHasOneMarkerAtItsProjectedPlaceMovingWithTheAvatar) {
    ASSERT_TRUE(OpenRoomWithLists());
    auto* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->Markers().size(), 3u);
    PhysicsStep();
    // The room as built spans 20 m on both axes: 21 map units per metre across, 31.5 along.
    for (int32_t id : {Master, Rose, Fox}) {
        SCOPED_TRACE(id);
        const auto* marker = map->MarkerOf(id);
        ASSERT_NE(marker, nullptr);
        const auto p = AvatarAt(id);
        EXPECT_NEAR(PlaceOf(*marker).x, p.z * 31.5f, 1e-3);
        EXPECT_NEAR(PlaceOf(*marker).y, -p.x * 21.0f, 1e-3);
    }
    EXPECT_EQ(map->MarkerOf(Rose)->AvatarNameText()->text(), "Rose");

    // The marker follows its avatar in the next physics step.
    Member(Rose)->GameObject()->transform()->SetPosition({2, 0, -3});
    PhysicsStep();
    EXPECT_NEAR(PlaceOf(*map->MarkerOf(Rose)).x, -3 * 31.5f, 1e-3);
    EXPECT_NEAR(PlaceOf(*map->MarkerOf(Rose)).y, -2 * 21.0f, 1e-3);

    CloseMap();
    EXPECT_EQ(Top<MiniMapViewController>(), nullptr);
    auto* again = OpenMap();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Markers().size(), 3u) << "a reopened map makes its markers anew";
}

TEST_F(MiniMapTest, MarkersOfMembersWhoLeaveAreReusedAndAJoinRebuildsTheMap) {
    ASSERT_TRUE(OpenRoomWithLists());
    auto* map = OpenMap();
    ASSERT_NE(map, nullptr);
    Host::BallHost::Member owl;
    owl.MaskedID = 20003;
    owl.Name = "<b>Owl</b>";
    Send(host.Ball()->MemberJoins(owl));
    ASSERT_TRUE(StepUntil([&] { return map->MarkerOf(20003) != nullptr; }));
    EXPECT_EQ(map->Markers().size(), 4u);
    EXPECT_EQ(map->MarkerOf(20003)->AvatarNameText()->text(), QuenFramework::Utils::TextUtils::EscapeRichText("<b>Owl</b>"));

    Send(host.Ball()->MemberLeaves(Fox, 3));
    ASSERT_TRUE(StepUntil([&] { return map->MarkerOf(Fox) == nullptr; }));
    EXPECT_EQ(ShownMarkers(*map).size(), 3u);
    EXPECT_EQ(map->Markers().size(), 4u) << "the hidden marker stays for reuse";

    Host::BallHost::Member kit;
    kit.MaskedID = 20005;
    kit.Name = "Kit";
    Send(host.Ball()->MemberJoins(kit));
    ASSERT_TRUE(StepUntil([&] { return map->MarkerOf(20005) != nullptr; }));
    EXPECT_EQ(map->Markers().size(), 4u);
    EXPECT_EQ(ShownMarkers(*map).size(), 4u);

    Raise(Events::OnJoinMaskedBall);
    std::set<int32_t> ids;
    for (auto* marker : ShownMarkers(*map)) ids.insert(marker->AvatarID());
    EXPECT_EQ(ids, (std::set<int32_t>{Master, Rose, 20003, 20005}));
    EXPECT_EQ(ShownMarkers(*map).size(), 4u);
    EXPECT_EQ(map->Markers().size(), 4u);
}

TEST_F(MiniMapTest, TheOwnMarkerOpensTheOwnMaskedCardAndAnothersTheMemberCard) {
    ASSERT_TRUE(OpenRoomWithLists());
    auto* map = OpenMap();
    ASSERT_NE(map, nullptr);
    PhysicsStep();
    TapOn(map->MarkerOf(Master));
    EXPECT_NE(Top<BusinessCardViewController>(), nullptr);
    EXPECT_FALSE(Screens()->ContainsWhere([](const auto& c) { return dynamic_cast<const MiniMapViewController*>(&c) != nullptr; }));
    EXPECT_FALSE(Screens()->ContainsWhere([](const auto& c) { return dynamic_cast<const MaskedBallUserDataViewController*>(&c) != nullptr; }));
    Top<QuenFramework::Scenes::UI::SceneViewController>()->Close();
    engine->Step(0);

    // Rose sits beside the own seat; she walks off so that her marker lies clear of the own one.
    Member(Rose)->GameObject()->transform()->SetPosition({-6, 0, -6});
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    PhysicsStep();
    TapOn(map->MarkerOf(Rose));
    EXPECT_NE(Top<MaskedBallUserDataViewController>(), nullptr);
}

// The map's scale comes from the room's extent; an axis without extent keeps every marker on the
// map's origin there rather than dividing by zero.
TEST_F(MiniMapTest, TheRoomsExtentSetsTheScaleAndNoExtentKeepsMarkersOnTheOrigin) {
    ASSERT_TRUE(OpenRoomWithLists());
    const struct {
        const char* name;
        float startX, startZ, endX, endZ;
        float ratioX, ratioY;
    } cases[] = {
        {"a 20 by 30 room", -10, -15, 10, 15, 21, 21},
        {"no extent across", 0, -10, 0, 10, 0, 31.5f},
        {"no extent along", -10, 0, 10, 0, 21, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetScenePos("ScenePosStart", c.startX, c.startZ);
        SetScenePos("ScenePosEnd", c.endX, c.endZ);
        auto* map = OpenMap();
        ASSERT_NE(map, nullptr);
        PhysicsStep();
        const auto* marker = map->MarkerOf(Rose);
        ASSERT_NE(marker, nullptr);
        EXPECT_FLOAT_EQ(marker->RatioX(), c.ratioX);
        EXPECT_FLOAT_EQ(marker->RatioY(), c.ratioY);
        const auto place = PlaceOf(*marker);
        ASSERT_TRUE(std::isfinite(place.x) && std::isfinite(place.y));
        const auto p = AvatarAt(Rose);
        EXPECT_NEAR(place.x, p.z * c.ratioY, 1e-3);
        EXPECT_NEAR(place.y, -p.x * c.ratioX, 1e-3);
        CloseMap();
    }
    // The worked example: an avatar at x 5, z 6 in the 20 by 30 room.
    SetScenePos("ScenePosStart", -10, -15);
    SetScenePos("ScenePosEnd", 10, 15);
    auto* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const auto at = map->MarkerOf(Rose)->MapPosition({5, 0, 6});
    EXPECT_FLOAT_EQ(at.x, 126);
    EXPECT_FLOAT_EQ(at.y, -105);
}

} // namespace
} // namespace QuenBallTest
