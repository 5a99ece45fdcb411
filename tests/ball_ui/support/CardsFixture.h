// The booted room for the member cards: the room's stack of screens, taps on a card's widgets as
// a finger would, the members' records the cards are opened with, and what the host received.
#pragma once

#include "tests/ball_ui/support/ActionsFixture.h"

#include "ball/ui/AlertView/AlertView.h"
#include "ball/ui/AlertView/AlertViewController.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tests/support/Wait.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>

namespace QuenBallTest {

class CardsTest : public BallSeatsTest {
protected:
    using MemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

    static QuenFramework::Scenes::UI::SceneViewControllerStack& Stack() { return *SceneControllerManager::Get<MaskedBallSceneController>()->ViewControllerStack(); }
    template <class T>
    static T* Top() {
        auto* controller = SceneControllerManager::Get<MaskedBallSceneController>();
        if (controller == nullptr || Stack().IsEmpty()) return nullptr;
        return dynamic_cast<T*>(&Stack().Peek());
    }
    template <class T>
    T* Open(std::any param) {
        Stack().Push<T>(true, std::move(param));
        engine->RunFrames(2);
        return Top<T>();
    }
    static std::shared_ptr<MemberInfo> InfoOf(int32_t maskedID) {
        auto* member = Member(maskedID);
        return member != nullptr ? member->Info() : nullptr;
    }
    // The widget of that name on the top screen.
    static TesselEngine::GameObject* Widget(const std::string& name) {
        if (Stack().IsEmpty() || Stack().Peek().GameObject() == nullptr) return nullptr;
        return Stack().Peek().GameObject()->FindDescendant(name);
    }
    static std::string TextOf(TesselEngine::GameObject* object) {
        auto* text = object != nullptr ? object->GetComponentInChildren<TesselEngine::Text>(true) : nullptr;
        return text != nullptr ? text->text() : std::string("<no text>");
    }
    static bool Shown(const std::string& name) {
        auto* widget = Widget(name);
        return widget != nullptr && widget->activeInHierarchy();
    }
    static TesselEngine::Vector2 PointOf(TesselEngine::GameObject* object) {
        const auto corners = object->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    static void TapAt(TesselEngine::Vector2 point) {
        TesselEngine::InputScript::Tap(point);
        for (int frame = 0; frame < 3; ++frame) engine->Step(0);
    }
    static void TapOn(const std::string& name) {
        engine->Step(0);  // the canvas lays out what was opened this frame
        auto* widget = Widget(name);
        ASSERT_NE(widget, nullptr) << name;
        TapAt(PointOf(widget));
    }
    static void TapOnWidget(const TesselEngine::Component* widget) {
        engine->Step(0);
        ASSERT_NE(widget, nullptr);
        TapAt(PointOf(widget->gameObject()));
    }
    // A corner of the screen, outside every card's content.
    static void TapOutside() { TapAt({4, 4}); }

    // The room's confirmation dialog on top, with the text of that key.
    static bool AlertAsks(const char* key) {
        auto* alert = Top<QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController>();
        return alert != nullptr && TextOf(Widget("TitleText")) == QuenFramework::LocalizedString::Get(key);
    }

    // Everything the module sent before now has reached the host: a later request arrives.
    bool Flush() {
        const size_t queries = Requests("queryMaskedBallUserCard").size();
        MaskedBallCppRequest::QueryMaskedBallUserCard();
        return WaitForRequests("queryMaskedBallUserCard", queries + 1);
    }
    [[nodiscard]] bool ToastSince(size_t mark, const std::string& text) const {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        return std::find(shown.begin() + static_cast<std::ptrdiff_t>(std::min(mark, shown.size())), shown.end(), text) != shown.end();
    }
    [[nodiscard]] static size_t ToastMark() { return TesselEngine::Kits::Toast::Current().Shown().size(); }
};

} // namespace QuenBallTest
