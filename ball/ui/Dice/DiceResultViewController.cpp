/*
 * Shows the result of a finished round: it sorts and counts the dice, builds the rows, and runs
 * the bar that leads to the next round. Whether the player is seated decides if leaving closes the
 * popup or minimises it, with a flight to the dice button. A press on a row goes through DoClose
 * first and opens the wine or gift popup afterwards. The result object is shared with whoever
 * opened the popup, so its remaining time is read afresh at each use.
 */
#include "ball/ui/Dice/DiceResultViewController.h"

#include "ball/ui/Dice/DiceResultCell.h"
#include "ball/ui/Dice/DiceResultView.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/ui/wine/WineListViewController.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Tween/TransformTweens.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <array>
#include <string>

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

using ::Modules::MaskedBall::ActionManager;
using ::Modules::MaskedBall::DiceGameManager;
using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::PlayerController;
using QuenFramework::API::CppResponse::DiceGameCppRequest;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using ActionType = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameActionType;
using ActionInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameActionInfo;

namespace {

constexpr const char* MiniTexture = "masked_ball_dice_mini";
constexpr const char* CloseTexture = "masked_ball_img_close";

// Falls back to 0 when there is no MasterManager.
int32_t OwnID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

PlayerController* MemberOf(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

void Show(const TesselEngine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

} // namespace

void DiceResultViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    DiceResultCell::Register(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(DiceResultView::Template));
}

void DiceResultViewController::OnCreate(const std::any& param) {
    // any_cast needs the exact shared_ptr type. Any other parameter, or a null pointer, ends up as
    // an empty result, so the rest of the class can use _data without a null check.
    if (const auto* result = std::any_cast<std::shared_ptr<DiceGameResultInfo>>(&param)) _data = *result;
    if (_data == nullptr) _data = std::make_shared<DiceGameResultInfo>();
    // Keeps the table's controller from opening the popup again for a further result notice.
    // Reopening a minimised result through the dice button does not look at this flag.
    DiceGameManager::Get().IsEnableShowResult = false;
    auto view = std::make_unique<DiceResultView>(*GameObjectCache());
    _diceResultView = view.get();
    SetContentView(std::move(view));
    // Needs both _data and _diceResultView, which it uses unchecked, so it has to come after they
    // are set.
    RefreshView();
    if (auto* mini = _diceResultView->MiniButton()) mini->onClick().AddListener([this] { DoClose(nullptr); });
    if (auto* list = _diceResultView->ScrollView()) {
        list->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell* cell, int type) { OnCellClicked(cell, static_cast<CellClickType>(type)); });
    }
    if (auto* next = _diceResultView->JoinButton()) next->onClick().AddListener([this] { OnClickNextGame(); });
    for (int type : {Events::OnExitDiceGame, Events::OnNotifyDiceGameJoin, Events::OnMemberMaskedBallDiceGameAction, Events::OnRefreshSceneNotify}) {
        RegisterEventMessage(type);
    }
}

void DiceResultViewController::OnDestroy() { _alive.reset(); }

// Rebuilds the rows and the face counts together from _data. The rows are kept in _rows because
// OnCellClicked finds the player by the cell's index in it.
void DiceResultViewController::RefreshView() {
    std::array<int, DiceResultView::Faces> counts{};
    _rows.clear();
    if (_data->List) {
        auto& results = *_data->List;
        for (size_t i = 0; i < results.size(); ++i) {
            auto& member = results[i];
            // Sorts inside the shared result itself, so other holders of it see the ascending
            // order too. It has to happen before the record is copied into the row, which shows
            // the dice in the order given.
            if (member.List) std::sort(member.List->begin(), member.List->end());
            auto row = std::make_shared<DiceResultItemData>();
            row->Number = static_cast<int32_t>(i + 1);
            row->Info = member;
            row->OpenUserID = _data->OpenUserID;
            _rows.push_back(std::move(row));
            // A player without a dice list still gets a row and a number, but adds nothing to the
            // counts.
            if (!member.List) continue;
            for (const int32_t face : *member.List) {
                // The range check guards the array index. Rolls of 2, 5, 5 and 1, 5 give the
                // counts 1, 1, 0, 0, 3, 0 for faces 1 to 6.
                if (face >= 1 && face <= DiceResultView::Faces) ++counts[static_cast<size_t>(face - 1)];
            }
        }
    }
    if (auto* list = _diceResultView->ScrollView()) list->ResetList(_rows, 0);
    const auto& totals = _diceResultView->DiceTotals();
    for (size_t face = 0; face < totals.size(); ++face) {
        if (auto* text = totals[face].Get()) text->SetText(std::to_string(counts[face]));
    }
    RefreshNextButton();
    RefreshCloseButton();
}

void DiceResultViewController::RefreshNextButton() {
    auto* slider = _diceResultView->NextSlider();
    auto* next = _diceResultView->JoinButton();
    auto* host = ViewControllerBehaviour();
    // This method runs again when someone leaves the game, so the earlier timer is stopped first;
    // otherwise two loops would update the bar.
    if (host != nullptr && _nextTimer.IsValid()) host->StopCoroutine(_nextTimer);
    _nextTimer = {};
    // Having joined or being seated is enough. Onlookers see neither the bar nor the button, and
    // no timer runs for them.
    const bool plays = DiceGameManager::Get().IsJoined(0) || ActionManager::Get().IsSit(OwnID());
    Show(slider, plays);
    Show(next, plays);
    if (!plays) return;
    SetNextSlider();
    if (host != nullptr) _nextTimer = host->StartCoroutine(NextGameCountdown());
}

// A result without a length has nothing left to wait for: the bar is full.
void DiceResultViewController::SetNextSlider() {
    auto* slider = _diceResultView->NextSlider();
    if (slider == nullptr) return;
    // The bar fills as the wait runs down: Duration equal to TotalDuration gives 0, and a Duration
    // of 0 gives 1. The check on TotalDuration also avoids a division by zero.
    slider->SetValue(_data->TotalDuration > 0 ? 1 - _data->Duration / _data->TotalDuration : 1.0f);
}

TesselEngine::Routine DiceResultViewController::NextGameCountdown() {
    const std::weak_ptr<const char> alive(_alive);
    // The loop only reads Duration and relies on the shared result being updated elsewhere. The
    // last pass runs after the wait in which it reached zero, so the bar is drawn full before the
    // loop ends.
    while (_data->Duration > 0) {
        co_await TesselEngine::WaitForSeconds(NextSliderSeconds);
        // Comes before SetNextSlider and the loop condition, since both use members that are gone
        // once the popup is destroyed.
        if (alive.expired()) co_return;
        SetNextSlider();
    }
}

void DiceResultViewController::RefreshCloseButton() {
    const bool seated = ActionManager::Get().IsSit(OwnID());
    // Set before the early return below, so the button acts correctly even when its picture cannot
    // be loaded.
    _closeType = seated ? CloseType::Mini : CloseType::Close;
    auto* image = _diceResultView->MiniButtonImage();
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    if (image == nullptr || loader == nullptr) return;
    loader->DisplaySprite(ViewControllerBehaviour(), image, QuenGame::PathUtils::MaskedBallTexture(seated ? MiniTexture : CloseTexture), nullptr);
}

void DiceResultViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    SceneViewController::HandleEventMessage(message);
    if (message.Type == Events::OnExitDiceGame) {
        // Leaving the game can change both who may play on and whether the player is seated, so
        // the two controls are worked out again together.
        RefreshNextButton();
        RefreshCloseButton();
    } else if (message.Type == Events::OnRefreshSceneNotify) {
        Close();
    } else if (message.Type == Events::OnMemberMaskedBallDiceGameAction) {
        const auto* action = std::any_cast<ActionInfo>(&message.Data);
        // Only ReadyGame closes the popup. It calls Close directly, as the scene refresh does, so
        // the game is not marked as minimised and nothing flies.
        if (action != nullptr && action->Type == ActionType::ReadyGame) Close();
    }
    // A new round's join notice comes with the ReadyGame action, which closes the popup.
}

// Closes at once for an onlooker and flies to the dice button for a seated player. In both cases
// the callback runs after Close, so the next popup opens once this one has been closed.
void DiceResultViewController::DoClose(std::function<void()> callback) {
    // A second press during the flight is dropped together with its callback, so only the first
    // choice is carried out.
    if (_closing) return;
    const auto finish = [this, callback] {
        Close();
        if (callback) callback();
    };
    if (_closeType != CloseType::Mini) {
        finish();
        return;
    }
    auto& dice = DiceGameManager::Get();
    // The flag lets the dice button open this result again. It is set and announced before the
    // flight, and also when there is no button to fly to.
    dice.IsMinimize = true;
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(Events::OnMinimizedDiceGame, std::any()));
    auto* button = dice.DiceButtonGameObject.Get();
    auto* root = _diceResultView->GameObject();
    if (button == nullptr || root == nullptr) {
        finish();
        return;
    }
    _closing = true;
    auto& flying = *root->transform();
    TesselEngine::Tweening::DOScale(flying, MinimizeScale, MinimizeSeconds);
    const std::weak_ptr<const char> alive(_alive);
    // Both tweens last MinimizeSeconds, so the end of the move stands for both. If another event
    // destroys the popup in mid-flight, the expired reference keeps finish from using it, and the
    // callback is not run.
    TesselEngine::Tweening::DOMove(flying, button->transform()->position(), MinimizeSeconds)->OnComplete([alive, finish] {
        if (!alive.expired()) finish();
    });
}

void DiceResultViewController::OnClickNextGame() {
    // During the pause a press only tells the remaining time in whole seconds and leaves the popup
    // open.
    if (_data->Duration > 0) {
        const auto seconds = QuenFramework::Utils::Format("{0:F0}", _data->Duration);
        TesselEngine::Kits::Toast::Show(QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("masked_ball_next_game_cool"), seconds));
        return;
    }
    // Everything after this works from static calls and the local ID, so it needs no member of the
    // closed popup. The request is sent only if the player is still in the room.
    Close();
    const int32_t own = OwnID();
    if (MemberOf(own) != nullptr) DiceGameCppRequest::StartDiceGame(MaskedBallManager::Get().GetUserName(own));
}

void DiceResultViewController::OnCellClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, CellClickType type) {
    // The index is checked against _rows because the list may report a cell that has no row, such
    // as one with a negative index.
    if (cell == nullptr || cell->Index() < 0 || static_cast<size_t>(cell->Index()) >= _rows.size()) return;
    const int32_t userID = _rows[static_cast<size_t>(cell->Index())]->Info.UserID;
    // The rows are a snapshot of the round, so a player may have left since. The popup then stays
    // open and only a toast appears.
    if (MemberOf(userID) == nullptr) {
        TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get("masked_ball_member_leave_tip"));
        return;
    }
    // The user ID is captured by value, not the cell or the row, since the callback may run only
    // after the flight.
    DoClose([this, userID, type] {
        if (type == CellClickType::Wine) {
            Popup<WineList::WineListViewController>(WineList::WineListViewController::WineParam{userID, 1});
        } else {
            Action::ActionOpenParam open;
            open.TargetUserID = userID;
            open.DefaultMoudle = Action::ActionOpenParam::Module::Flower;
            open.IsDice = true;
            Popup<Action::ActionViewController>(std::move(open));
        }
    });
}

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
