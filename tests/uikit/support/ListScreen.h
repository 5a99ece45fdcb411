// A test screen with one list, built from a template: a 1080 x 1920 canvas (one canvas unit a
// pixel), an event system, and a list of 600 x 1000 around the screen's centre (screen x 240 to
// 840, y 460 to 1460) whose viewport clips its cells. Cells are 200 x 100 buttons with a
// TestCell that records what it was bound to; scripted touches drive it through the event system.
#pragma once

#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "uikit/UIKitComponents.h"
#include "uikit/list/BaseViewCell.h"
#include "uikit/list/ScrollView.h"

#include <memory>
#include <string>
#include <vector>

namespace TesselTest {

using QuenFramework::UI::RecyclerView::BaseViewCell;
using QuenFramework::UI::RecyclerView::ItemData;
using QuenFramework::UI::RecyclerView::ScrollView;

struct Row final : ItemData {
    explicit Row(int id) : id(id) {}
    int id;
};

// Every binding of every cell, in order: (record index, record id).
struct BindLog {
    std::vector<std::pair<int, int>> binds;
};

class TestCell final : public BaseViewCell {
public:
    TestCell() = default;
    TestCell(const TestCell& other) : BaseViewCell(other), log(other.log) {}

    std::shared_ptr<BindLog> log;
    int boundId = -1;
    int initializeCount = 0;

    void Initialize() override {
        ++initializeCount;
        if (auto* button = GetComponent<TesselEngine::Button>()) {
            button->onClick().AddListener([this] {
                if (DataContext->OnCellClicked) DataContext->OnCellClicked(this, Index());
            });
        }
    }
    void UpdateContent(const std::shared_ptr<ItemData>& record) override {
        auto row = std::dynamic_pointer_cast<Row>(record);
        if (!row) return;
        boundId = row->id;
        if (log) log->binds.emplace_back(Index(), row->id);
    }
};

inline std::vector<std::shared_ptr<Row>> Rows(int count) {
    std::vector<std::shared_ptr<Row>> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<Row>(i));
    return rows;
}

struct ListScreen {
    static constexpr float Left = 240, Right = 840, Bottom = 460, Top = 1460;

    TesselEngine::Engine engine;
    std::shared_ptr<BindLog> log = std::make_shared<BindLog>();
    TesselEngine::GameObject* root = nullptr;
    ScrollView* list = nullptr;

    // listFields: extra JSON fields of the ScrollView component ("\"fixedCount\": 3, ...").
    // extraChildren: more children of the list object (",{...}").
    explicit ListScreen(const std::string& listFields = "", TesselEngine::Vector2 cellSize = {200, 100}, const std::string& extraChildren = "")
        : engine() {
        auto& registry = TesselEngine::ComponentRegistry::Current();
        QuenFramework::UI::RegisterUIKitComponents(registry);
        if (!registry.IsRegistered("TestCell")) registry.Register<TestCell>("TestCell");
        TesselEngine::GameObject::Create("EventSystem")->AddComponent<TesselEngine::EventSystem>();
        std::string cell = "[";
        cell += std::to_string(cellSize.x);
        cell += ", ";
        cell += std::to_string(cellSize.y);
        cell += ']';
        root = TesselEngine::TemplateReader::Instantiate(R"({"name": "Screen",
          "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
          "children": [
            {"name": "List", "components": [
               {"type": "RectTransform", "sizeDelta": [600, 1000]},
               {"type": "Image", "color": [1, 1, 1, 0]},
               {"type": "ScrollView", "viewport": "Viewport", "content": "Viewport/Content", "prefab": "Cell")" +
                                                       (listFields.empty() ? "" : ", " + listFields) + R"(}],
             "children": [
               {"name": "Viewport", "components": [
                  {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0]},
                  {"type": "RectMask2D"}],
                "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}]}]},
               {"name": "Cell", "active": false, "components": [
                  {"type": "RectTransform", "sizeDelta": )" + cell + R"(},
                  {"type": "Image"}, {"type": "Button"}, {"type": "TestCell"}]})" + extraChildren + R"(]}]})");
        list = root->transform()->Find("List")->GetComponent<ScrollView>();
        for (auto* cellBehaviour : root->transform()->Find("List/Cell")->gameObject()->GetComponents<TestCell>()) cellBehaviour->log = log;
        engine.Step();
    }

    [[nodiscard]] TesselEngine::RectTransform* content() const { return list->content(); }
    [[nodiscard]] TesselEngine::Vector2 offset() const { return content()->anchoredPosition(); }

    template <typename T>
    void Reset(const std::vector<std::shared_ptr<T>>& rows, int index = 0) {
        list->ResetList(rows, index);
        engine.RunFrames(3);
    }

    // A finger pressed at from, moved in steps of at most 20 pixels (one a frame) to to, held
    // there for holdFrames frames and lifted.
    void Drag(TesselEngine::Vector2 from, TesselEngine::Vector2 to, int holdFrames = 0, int stepPixels = 20) {
        using namespace TesselEngine;
        InputScript::QueueTouch(0, TouchPhase::Began, from);
        engine.Step();
        const Vector2 delta = to - from;
        const int steps = std::max(1, static_cast<int>(std::ceil(delta.magnitude() / static_cast<float>(stepPixels))));
        for (int i = 1; i <= steps; ++i) {
            InputScript::QueueTouch(0, TouchPhase::Moved, from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
            engine.Step();
        }
        for (int i = 0; i < holdFrames; ++i) {
            InputScript::QueueTouch(0, TouchPhase::Stationary, to);
            engine.Step();
        }
        InputScript::QueueTouch(0, TouchPhase::Ended, to);
        engine.Step();
    }

    // Pressed, moved 10 pixels (the drag begins there), then by move in one frame, and held: the
    // content follows exactly move.
    void DragExactly(TesselEngine::Vector2 from, TesselEngine::Vector2 move, bool release = true) {
        using namespace TesselEngine;
        const Vector2 begin = from + Vector2{0, move.y < 0 ? -10.0f : 10.0f};
        InputScript::QueueTouch(0, TouchPhase::Began, from);
        engine.Step();
        InputScript::QueueTouch(0, TouchPhase::Moved, begin);
        engine.Step();
        InputScript::QueueTouch(0, TouchPhase::Moved, begin + move);
        engine.Step();
        if (!release) return;
        InputScript::QueueTouch(0, TouchPhase::Ended, begin + move);
        engine.Step();
    }

    void Tap(TesselEngine::Vector2 point) {
        TesselEngine::InputScript::Tap(point);
        engine.RunFrames(2);
    }

    // Visible cells by record index.
    [[nodiscard]] std::vector<int> VisibleRecords() const {
        std::vector<int> records;
        for (const auto& item : list->cellsInUse()) {
            if (item.transform && item.transform->gameObject()->activeSelf()) records.push_back(item.actualIndex);
        }
        std::sort(records.begin(), records.end());
        return records;
    }
};

} // namespace TesselTest
