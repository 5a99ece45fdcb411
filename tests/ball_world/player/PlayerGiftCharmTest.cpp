// The gains that rise over a room avatar that receives a gift or a wine, and the plate turning
// to the camera.
#include "ball_world/support/HeadPlateRoom.h"

#include "framework/Localization/LocalizedString.h"

#include <algorithm>
#include <cmath>

using namespace QuenBallTest;
using QuenFramework::LocalizedString;
using TesselEngine::TextMesh;
using TesselEngine::Vector3;

namespace {

class PlayerGiftCharmTest : public HeadPlateRoom {
protected:
    void SetUp() override {
        HeadPlateRoom::SetUp();
        avatar = &AddAvatar({1, 0, 2});
        engine->Step();
        rest = Plate().position();
    }
    [[nodiscard]] TesselEngine::Transform& Plate() const { return *avatar->transform()->Find("giftCharam"); }
    [[nodiscard]] const std::string& Text(const char* child) const { return Plate().Find(child)->GetComponent<TextMesh>()->text(); }

    // Runs frames for the seconds given and returns the highest the plate came.
    float HighestOver(double seconds) {
        float highest = Plate().position().y;
        const int frames = static_cast<int>(std::lround(seconds / TesselEngine::Engine::DefaultFrameSeconds));
        for (int i = 0; i < frames; ++i) {
            engine->Step();
            highest = std::max(highest, Plate().position().y);
        }
        return highest;
    }

    PlayerBehavior* avatar = nullptr;
    Vector3 rest;
};

TEST_F(PlayerGiftCharmTest, TheGainsRiseForAWhileThenEmptyAndThePlateDropsBack) {
    avatar->GiftCharm.PlayGiftCharam(5, 12);
    EXPECT_EQ(Text("Point"), LocalizedString::Get("point") + "+12");
    EXPECT_EQ(Text("Charm"), LocalizedString::Get("charm") + "+5");
    engine->RunFor(0.2);
    EXPECT_GT(Plate().position().y, rest.y + 0.05f);
    EXPECT_LT(Plate().position().y, rest.y + PlayerGiftCharm::RiseHeight);
    EXPECT_EQ(Text("Point"), LocalizedString::Get("point") + "+12");
    engine->RunFor(0.25);
    EXPECT_EQ(Text("Point"), "");
    EXPECT_EQ(Text("Charm"), "");
    EXPECT_NEAR(Plate().position().y, rest.y, 1e-5);
}

// A gain during the rise of the last one restarts from the rest position: the plate never climbs
// higher than one rise and always lands where it started.
TEST_F(PlayerGiftCharmTest, AGainDuringARiseStartsAgainFromTheRestPosition) {
    struct Case {
        const char* name;
        double gap;  // seconds between the gains
    };
    const Case cases[] = {{"early in the rise", 0.1}, {"near its top", 0.35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        avatar->GiftCharm.PlayGiftCharam(1, 1);
        float highest = HighestOver(c.gap);
        avatar->GiftCharm.PlayGiftCharam(2, 3);
        EXPECT_NEAR(Plate().position().y, rest.y, 1e-5);
        EXPECT_EQ(Text("Charm"), LocalizedString::Get("charm") + "+2");
        highest = std::max(highest, HighestOver(0.45));
        EXPECT_LE(highest, rest.y + PlayerGiftCharm::RiseHeight + 1e-4f);
        EXPECT_NEAR(Plate().position().y, rest.y, 1e-5);
        EXPECT_EQ(Text("Charm"), "");
    }
}

// In front of the camera the plate turns about the vertical axis only to face it; behind the
// camera it keeps its rotation.
TEST_F(PlayerGiftCharmTest, ThePlateFacesTheCameraAboutTheVerticalAxisOnlyWhenInFrontOfIt) {
    auto& camera = *MainCamera().transform();
    struct Case {
        const char* name;
        Vector3 cameraAt;
        bool turns;
    };
    const Case cases[] = {
        {"in front, above and to the side", {4, 6, -3}, true},
        {"in front, straight ahead", {1, 2.3f, -5}, true},
        {"behind the camera", {1, 2, 8}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera.SetPosition(c.cameraAt);
        camera.SetRotation({});  // looks along +z
        const auto before = TesselEngine::Quaternion::Euler(0, 37, 0);
        Plate().SetRotation(before);
        engine->Step();
        const Vector3 forward = Plate().forward();
        if (!c.turns) {
            EXPECT_NEAR(forward.x, (before * Vector3::forward()).x, 1e-5);
            EXPECT_NEAR(forward.z, (before * Vector3::forward()).z, 1e-5);
            continue;
        }
        const Vector3 at = Plate().position();
        Vector3 towards{c.cameraAt.x - at.x, 0, c.cameraAt.z - at.z};
        towards = towards / towards.magnitude();
        EXPECT_NEAR(forward.y, 0, 1e-5);
        EXPECT_NEAR(forward.x, towards.x, 1e-4);
        EXPECT_NEAR(forward.z, towards.z, 1e-4);
    }
}

} // namespace
