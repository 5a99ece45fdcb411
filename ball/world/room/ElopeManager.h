// The room's like (elope) flow on every member's client: the own like with its distance rule and
// its countdown, the choosers walking up to the members they chose and waiting there in the
// invitation pose, refusals, cancellations and matches, and the call the host opens for a match of
// the own user. A business manager of the masked-ball scene; the host's like handlers reach it
// while it runs. Main thread only.
//
//   auto& elope = ElopeManager::Get();
//   elope.AddLikeLeftDurationListener([](uint32_t left) { ShowCountdown(left); });
//   elope.DoUserElopeRequest(maskedID, [] { CloseCard(); });   // "maskedBallLike" once it passes
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/API/Handlers/MaskedBallHandlers.h"
#include "engine/Routines/Routine.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Modules::MaskedBall {

class PlayerController;

class ElopeManager final : public QuenFramework::Scenes::SceneBusinessManager,
                           public QuenFramework::API::Handlers::ElopeManagerHandlers {
public:
    using MaskedBallPeerInfo = QuenFramework::API::CppResponse::Model::MaskedBallPeerInfo;
    using MaskedBallSelectedInfo = QuenFramework::API::CppResponse::Model::MaskedBallSelectedInfo;
    using MaskedBallCancelLikeInfo = QuenFramework::API::CppResponse::Model::MaskedBallCancelLikeInfo;
    using MaskedBallRefuseLikeInfo = QuenFramework::API::CppResponse::Model::MaskedBallRefuseLikeInfo;
    using MaskedBallCallInfo = QuenFramework::API::CppResponse::Model::MaskedBallCallInfo;
    using MaskedBallInitInfo = QuenFramework::API::CppResponse::Model::MaskedBallInitInfo;

    // Farther than this (metres) the own user may not like a member.
    static constexpr float MaxLikeDistance = 4.0f;
    // How close a chooser walks up to the member it chose (metres).
    static constexpr float ElopeStoppingDistance = 1.0f;

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static ElopeManager& Get();

    void OnCreate() override;
    // Takes the host's like notices while the scene runs.
    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override { ClearData(); }

    // Seconds left of the own like's countdown; 0 when none runs. Until it has run out the own
    // user cannot like again, whatever became of the like.
    uint32_t LikeLeftDuration = 0;
    // The member the own user has chosen, 0 for none.
    [[nodiscard]] int32_t CurLikeUser() const { return _curLikeUser; }

    // The own user likes the member: checked against the countdown, the room, the own state and
    // the distance; callback runs once the first checks pass, before the distance rule.
    void DoUserElopeRequest(int32_t maskedID, std::function<void()> callback);
    [[nodiscard]] bool IsMasterElope() const;
    // The one listener: replaces any other and hears the current count at once.
    void AddLikeLeftDurationListener(std::function<void(uint32_t)> action);
    // Only one listener is kept, so removing drops it.
    void RemoveLikeLeftDurationListener() { _leftDurationAction = nullptr; }
    // After a match of the own user: opens the call through the host and unloads the room.
    void RouteToNativeCall();
    [[nodiscard]] bool TryGetGameObjectWithMaskID(int32_t maskedID, PlayerController*& controller) const;
    // Forgets the call, the own choice and the open choices; the countdown runs on.
    void ClearData();

    // Members chosen by someone whose like is still open, in the order the likes came (repeats kept).
    [[nodiscard]] const std::vector<int32_t>& ChooseUsers() const { return _chooseUsers; }
    // The match the own user is a party to, if any.
    [[nodiscard]] const std::optional<MaskedBallCallInfo>& CallInfo() const { return _callInfo; }

    void OnMaskedBallLike(int32_t result, const MaskedBallPeerInfo& info) override;
    void OnMemberMaskedBallSelected(int32_t result, const MaskedBallSelectedInfo& info) override;
    void OnMemberMaskedBallCancelLike(int32_t result, const MaskedBallCancelLikeInfo& info) override;
    void OnMemberMaskedBallRefuseLike(int32_t result, const MaskedBallRefuseLikeInfo& info) override;
    void OnMemberMaskedBallSuccess(int32_t result, const MaskedBallCallInfo& info) override;
    // The room's open likes at joining, passed on by the room manager.
    void OnMemberMaskedBallInfo(int32_t result, const MaskedBallInitInfo& info);

private:
    void UpdateLikeLeftDuration(uint32_t duration);
    TesselEngine::Routine LikeCountdown();
    void StartElope(PlayerController& chooser, const PlayerController& chosen);
    void StopElope(int32_t chooserID);

    int32_t _curLikeUser = 0;
    std::optional<MaskedBallCallInfo> _callInfo;
    std::vector<int32_t> _chooseUsers;
    std::function<void(uint32_t)> _leftDurationAction;
    TesselEngine::Coroutine _timer;  // the running countdown, if any
};

} // namespace Modules::MaskedBall
