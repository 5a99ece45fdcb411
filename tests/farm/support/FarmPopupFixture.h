// The farm booted on the peers with the farm web service's routes (tools/web_peer/scenarios/
// farm.json) in front of the bundle server, plus what the popup tests need: the top screen,
// widgets found under it, taps and drags at their screen points, the GETs the web peer saw, and
// a tablet-sized screen on demand.
#pragma once

#include "tests/farm/support/FarmSceneFixture.h"
#include "engine/Input/Input.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Screen.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tools/web_peer/Scenario.h"
#include "uikit/list/ScrollView.h"
#include "TestPaths.h"

#include <cmath>
#include <string>
#include <vector>

namespace QuenFarmTest {

class FarmPopupTest : public FarmSceneTest {
protected:
    void SetUp() override {
        FarmSceneTest::SetUp();
        AddFarmRoutes();
    }
    void TearDown() override {
        if (_tablet) SetTablet(false);
        FarmSceneTest::TearDown();
    }

    // The farm web service's routes, after any a test added first.
    void AddFarmRoutes() {
        for (auto& route : Web::Scenario::Load(FARM_WEB_SCENARIO).Routes) web.AddRoute(std::move(route));
    }

    static QuenFramework::Scenes::UI::SceneViewControllerStack& Stack() {
        return *SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>()->ViewControllerStack();
    }
    // Opens a popup over the top screen as the home screen does.
    template <typename T>
    T& Open(std::any param = {}) {
        Stack().Peek().Popup<T>(std::move(param));
        engine->Step(0);
        return *Top<T>();
    }
    template <typename T>
    static T* Top() {
        return Stack().IsEmpty() ? nullptr : dynamic_cast<T*>(&Stack().Peek());
    }

    // A widget by its path under the top screen's object.
    template <typename T = TesselEngine::GameObject>
    static T* Widget(const std::string& path) {
        auto* screen = Stack().Peek().GameObject();
        if (screen == nullptr) return nullptr;
        const auto slash = path.find('/');
        auto* first = screen->FindDescendant(path.substr(0, slash));
        if (first == nullptr) return nullptr;
        auto* child = slash == std::string::npos ? first->transform() : first->transform()->Find(path.substr(slash + 1));
        if (child == nullptr) return nullptr;
        if constexpr (std::is_same_v<T, TesselEngine::GameObject>) {
            return child->gameObject();
        } else {
            return child->gameObject()->GetComponent<T>();
        }
    }
    static QuenFramework::UI::RecyclerView::ScrollView* List() {
        auto* screen = Stack().Peek().GameObject();
        return screen != nullptr ? screen->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>() : nullptr;
    }
    // The list's visible cells, in record order, as the user sees them.
    static std::vector<TesselEngine::GameObject*> Cells() {
        std::vector<std::pair<int, TesselEngine::GameObject*>> shown;
        for (const auto& item : List()->cellsInUse()) {
            if (item.transform && item.transform->gameObject()->activeSelf()) shown.emplace_back(item.actualIndex, item.transform->gameObject());
        }
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<TesselEngine::GameObject*> cells;
        for (const auto& [index, cell] : shown) cells.push_back(cell);
        return cells;
    }
    static std::string TextOf(TesselEngine::GameObject* cell, const char* path) {
        auto* child = cell->transform()->Find(path);
        auto* text = child != nullptr ? child->gameObject()->GetComponent<TesselEngine::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<no text at ") + path + ">";
    }

    void TapOn(const TesselEngine::Component& widget) {
        Tap(CenterOf(widget));
        engine->RunFrames(2);
    }
    void TapOn(TesselEngine::GameObject* object) { TapOn(*object->GetComponent<TesselEngine::RectTransform>()); }
    // A finger drags the list upwards (towards its end) from its middle, 20 pixels a frame, and
    // lifts once `until` holds (or after 200 pixels).
    void DragListUp(const std::function<bool()>& until = {}) {
        using namespace TesselEngine;
        const Vector2 from = CenterOf(*List());
        InputScript::QueueTouch(0, TouchPhase::Began, from);
        engine->Step(0);
        Vector2 at = from;
        for (int i = 1; i <= 10 && !(until && until()); ++i) {
            at = from + Vector2{0, 20.0f * static_cast<float>(i)};
            InputScript::QueueTouch(0, TouchPhase::Moved, at);
            engine->Step(0);
        }
        InputScript::QueueTouch(0, TouchPhase::Ended, at);
        engine->Step(0);
    }

    // The GETs of that path the web peer saw, their "json" query entries parsed.
    [[nodiscard]] std::vector<Json> Gets(const std::string& path) const {
        std::vector<Json> queries;
        for (const auto& request : web.Requests()) {
            if (request.Path != path || request.Method != "GET") continue;
            Json query = Json::object();
            for (const auto& [key, value] : request.Params) {
                if (key == "json") query = Json::parse(value, nullptr, false);
            }
            queries.push_back(query);
        }
        return queries;
    }
    bool WaitForGets(const std::string& path, size_t count) {
        return Pump([&] { return Gets(path).size() >= count; });
    }

    // A screen of ten inches: the farm's lists take their tablet layouts.
    void SetTablet(bool tablet) {
        const float dpi = engine->Settings().dpi;
        if (tablet && !_tablet) _phone = {TesselEngine::Screen::width(), TesselEngine::Screen::height()};
        _tablet = tablet;
        if (tablet) {
            TesselEngine::Screen::SetResolution(static_cast<int>(std::lround(dpi * 6)), static_cast<int>(std::lround(dpi * 8)));
        } else {
            TesselEngine::Screen::SetResolution(_phone.first, _phone.second);
        }
        engine->Step(0);
    }

private:
    bool _tablet = false;
    std::pair<int, int> _phone{1080, 1920};
};

} // namespace QuenFarmTest
