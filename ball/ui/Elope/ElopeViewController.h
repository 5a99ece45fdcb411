// The short panel shown when two members are matched by a like: both masked avatars fade in for
// 0.2 s and stay 3 s, then both avatars play their leave effect; the matched pair that includes
// the own user leaves the room a second later to take the call.
//
//   Popup<RoleControl::ElopeViewController>(callInfo);   // a MaskedBallCallInfo
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "engine/Routines/Routine.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace QuenFramework::Scenes::MaskedBall::RoleControl {

class ElopeView;

class ElopeViewController final : public UI::SceneViewController {
public:
    using MaskedBallCallInfo = QuenFramework::API::CppResponse::Model::MaskedBallCallInfo;

    static constexpr float FadeInSeconds = 0.2f;
    static constexpr double ShowSeconds = 3;
    static constexpr double ExitDelaySeconds = 1;

    static void OnSceneLoading(SceneController& controller);
    static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] ElopeView* View() const { return _elopeView; }

protected:
    // param: the matched pair's MaskedBallCallInfo.
    void OnCreate(const std::any& param) override;

private:
    void ShowElope(const std::optional<MaskedBallCallInfo>& info, std::function<void()> callback);
    TesselEngine::Routine Hold(std::function<void()> callback);
    TesselEngine::Routine ExitLater();
    void AfterShow();

    ElopeView* _elopeView = nullptr;
    std::optional<MaskedBallCallInfo> _data;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace QuenFramework::Scenes::MaskedBall::RoleControl
