// The trigger areas a room avatar stands in, as the engine's physics reports them through the
// avatar's root script, and the list's own rules.
#include "ball_world/support/HeadPlateRoom.h"

#include "engine/Physics/BoxCollider.h"

#include <string>
#include <vector>

using namespace QuenBallTest;
using TesselEngine::BoxCollider;
using TesselEngine::Collider;
using TesselEngine::Vector3;

namespace {

class PlayerColliderTriggerTest : public HeadPlateRoom {
protected:
    // A trigger box 2 m wide round the point.
    static BoxCollider& Area(const std::string& name, Vector3 at) {
        auto* area = TesselEngine::GameObject::Create(name);
        area->transform()->SetPosition(at);
        auto* box = area->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2, 2});
        return *box;
    }
    static std::vector<std::string> Names(const PlayerColliderTrigger& trigger) {
        std::vector<std::string> names;
        for (const auto& collider : trigger.Colliders()) names.push_back(collider != nullptr ? collider->name() : "(gone)");
        return names;
    }
};

// Moving from one area straight into the next: the listeners hear the exit first, then the
// enter, and the list holds only the area the avatar stands in.
TEST_F(PlayerColliderTriggerTest, ExitsComeBeforeEntersAndTheListKeepsEntryOrder) {
    Area("Seat1", {0, 1, 0});
    Area("Seat2", {5, 1, 0});
    Area("Sofa", {5, 1, 0.5f});
    auto& avatar = AddAvatar({0, 0, 0});
    std::vector<std::string> heard;
    avatar.ColliderTrigger.AddOnTriggerEnterListener([&](Collider& c) { heard.push_back("enter " + c.name()); });
    avatar.ColliderTrigger.AddOnTriggerExitListener([&](Collider& c) { heard.push_back("exit " + c.name()); });
    engine->RunFor(0.05);
    EXPECT_EQ(Names(avatar.ColliderTrigger), (std::vector<std::string>{"Seat1"}));

    avatar.transform()->SetPosition({5, 0, 0});
    engine->RunFor(0.05);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Seat1", "exit Seat1", "enter Seat2", "enter Sofa"}));
    EXPECT_EQ(Names(avatar.ColliderTrigger), (std::vector<std::string>{"Seat2", "Sofa"}));

    avatar.transform()->SetPosition({20, 0, 0});
    engine->RunFor(0.05);
    EXPECT_TRUE(avatar.ColliderTrigger.Colliders().empty());
}

TEST_F(PlayerColliderTriggerTest, EnteringTwiceListsTwiceAndOneExitRemovesOne) {
    auto& seat = Area("Seat", {30, 1, 0});
    auto& sofa = Area("Sofa", {40, 1, 0});
    PlayerColliderTrigger trigger;
    trigger.OnTriggerEnter(seat);
    trigger.OnTriggerEnter(sofa);
    trigger.OnTriggerEnter(seat);
    EXPECT_EQ(Names(trigger), (std::vector<std::string>{"Seat", "Sofa", "Seat"}));
    trigger.OnTriggerExit(seat);
    EXPECT_EQ(Names(trigger), (std::vector<std::string>{"Sofa", "Seat"}));
    trigger.OnTriggerExit(seat);
    trigger.OnTriggerExit(seat);  // not listed any more: nothing to remove
    EXPECT_EQ(Names(trigger), (std::vector<std::string>{"Sofa"}));
    trigger.Unload();
    EXPECT_TRUE(trigger.Colliders().empty());
}

// One listener of each kind: setting another replaces it; the list works without any.
TEST_F(PlayerColliderTriggerTest, ANewListenerReplacesTheLastOne) {
    auto& seat = Area("Seat", {30, 1, 0});
    PlayerColliderTrigger trigger;
    trigger.OnTriggerEnter(seat);
    trigger.OnTriggerExit(seat);
    std::vector<std::string> heard;
    trigger.AddOnTriggerEnterListener([&](Collider&) { heard.push_back("first enter"); });
    trigger.AddOnTriggerEnterListener([&](Collider&) { heard.push_back("second enter"); });
    trigger.AddOnTriggerExitListener([&](Collider&) { heard.push_back("first exit"); });
    trigger.AddOnTriggerExitListener([&](Collider&) { heard.push_back("second exit"); });
    trigger.OnTriggerEnter(seat);
    trigger.OnTriggerExit(seat);
    EXPECT_EQ(heard, (std::vector<std::string>{"second enter", "second exit"}));
}

} // namespace
