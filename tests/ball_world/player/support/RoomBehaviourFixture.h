// Room avatars on the shipped skeletons inside a room that has its member and seat managers, so
// that the state behaviours reach the room manager (joystick lock, members by masked id), the
// room's tables and the configuration bundle's props and effects. The dice game is played
// through its query, as the room's dice game answers it.
#pragma once

#include "ball/world/player/DiceGameQuery.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Animation/Animator.h"
#include "tests/ball_world/support/RoomAvatarFixture.h"
#include "tests/support/Wait.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace QuenTest {

using Modules::MaskedBall::DiceGameQuery;
using Modules::MaskedBall::MaskedBallManager;
using Modules::MaskedBall::PlayerBehavior;
using Modules::MaskedBall::PlayerClip;

class RoomBehaviourFixture : public RoomAvatarFixture {
protected:
    static constexpr double Frame = 0.01;

    void SetUp() override {
        RoomSceneController::withRoomManagers = true;
        RoomAvatarFixture::SetUp();
        EnterRoom();
        DiceGameQuery::Current().Clear();
    }
    void TearDown() override {
        DiceGameQuery::Current().Clear();
        RoomAvatarFixture::TearDown();
        RoomSceneController::withRoomManagers = false;
    }

    [[nodiscard]] static MaskedBallManager& Room() { return MaskedBallManager::Get(); }

    // A member joined to the room on the shipped skeleton of its gender, without outfits.
    PlayerBehavior* Join(int32_t maskedID, int32_t gender, int32_t seat, int32_t wineID = 0, int32_t wineCnt = 0) {
        auto info = Member(maskedID, gender, seat);
        info->WineID = wineID;
        info->WineCnt = wineCnt;
        auto* controller = Room().AddMember(info);
        EXPECT_NE(controller, nullptr);
        EXPECT_TRUE(OutfitsAnswered({}));
        return controller != nullptr ? controller->PlayerBehavior() : nullptr;
    }

    // The own user plays in a dice game (started or not).
    static void PlayDice(bool started) {
        auto& dice = DiceGameQuery::Current();
        dice.IsJoined = [](int32_t user) { return user == 0 || user == Own; };
        dice.IsInGame = [started](int32_t user) { return started && (user == 0 || user == Own); };
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine->Step(Frame);
    }
    // Frames of game time until done holds.
    [[nodiscard]] bool Until(const std::function<bool()>& done) { return AdvanceUntil(*engine, done, Frame); }
    // Until the layer plays the state with no transition running.
    [[nodiscard]] bool UntilSettled(PlayerBehavior* avatar, int layer, int hash) {
        return Until([&] {
            return !avatar->animator->IsInTransition(layer) && avatar->animator->GetCurrentAnimatorStateInfo(layer).shortNameHash == hash;
        });
    }
};

} // namespace QuenTest
