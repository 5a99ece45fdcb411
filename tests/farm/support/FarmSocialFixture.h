// The friend strip, the task list and the result popups as the home page opens them, over the
// farm scene's own screens; taps land on screen points of their widgets.
#pragma once

#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmScreens.h"

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "farm/QuenGame/Farm/Friend/FriendView.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "uikit/list/ScrollView.h"

#include <memory>
#include <vector>

namespace QuenFarmTest {

using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::UI::RecyclerView::ScrollView;
using ::Modules::Farm::FarmFriendManager;

// The friend strip hung on a screen as the home page hangs it: a row's tap switches the farm
// (the home page's farm switch asks the host for that farm's data), and every friend-list
// event redraws the rows.
class StripScreen final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static inline QuenGame::Farm::Friend::FriendView* view = nullptr;
    static inline std::vector<int32_t> switched;

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        if (message.Type == EventMsgTypes::Farm::OnGetFriendFarmList && view != nullptr) view->ShowFriendList();
    }

protected:
    void OnCreate(const std::any&) override {
        auto strip = std::make_unique<QuenGame::Farm::Friend::FriendView>(*GameObjectCache());
        view = strip.get();
        view->SetCallback([](int32_t userID) {
            switched.push_back(userID);
            if (userID != FarmManager::Get().UserID()) FarmManager::Get().GetFarmData(userID);
        });
        AddSubview(std::move(strip), nullptr);
        RegisterEventMessage(EventMsgTypes::Farm::OnGetFriendFarmList);
        view->RefreshView();
        view->ShowFriendList();
    }
    void OnDestroy() override { view = nullptr; }
};

class FarmSocialTest : public FarmSceneTest {
protected:
    // The friend whose farm an earlier test opened outlives its scene, as it does in the app.
    void SetUp() override {
        FarmSceneTest::SetUp();
        FarmManager::SetFriendID(0);
    }
    void TearDown() override {
        StripScreen::switched.clear();
        FarmSceneTest::TearDown();
    }

    template <typename T>
    void Open(std::any param = {}) {
        PopupOnTop<T>(std::move(param));
        engine->RunFrames(3);  // lists build their cells at the end of a frame
    }
    // The strip's template as the home page's loading step caches it.
    void OpenStrip() {
        auto& controller = *SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
        controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::FarmUI(QuenGame::Farm::Friend::FriendView::Template));
        Open<StripScreen>();
    }

    // The object of the shown cell of a record, or null.
    static TesselEngine::GameObject* Cell(const ScrollView& list, int index) {
        for (const auto& item : list.cellsInUse()) {
            if (item.active && item.actualIndex == index && item.transform) return item.transform->gameObject();
        }
        return nullptr;
    }
    static TesselEngine::GameObject* Part(TesselEngine::GameObject* root, const std::string& path) {
        auto* found = root != nullptr ? root->transform()->Find(path) : nullptr;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static std::string TextOf(TesselEngine::GameObject* root, const std::string& path) {
        auto* object = Part(root, path);
        auto* text = object != nullptr ? object->GetComponent<TesselEngine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<missing " + path + ">";
    }
    static bool Shown(TesselEngine::GameObject* root, const std::string& path) {
        auto* object = Part(root, path);
        return object != nullptr && object->activeInHierarchy();
    }
    // A finger's tap in the middle of the widget.
    void Touch(TesselEngine::GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        TapAt(*engine, PointOf(*widget));
    }
    // The named object anywhere on the canvas (the first one, depth first).
    static TesselEngine::GameObject* Find(const std::string& name) {
        auto* canvas = TesselEngine::GameObject::Find("__UICanvas");
        return canvas != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(canvas, name) : nullptr;
    }
};

} // namespace QuenFarmTest
