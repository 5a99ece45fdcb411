// The room's menu bar and gift barrage on the ready room's root view, as its heads-up children,
// their widgets found by name as a finger finds them, and the web requests the room sent.
#pragma once

#include "tests/ball_ui/support/BallScreensFixture.h"

#include "ball/ui/Gift/MaskedBallGiftBarrageViewController.h"
#include "ball/ui/MenuBar/MenuBarViewController.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"
#include "tools/web_peer/BallSettingLog.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace QuenBallTest {

class BallHudTest : public BallScreensTest {
protected:
    void SetUp() override {
        QuenTools::Web::ServeBallSettingLog(web);
        BallScreensTest::SetUp();
    }

    bool OpenRoomWithMenu() {
        // The root view puts the menu bar in its HUD.
        return OpenReadyRoom() && Widget("MenuBarUI") != nullptr;
    }
    bool OpenRoomWithBarrage() {
        return OpenReadyRoom() && Widget("GiftBarrageUI") != nullptr;
    }

    // The first object of that name under the view's root (the root itself by its own name).
    static TesselEngine::GameObject* Widget(const std::string& root, const std::string& name = {}) {
        auto* top = TesselEngine::GameObject::Find(root);
        if (top == nullptr || name.empty()) return top;
        return QuenFramework::Scenes::UI::SceneView::GetChild(top, name);
    }
    template <class T>
    static T* WidgetOf(const std::string& root, const std::string& name) {
        auto* object = Widget(root, name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    static void TapMenu(const std::string& name) { TapOn(WidgetOf<TesselEngine::Button>("MenuBarUI", name)); }
    static std::string MenuText(const std::string& name) {
        const auto* text = WidgetOf<TesselEngine::Text>("MenuBarUI", name);
        return text != nullptr ? text->text() : std::string("(none)");
    }
    static std::string MaskOf(const std::string& button) {
        const auto* image = WidgetOf<QuenFramework::UI::UriImage>("MenuBarUI", button);
        return image != nullptr ? image->Uri() : std::string("(none)");
    }
    static bool MenuShown() {
        auto* outer = Widget("MenuBarUI", "MenuBar");
        auto* bar = outer != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(outer, "MenuBar") : nullptr;
        return bar != nullptr && bar->activeSelf();
    }

    // Game seconds that pass until done holds, in frames of dt.
    static double SecondsUntil(const std::function<bool()>& done, double dt = 0.05) {
        double passed = 0;
        const bool reached = QuenTest::AdvanceUntil(
            *engine,
            [&] {
                if (done()) return true;
                passed += dt;
                return false;
            },
            dt);
        return reached ? passed : -1;
    }

    // The web requests of that path, each as the JSON object of its "json" query entry.
    [[nodiscard]] std::vector<nlohmann::json> WebRequests(const std::string& path) const {
        std::vector<nlohmann::json> found;
        for (const auto& request : web.Requests()) {
            if (request.Path == path) found.push_back(nlohmann::json::parse(request.Param("json"), nullptr, false));
        }
        return found;
    }
};

} // namespace QuenBallTest
