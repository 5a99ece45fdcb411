// The dice screens in the ready room over the peers: the own user and the room's members take
// dice seats at the ball host, the host's dice notices drive the world, and the screens are
// tapped and dragged as a finger would. The role-control bar's dice button is pressed through
// the event it posts.
#pragma once

#include "tests/ball_ui/support/BallScreensFixture.h"

#include "ball/ui/Dice/DiceGameActionView.h"
#include "ball/ui/Dice/DiceGameActionViewController.h"
#include "ball/ui/Dice/DiceResultView.h"
#include "ball/ui/Dice/DiceResultViewController.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/dice/DiceGameManager.h"
#include "engine/Input/Input.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tests/ball_ui/support/RoomEvents.h"

#include <algorithm>
#include <string>
#include <vector>

namespace QuenBallTest {

using QuenFramework::Scenes::MaskedBall::DiceGame::DiceGameActionView;
using QuenFramework::Scenes::MaskedBall::DiceGame::DiceGameActionViewController;
using QuenFramework::Scenes::MaskedBall::DiceGame::DiceResultView;
using QuenFramework::Scenes::MaskedBall::DiceGame::DiceResultViewController;
using DiceEvents = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using DiceState = DiceGameManager::DiceGameState;

inline constexpr int32_t Rose = 20001;  // seat 1 of the room
inline constexpr int32_t Fox = 20002;
inline constexpr uint32_t DiceSeatOne = 201;  // the dice table's first seat object

// Two routes reach the screens: the controls are looked up by object name wherever they are, while
// the result popup must be the top of the room's screen stack. Open the ready room first, then
// seat the own user or members, then tap or read.
class DiceScreensTest : public BallScreensTest {
protected:
    static DiceGameManager& Dice() { return DiceGameManager::Get(); }
    // The dice controls' screen, found as a finger finds it: by its template's name.
    static TesselEngine::GameObject* ControlsWidget(const std::string& name) {
        auto* top = TesselEngine::GameObject::Find("DIceGameActionUI");
        return top != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(top, name) : nullptr;
    }
    static bool Shown(const std::string& name) {
        auto* object = ControlsWidget(name);
        // An inactive parent hides the widget as well. False also covers a screen that is not
        // there, so it does not tell closed from hidden.
        return object != nullptr && object->activeInHierarchy();
    }
    static std::string TextUnder(const std::string& view, const std::string& name) {
        auto* parent = ControlsWidget(view);
        // The search goes through the named view first, so that a child name used in several views
        // resolves to the one in that view.
        auto* child = parent != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(parent, name) : nullptr;
        auto* text = child != nullptr ? child->GetComponent<TesselEngine::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<no text>");
    }
    static TesselEngine::Slider* SliderUnder(const std::string& view) {
        auto* parent = ControlsWidget(view);
        // The slider's name is fixed; the view argument alone picks which slider is meant.
        auto* child = parent != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(parent, "TimeSlider") : nullptr;
        return child != nullptr ? child->GetComponent<TesselEngine::Slider>() : nullptr;
    }
    static void TapControl(const std::string& name) {
        auto* object = ControlsWidget(name);
        // A failed ASSERT leaves only this helper; the test body runs on unless it checks for the
        // failure itself.
        ASSERT_NE(object, nullptr) << name;
        TapOn(object->GetComponent<TesselEngine::RectTransform>());
    }
    // Raise posts the event without data and steps one frame of zero game time, so anything that
    // needs time to pass must still be waited for with AdvanceUntil.
    static void PressDiceButton() { Raise(DiceEvents::OnRoleControlDiceButtonClick); }

    // Null while another kind of screen lies on top of the popup.
    static DiceResultViewController* Result() { return Top<DiceResultViewController>(); }
    static TesselEngine::GameObject* ResultWidget(const std::string& path) {
        auto* popup = Result();
        auto* root = popup != nullptr && popup->View() != nullptr ? popup->View()->GameObject() : nullptr;
        auto* child = root != nullptr ? root->transform()->Find(path) : nullptr;
        return child != nullptr ? child->gameObject() : nullptr;
    }
    // The result rows on screen, in row order.
    static std::vector<TesselEngine::GameObject*> ResultCells() {
        auto* popup = Result();
        auto* list = popup != nullptr && popup->View() != nullptr ? popup->View()->ScrollView() : nullptr;
        // Rows are gathered with their index because the list's own order of cells in use is not
        // relied on: indexes 2, 0, 1 come out as 0, 1, 2. Inactive cells are left out.
        std::vector<std::pair<int, TesselEngine::GameObject*>> shown;
        if (list == nullptr) return {};
        for (const auto& item : list->cellsInUse()) {
            if (item.transform && item.transform->gameObject()->activeSelf()) shown.emplace_back(item.actualIndex, item.transform->gameObject());
        }
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<TesselEngine::GameObject*> cells;
        for (const auto& [index, cell] : shown) cells.push_back(cell);
        return cells;
    }
    // Null passes through, so Part can be nested in TextOf or UriOf; a missing cell then shows up
    // as their placeholder text in a failed comparison instead of a crash.
    static TesselEngine::GameObject* Part(TesselEngine::GameObject* cell, const std::string& path) {
        auto* child = cell != nullptr ? cell->transform()->Find(path) : nullptr;
        return child != nullptr ? child->gameObject() : nullptr;
    }
    static std::string TextOf(TesselEngine::GameObject* object) {
        auto* text = object != nullptr ? object->GetComponentInChildren<TesselEngine::Text>(true) : nullptr;
        return text != nullptr ? text->text() : std::string("<no text>");
    }
    static std::string UriOf(TesselEngine::GameObject* object) {
        auto* image = object != nullptr ? object->GetComponent<QuenFramework::UI::UriImage>() : nullptr;
        return image != nullptr ? image->Uri() : std::string("<no image>");
    }
    // Face 3 gives a path ending in "masked_ball_dice_3.png". The number is not range-checked.
    static std::string DiceTexture(int face) { return "Assets/Bundles/MaskedBall/UI/Texture/masked_ball_dice_" + std::to_string(face) + ".png"; }
    static void TapObject(TesselEngine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        // Goes by the rectangle, not a Button, so plain images and rows can be tapped too. Without
        // a RectTransform the assertion in TapOn fails.
        TapOn(object->GetComponent<TesselEngine::RectTransform>());
    }

    // Toasts are kept for the engine's whole run: only those since the mark count.
    void MarkToasts() { toastMark = TesselEngine::Kits::Toast::Current().Shown().size(); }
    [[nodiscard]] bool ToastedSinceMark(const std::string& text) const {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        // With a mark of 2 and five toasts, entries 2, 3 and 4 are searched. The mark must not
        // exceed the list's size, which holds as long as the list only grows.
        return std::find(shown.begin() + static_cast<std::ptrdiff_t>(toastMark), shown.end(), text) != shown.end();
    }

    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    // The own user on the dice table's first seat.
    bool SitAtDiceTable() {
        // The own user sits through the world's ActionManager, whereas MemberSits plays another
        // member through the ball host.
        ActionManager::Get().SitDown(DiceSeatOne, nullptr);
        // Waits for this very seat object, so sitting elsewhere does not satisfy it.
        return StepUntil([] { return ActionManager::Get().GetSitObjID(Master) == DiceSeatOne; });
    }
    // A room member on a dice seat.
    bool MemberSits(int32_t maskedID, int32_t seat) {
        // The host builds the envelopes for the member's request, and Send passes them on in
        // order.
        Send(host.Ball()->DiceRequest(maskedID, "enterDiceGame", {{"_seatID", seat}}));
        // Any seat satisfies this wait, so a member who already sat somewhere makes it true at
        // once, before the new seat has arrived.
        return StepUntil([=] { return ActionManager::Get().IsSit(maskedID); });
    }
    // Game time passes until done holds.
    bool AdvanceUntil(const std::function<bool()>& done) { return QuenTest::AdvanceUntil(*engine, done, 0.02); }

    // Starts at 0 for each test, which means every toast of the run counts until MarkToasts is
    // called.
    size_t toastMark = 0;
};

} // namespace QuenBallTest
