// The recycling list under a scripted flick (finger up 60 pixels a frame for 10 frames, released,
// 20 frames of glide, again), one engine frame per iteration: its per-frame cost at 100 000
// records against the same list at 100 records (the cost should not grow with the count), and at
// 10 000 records against a plain list that makes one cell per record and moves them all. Building
// the 10 000-record list (records bound, first frame drawn) is measured against building the
// plain one. "cells" is the number of cell objects each list made.
#include "engine/Engine.h"
#include "engine/EventSystem/DragHandlers.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/EventSystem/PointerEventData.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransformUtility.h"
#include "engine/UI/Text.h"
#include "uikit/UIKitComponents.h"
#include "uikit/list/BaseViewCell.h"
#include "uikit/list/ScrollView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TesselEngine;
using QuenFramework::UI::RecyclerView::BaseViewCell;
using QuenFramework::UI::RecyclerView::ItemData;
using QuenFramework::UI::RecyclerView::ScrollView;

// The title is built once here, so filling a cell later costs a text change and no string
// formatting.
struct Row final : ItemData {
    explicit Row(int id) : id(id), title("Record " + std::to_string(id)) {}
    int id;
    std::string title;
};

// A cell that shows its record's title, as the screens' cells do.
class TitleCell final : public BaseViewCell {
public:
    TitleCell() = default;
    // Copies the base alone and leaves _title unset, so a clone does not hold the label of the
    // cell it was copied from; Initialize looks for the label among the clone's own children.
    TitleCell(const TitleCell& other) : BaseViewCell(other) {}
    void Initialize() override {
        if (Transform* label = transform()->Find("Title")) _title = label->GetComponent<Text>();
    }
    void UpdateContent(const std::shared_ptr<ItemData>& record) override {
        auto row = std::dynamic_pointer_cast<Row>(record);
        // A null record, one that is not a Row, or a cell without a label leaves the shown text as
        // it was.
        if (!row || !_title) return;
        _title->SetText(row->title);
    }

private:
    Ref<Text> _title;
};

// The rival: every record has its own cell, placed once under the content; a drag moves the
// content by the finger's travel, and nothing is recycled.
class PlainList final : public Behaviour, public IBeginDragHandler, public IDragHandler {
public:
    PlainList() = default;
    PlainList(const PlainList& other) : Behaviour(other) {}

    Ref<RectTransform> content;
    Ref<RectTransform> cellTemplate;

    // Needs content and cellTemplate set, and is meant for an empty content: a second call would
    // lay another set of cells over the first. The content's height is row height times record
    // count, and OnDrag derives its scroll limit from it.
    void Build(const std::vector<std::shared_ptr<Row>>& rows) {
        const float height = cellTemplate->rect().height;
        content->SetSizeDelta({600, height * static_cast<float>(rows.size())});
        for (size_t i = 0; i < rows.size(); ++i) {
            GameObject* cell = Object::Instantiate(*cellTemplate->gameObject(), content.Get(), false);
            // Screen marks the template inactive, so each clone is switched on here.
            cell->SetActive(true);
            auto* rect = dynamic_cast<RectTransform*>(cell->transform());
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            // Measured from the content's top left corner, with negative y going down: at height
            // 100, row 0 sits at -50 and row 3 at -350. The x of 300 is the middle of the 600 wide
            // content.
            rect->SetAnchoredPosition({300, -(static_cast<float>(i) + 0.5f) * height});
            cell->GetComponent<TitleCell>()->UpdateContent(rows[i]);
        }
    }
    // Keeps the offset between content and finger, so the content does not jump when the drag
    // starts: content at 0 and finger at 580 give -580, and a finger at 640 then puts the content
    // at 60.
    void OnBeginDrag(PointerEventData& e) override { _start = content->anchoredPosition() - Vector2{0, e.position.y}; }
    void OnDrag(PointerEventData& e) override {
        // The 1000 repeats the List height in Screen: 10 000 rows of 100 can travel 999 000.
        // Nothing here handles the end of a drag, so the content rests in the frames after the
        // release.
        const float limit = content->rect().height - 1000;
        float y = _start.y + e.position.y;
        y = y < 0 ? 0 : (y > limit ? limit : y);
        content->SetAnchoredPosition({0, y});
    }

private:
    Vector2 _start;
};

// Both lists get the same tree and differ only in listComponent, which must be one JSON object
// because it is spliced in after a comma. The names Viewport/Content, Cell and Title are looked up
// by Bench and TitleCell, so renaming one here means renaming it there.
std::string Screen(const std::string& listComponent) {
    return R"({"name": "Screen", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "List", "components": [{"type": "RectTransform", "sizeDelta": [600, 1000]}, {"type": "Image", "color": [1, 1, 1, 0]}, )" +
           listComponent + R"(],
        "children": [
          {"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0]}, {"type": "RectMask2D"}],
           "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}]}]},
          {"name": "Cell", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [600, 100]}, {"type": "Image"}, {"type": "Button"}, {"type": "TitleCell"}],
           "children": [{"name": "Title", "components": [{"type": "RectTransform", "sizeDelta": [500, 60]}, {"type": "Text", "raycastTarget": false}]}]}]}]})";
}

std::vector<std::shared_ptr<Row>> Rows(int count) {
    std::vector<std::shared_ptr<Row>> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<Row>(i));
    return rows;
}

// One engine and a screen with the list or its rival.
struct Bench {
    Engine engine;
    GameObject* root = nullptr;
    // The constructor sets exactly one of list and plain, and Fill and Cells choose their branch
    // by testing list for null.
    ScrollView* list = nullptr;
    PlainList* plain = nullptr;
    int frame = 0;

    explicit Bench(bool recycling) {
        // The component types have to be registered before the template that names them is
        // instantiated. TitleCell and PlainList are registered only if absent, since one process
        // makes many Benches.
        auto& registry = ComponentRegistry::Current();
        QuenFramework::UI::RegisterUIKitComponents(registry);
        if (!registry.IsRegistered("TitleCell")) registry.Register<TitleCell>("TitleCell");
        if (!registry.IsRegistered("PlainList")) registry.Register<PlainList>("PlainList");
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        root = TemplateReader::Instantiate(Screen(recycling ? R"({"type": "ScrollView", "viewport": "Viewport", "content": "Viewport/Content", "prefab": "Cell"})"
                                                            : R"({"type": "PlainList"})"));
        Transform* listObject = root->transform()->Find("List");
        if (recycling) {
            list = listObject->GetComponent<ScrollView>();
        } else {
            plain = listObject->GetComponent<PlainList>();
            plain->content = dynamic_cast<RectTransform*>(listObject->Find("Viewport/Content"));
            plain->cellTemplate = dynamic_cast<RectTransform*>(listObject->Find("Cell"));
        }
        engine.Step();
    }

    // Making the records, handing them over and running three frames all count as build time when
    // Build calls this.
    void Fill(int count) {
        auto rows = Rows(count);
        if (list != nullptr) list->ResetList(rows, 0);
        else plain->Build(rows);
        engine.RunFrames(3);
    }

    // The next frame of the scripted flick.
    void FlickFrame() {
        // One cycle is 32 frames: touch down in phase 0, moves of 60 to 600 in phases 1 to 10,
        // release at 600 in phase 11, then 20 frames without input. The touch is queued before the
        // step so that this same frame can read it.
        const int phase = frame++ % 32;
        const Vector2 start{540, 520};
        if (phase == 0) InputScript::QueueTouch(0, TouchPhase::Began, start);
        else if (phase <= 10) InputScript::QueueTouch(0, TouchPhase::Moved, start + Vector2{0, 60.0f * static_cast<float>(phase)});
        else if (phase == 11) InputScript::QueueTouch(0, TouchPhase::Ended, start + Vector2{0, 600});
        engine.Step();
    }

    [[nodiscard]] double Cells() const {
        return list != nullptr ? static_cast<double>(list->cellsCreated()) : static_cast<double>(plain->content->childCount());
    }
};

void Flick(benchmark::State& state, bool recycling, int count) {
    Bench bench(recycling);
    bench.Fill(count);
    for (auto _ : state) bench.FlickFrame();
    state.SetItemsProcessed(state.iterations());
    state.counters["cells"] = bench.Cells();
}

// Each iteration gets a new Bench, because filling adds cells to what is there. Set-up and
// destruction run with the timer paused, and the cell count is read before the Bench is gone.
void Build(benchmark::State& state, bool recycling, int count) {
    double cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<Bench>(recycling);
        state.ResumeTiming();
        bench->Fill(count);
        state.PauseTiming();
        cells = bench->Cells();
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = cells;
}

// The constant exists so that its initializer registers the benchmarks during static
// initialization, before main runs.
const bool registered = [] {
    benchmark::RegisterBenchmark("ListFlickFrame/Records/Quen", [](benchmark::State& s) { Flick(s, true, 100000); })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ListFlickFrame/Records/Recycling100", [](benchmark::State& s) { Flick(s, true, 100); })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ListFlickFrame10000/Quen", [](benchmark::State& s) { Flick(s, true, 10000); })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ListFlickFrame10000/OneCellPerRecord", [](benchmark::State& s) { Flick(s, false, 10000); })->Unit(benchmark::kMicrosecond);
    // The count is fixed at five because each iteration also sets up and destroys a whole screen
    // outside the timing, which the library's own choice of count would not take into account.
    benchmark::RegisterBenchmark("ListBuild10000/Quen", [](benchmark::State& s) { Build(s, true, 10000); })->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("ListBuild10000/OneCellPerRecord", [](benchmark::State& s) { Build(s, false, 10000); })->Unit(benchmark::kMillisecond)->Iterations(5);
    return true;
}();

} // namespace
