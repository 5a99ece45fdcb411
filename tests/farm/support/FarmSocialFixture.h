// The friend strip, the task list and the result popups as the home page opens them, over the
// farm scene's own screens; taps land on screen points of their widgets.
#pragma once

#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmScreens.h"

#include "engine/UI/Text.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/list/ScrollView.h"

#include <any>
#include <string>

namespace QuenFarmTest {

using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::UI::RecyclerView::ScrollView;
using ::Modules::Farm::FarmFriendManager;

class FarmSocialTest : public FarmSceneTest {
protected:
    // The friend whose farm an earlier test opened outlives its scene, as it does in the app.
    void SetUp() override {
        FarmSceneTest::SetUp();
        FarmManager::SetFriendID(0);
    }
    template <typename T>
    void Open(std::any param = {}) {
        PopupOnTop<T>(std::move(param));
        engine->RunFrames(3);  // lists build their cells at the end of a frame
    }
    // The home page's friend strip and its list.
    static TesselEngine::GameObject* Strip() { return Find("FriendUI"); }
    static ScrollView& StripList() { return *Strip()->GetComponentInChildren<ScrollView>(); }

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
