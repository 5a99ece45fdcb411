// The user's control of the own avatar, the first heads-up child of the room's root view: the
// context action button (sit, stand, cancel the own like, help, cancel an embrace or hand-holding
// invitation), the wine button with its wheel of wine actions and the drink cool-down, the dice
// button that opens the dice controls, the leave-game question when the joystick moves during a
// dice game, and the selected-role panel for a tapped avatar. It follows the own avatar into and
// out of the room's trigger areas, and pops up the elope panel for every matched pair.
//
//   AddChildViewController<RoleControl::RoleControlViewController>();
#pragma once

#include "ball/world/config/MaskedBallConfigNodes.h"
#include "engine/Core/Event.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Vector.h"
#include "engine/Routines/Routine.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace TesselEngine {
class Collider;
}
namespace Framework::UI::_UIScrollView {
class SimpleCricleLayout;
}
namespace Joystick::Runtime {
class Joystick;
}
namespace Modules::MaskedBall {
class PlayerController;
}
namespace TesselEngine::Kits::Cloth {
class TouchInput;
}
namespace QuenFramework::Scenes::RoleControl {
class RoleControlView;
}

namespace QuenFramework::Scenes::MaskedBall::RoleControl {

class ElopeView;

class RoleControlViewController final : public UI::SceneViewController {
public:
    enum class ActionState : int32_t { None = 0, SitDown = 1, StandUp = 2, CancelLike = 3, Help = 4, CancelEmbrace = 5, CancelHands = 6 };

    static constexpr const char* InstructionsObjName = "changjing_guanggaopai_01";  // the help billboard's trigger area
    static constexpr const char* DiceGameArea = "DiceGameArea";

    static constexpr float RET_MAX_VALUE = 234.0f;  // wheel radius unfolded
    static constexpr float RET_MIN_VALUE = 90.0f;   // folded
    static constexpr float RET_X = 0.5384615659713745f;
    static constexpr float RET_Y = 0.7692307829856873f;
    static constexpr float RET_A = 0.4273504316806793f;
    static constexpr float WheelSeconds = 0.1f;

    static void OnSceneLoading(SceneController& controller);
    static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] Scenes::RoleControl::RoleControlView* View() const { return _controlView; }
    [[nodiscard]] ActionState State() const { return _state; }
    [[nodiscard]] bool IsUnfold() const { return _isUnfold; }
    [[nodiscard]] bool IsCDing() const { return _isCDing; }
    [[nodiscard]] bool IsShowDiceExit() const { return _isShowDiceExit; }
    [[nodiscard]] int32_t DrinkingCut() const { return _drinkingCut; }

    void HandleEventMessage(const Core::EventMessage& message) override;

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    [[nodiscard]] static ::Modules::MaskedBall::PlayerController* Own();

    void RefreshActionButton(ActionState state);
    void OnInterActionClick();
    void OnClickSitdown();
    void OnClickStandup();
    void StandUp();
    void OnClickCancelLike();
    void PushToInstructions();
    void CancelActionState();

    void BindTrigger();
    void OnAreaEnter(TesselEngine::Collider& area);
    void OnAreaExit(TesselEngine::Collider& area);
    void OnTouchTap(int finger, TesselEngine::Vector2 position);

    void RefreshWineButton();
    void OnClickWineAction();
    void OnClickDrinkWine(int32_t type);
    void RefreshWineItemButtons(const std::vector<::Modules::MaskedBall::XmlWineNode::WineActionInfo>* list);
    void ApplyWheelValue(float value);
    void CountdownTimer(float seconds);
    void SetIsCDing(bool value);
    TesselEngine::Routine CountdownRoutine();
    void OnWineActionCnt(int32_t wineID, int32_t curActionCnt);
    void ShowBuyWine();
    void SetWineSprites(const std::string& name);

    void OnDiceButtonClick();
    void RefreshDiceGameButton();
    void SetDiceButtonVisible(bool visible);
    void OnJoystickUpdate(TesselEngine::Vector2 value);

    Scenes::RoleControl::RoleControlView* _controlView = nullptr;
    ElopeView* _elopeView = nullptr;  // added hidden; the elope panel has its own controller
    Framework::UI::_UIScrollView::SimpleCricleLayout* _simpleCricleLayout = nullptr;
    bool _isShowMenu = false;
    bool _isShowSelectedRole = false;
    bool _isUnfold = false;
    int32_t _drinkingCut = 0;
    bool _isCDing = false;
    float _timeCD = 0;
    bool _isShowDiceExit = false;
    ActionState _state = ActionState::None;

    TesselEngine::Ref<TesselEngine::Kits::Cloth::TouchInput> _touch;
    TesselEngine::EventToken _tapToken{};
    TesselEngine::Ref<Joystick::Runtime::Joystick> _joystick;
    uint64_t _joystickToken = 0;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // tweens, routines and late callbacks check it
};

} // namespace QuenFramework::Scenes::MaskedBall::RoleControl
