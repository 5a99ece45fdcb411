// The drop-down on a real screen built from a template, opened and chosen from by taps.
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/UI/Text.h"
#include "uikit/UIKitComponents.h"
#include "uikit/list/GDropDown.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using QuenFramework::UI::GDropDown;

namespace {

// A 300 x 60 drop-down at the screen's centre; its list (300 x 300, cells of 60) lies below it,
// from y 930 down to 630 on the screen.
struct DropScreen {
    Engine engine;
    GameObject* root = nullptr;
    GDropDown* dropDown = nullptr;
    std::vector<int> changes;

    DropScreen() {
        QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        root = TemplateReader::Instantiate(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
          "children": [{"name": "Drop", "components": [{"type": "RectTransform", "sizeDelta": [300, 60]},
              {"type": "GDropDown", "captionToggle": "Caption", "captionText": "Caption/Label", "flag": "Caption/Arrow", "scrollView": "List",
               "options": ["red", "green", "blue"], "selectIndex": 1}],
            "children": [
              {"name": "Caption", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  {"type": "Image"}, {"type": "Toggle", "isOn": false}],
               "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
                            {"name": "Arrow", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}]}]},
              {"name": "List", "components": [{"type": "RectTransform", "sizeDelta": [300, 300], "anchoredPosition": [0, -180]},
                  {"type": "Image", "color": [1, 1, 1, 0]},
                  {"type": "ScrollView", "viewport": "Viewport", "content": "Viewport/Content", "prefab": "Cell"}],
               "children": [
                 {"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0]}, {"type": "RectMask2D"}],
                  "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}]}]},
                 {"name": "Cell", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [300, 60]}, {"type": "Image"}, {"type": "Button"}],
                  "children": [{"name": "title", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
                               {"name": "selected", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]}]}]}]})");
        dropDown = root->transform()->Find("Drop")->GetComponent<GDropDown>();
        dropDown->onValueChanged().AddListener([this](int index) { changes.push_back(index); });
        engine.Step();
    }
    void Tap(Vector2 at) {
        InputScript::Tap(at);
        engine.RunFrames(4);
    }
    [[nodiscard]] std::string Caption() const { return root->transform()->Find("Drop/Caption/Label")->GetComponent<Text>()->text(); }
    [[nodiscard]] std::string CellTitle(int index) const {
        Transform* cell = root->transform()->Find("List/Viewport/Content/" + std::to_string(index));
        return cell != nullptr ? cell->Find("title")->GetComponent<Text>()->text() : "";
    }
};

} // namespace

// Tapping the caption opens the list above a screen-wide mask on the canvas; its cells show the
// options with the selected one marked; tapping another option selects it and closes the list;
// tapping the selected one does nothing; tapping outside closes it.
TEST(GDropDown, OpensOnTheCanvasAndClosesOnAChoiceOrOutside) {
    DropScreen screen;
    EXPECT_EQ(screen.Caption(), "green");
    screen.Tap({540, 960});
    ASSERT_TRUE(screen.dropDown->isOpen());
    EXPECT_EQ(screen.root->transform()->Find("List")->parent(), screen.root->transform());
    EXPECT_EQ(screen.CellTitle(0), "red");
    EXPECT_EQ(screen.CellTitle(2), "blue");
    EXPECT_TRUE(screen.root->transform()->Find("List/Viewport/Content/1/selected")->gameObject()->activeSelf());
    EXPECT_FALSE(screen.root->transform()->Find("List/Viewport/Content/2/selected")->gameObject()->activeSelf());

    screen.changes.clear();
    screen.Tap({540, 930 - 90});  // cell 1, already selected
    EXPECT_TRUE(screen.dropDown->isOpen());
    EXPECT_TRUE(screen.changes.empty());
    screen.Tap({540, 930 - 150});  // cell 2
    EXPECT_EQ(screen.changes, (std::vector<int>{2}));
    EXPECT_EQ(screen.Caption(), "blue");
    EXPECT_FALSE(screen.dropDown->isOpen());
    EXPECT_FALSE(screen.root->transform()->Find("Drop/List")->gameObject()->activeSelf());

    screen.Tap({540, 960});
    ASSERT_TRUE(screen.dropDown->isOpen());
    screen.Tap({100, 100});
    EXPECT_FALSE(screen.dropDown->isOpen());
    EXPECT_EQ(screen.Caption(), "blue");
}

// Selection by index is clamped below at 0; the count selects nothing and empties the caption;
// both raise the events. Removing the selected first option selects 0 again.
TEST(GDropDown, SelectionIsClampedAndSurvivesRemoval) {
    DropScreen screen;
    int coded = -99;
    screen.dropDown->OnValueChanged = [&](int index) { coded = index; };
    screen.dropDown->SetSelectIndex(-5);
    EXPECT_EQ(screen.dropDown->selectIndex(), 0);
    EXPECT_EQ(screen.dropDown->selectValue(), "red");
    screen.dropDown->SetSelectIndex(3);
    EXPECT_EQ(screen.dropDown->selectIndex(), 3);
    EXPECT_EQ(screen.Caption(), "");
    EXPECT_EQ(screen.dropDown->selectValue(), "");
    EXPECT_EQ(coded, 3);
    screen.dropDown->SetSelectValue("green");
    EXPECT_EQ(screen.dropDown->selectIndex(), 1);

    screen.dropDown->SetSelectIndex(0);
    screen.changes.clear();
    screen.dropDown->RemoveAt(0);
    EXPECT_EQ(screen.changes, (std::vector<int>{0}));
    EXPECT_EQ(screen.Caption(), "green");
    screen.dropDown->RemoveAt(7);
    screen.dropDown->RemoveValue("nothing");
    EXPECT_EQ(screen.dropDown->options().size(), 2u);
    screen.dropDown->AddOptions(std::vector<std::string>{"cyan"});
    screen.dropDown->RemoveValue("blue");
    EXPECT_EQ(screen.dropDown->options().back()->text(), "cyan");
}

// The open list re-bound in place (a new selection tag, a forced refresh) fills its option cells
// through the drop-down's own listener on the item-render event.
TEST(GDropDown, OptionCellsAreRefilledWhenTheirListRebindsThem) {
    DropScreen screen;
    screen.Tap({540, 960});
    ASSERT_TRUE(screen.dropDown->isOpen());
    auto* list = screen.root->transform()->Find("List")->GetComponent<QuenFramework::UI::RecyclerView::ScrollView>();
    auto* title = screen.root->transform()->Find("List/Viewport/Content/0/title")->GetComponent<Text>();
    title->SetText("stale");
    list->RefreshList(true);
    EXPECT_EQ(screen.CellTitle(0), "red");
    title->SetText("stale");
    list->SetSelectedTag(list->DataContext->SelectedTag + 1);
    EXPECT_EQ(screen.CellTitle(0), "red");
}
