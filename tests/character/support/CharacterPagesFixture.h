// The character scene's screens as a finger meets them: the scene booted against the host and
// web peers with the start-up the test chooses (coins, the module that opened the scene, whether
// the user has a saved clip), its stack of screens, the cells of its lists, and taps and drags at
// screen points through the engine's input.
#pragma once

#include "character/ui/AlertViewController.h"
#include "character/ui/BackdropViewController.h"
#include "character/ui/CharacterViewController.h"
#include "character/ui/ShoppingBagsViewController.h"
#include "character/ui/ShowViewController.h"
#include "character/ui/TipsPopoutViewController.h"
#include "engine/Input/Input.h"
#include "engine/UI/Text.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Utils/Format.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tests/character/support/CharacterSceneFixture.h"
#include "TestPaths.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace QuenCharacterTest {

using namespace ::QuenGame::Character;

// One button of the action sheet: its text, whether it is red and whether a separator is under it.
struct Choice {
    std::string text;
    bool red = false;
    bool line = false;
    bool operator==(const Choice&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Choice& choice) {
    return out << "{" << choice.text << (choice.red ? ", red" : "") << (choice.line ? ", line" : "") << "}";
}

struct StartUp {
    int32_t user = Master;
    int module = 1;               // Setting: the dress-up page first
    int64_t gold = 500;           // the module's and the host's balances
    int64_t bind = 20;
    std::string characterFile = "";  // the signed-in user's saved clip; empty: none
};

class CharacterPagesTest : public CharacterSceneTest {
protected:
    // Boots into the scene with that start-up and waits for its first screen.
    bool Start(const StartUp& start) {
        auto scenario = Host::Scenario::Load(E2E_HOST_SCENARIO);
        for (auto& op : scenario.Init) {
            auto data = nlohmann::json::parse(op.Text);
            if (op.Name == "openScene") {
                data["user_id"] = start.user;
                data["from_module"] = start.module;
            } else if (op.Name == "initMasterData") {
                data["gold_coins"] = start.gold;
                data["bind_coins"] = start.bind;
            } else {
                continue;
            }
            op.Text = data.dump();
        }
        for (auto& user : (*scenario.Character)["users"]) {
            if (user["user_id"] != Master) continue;
            user["gold"] = start.gold;
            user["bind_gold"] = start.bind;
            user["character_filename"] = start.characterFile;
        }
        host.SetScenario(std::move(scenario));
        host.Character()->SetCatalogue(catalogue.Outfits);
        if (!OpenCharacter()) return false;
        if (!StepUntil([] { return !Screens().IsEmpty(); })) return false;
        // The dress-up page asks the host for the owned outfits; 1102 is owned and not worn.
        if (Top<CharacterViewController>() != nullptr && start.user == Master) return StepUntil([] { return Outfits().IsOutfitOwned(1102); });
        return true;
    }

    // Leaves the scene (unloading the module) and boots into it again.
    bool Restart(const StartUp& start) {
        if (App::Current().State() != App::AppState::Unloaded && App::Current().State() != App::AppState::None) {
            App::Current().Unload();
            if (!StepUntil([] { return App::Current().State() == App::AppState::Unloaded; })) return false;
            if (!StepUntilLinkEnded()) return false;
        }
        return Start(start);
    }

    static QuenFramework::Scenes::UI::SceneViewControllerStack& Screens() {
        return *SceneControllerManager::Get<CharacterSceneController>()->ViewControllerStack();
    }
    template <class T>
    static T* Top() {
        auto* controller = SceneControllerManager::Get<CharacterSceneController>();
        if (controller == nullptr || controller->ViewControllerStack() == nullptr || Screens().IsEmpty()) return nullptr;
        return dynamic_cast<T*>(&Screens().Peek());
    }

    // A finger's tap at the middle of the widget: down, up, and a frame for what it started.
    static void TapOn(const TesselEngine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        engine->Step(0);  // the canvas lays out what was opened this frame
        TapAt(CenterOf(*widget));
    }
    static void TapOn(const TesselEngine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        TapOn(object->GetComponent<TesselEngine::RectTransform>());
    }
    static void TapAt(TesselEngine::Vector2 point) {
        TesselEngine::InputScript::Tap(point);
        for (int frame = 0; frame < 3; ++frame) engine->Step(0);
    }
    // A one-finger drag in steps of `step` screen points, one 0.02 s frame each.
    static void Drag(TesselEngine::Vector2 from, TesselEngine::Vector2 step, int steps) {
        using TesselEngine::InputScript;
        using TesselEngine::TouchPhase;
        InputScript::QueueTouch(0, TouchPhase::Began, from);
        engine->Step(0.02);
        auto at = from;
        for (int i = 0; i < steps; ++i) {
            at = at + step;
            InputScript::QueueTouch(0, TouchPhase::Moved, at);
            engine->Step(0.02);
        }
        InputScript::QueueTouch(0, TouchPhase::Ended, at);
        engine->Step(0.02);
    }
    // Two fingers about the screen's middle, moving apart (spread > 0) or together per frame.
    static void Pinch(float spread, int steps) {
        using TesselEngine::InputScript;
        using TesselEngine::TouchPhase;
        TesselEngine::Vector2 a{440, 1300};
        TesselEngine::Vector2 b{640, 1300};
        InputScript::QueueTouch(0, TouchPhase::Began, a);
        InputScript::QueueTouch(1, TouchPhase::Began, b);
        engine->Step(0.02);
        for (int i = 0; i < steps; ++i) {
            a.x -= spread / 2;
            b.x += spread / 2;
            InputScript::QueueTouch(0, TouchPhase::Moved, a);
            InputScript::QueueTouch(1, TouchPhase::Moved, b);
            engine->Step(0.02);
        }
        InputScript::QueueTouch(1, TouchPhase::Ended, b);
        InputScript::QueueTouch(0, TouchPhase::Ended, a);
        engine->Step(0.02);
    }

    // Finds the outfit as the user would: its type's toggle, its part tab, its style tab, then a
    // tap on its cell in the grid (or, with buy, on the cell's buy button). False when a step
    // finds nothing to tap.
    bool TapOutfit(int32_t outfitID, bool buy = false) {
        auto* page = Top<CharacterViewController>();
        if (page == nullptr) return false;
        const auto config = Config(outfitID);
        const int32_t type = static_cast<int32_t>(config.Type);
        if (page->CurTypeIndex() != type) {
            TapOn(type == 0 ? page->TypeTabView()->FaceTog : page->TypeTabView()->ClothingTog);
            if (page->CurTypeIndex() != type) return false;
        }
        auto* area = page->OutfitArea();
        if (!TapRecord<OutfitPartInfo>(area->Label, [&](const OutfitPartInfo& part) { return part.OutfitPart == config.OutfitPart; })) return false;
        if (!TapRecord<OutfitStyleInfo>(area->Caption, [&](const OutfitStyleInfo& style) { return style.OutfitStyleType == config.OutfitStyle; })) return false;
        const int index = RecordIndex<OutfitConfig>(area->CharacterContent, [&](const OutfitConfig& shown) { return shown.OutfitID == outfitID; });
        if (index < 0) return false;
        if (!StepUntil([&] { return static_cast<int>(Cells(area->CharacterContent).size()) > index && Cells(area->CharacterContent)[index] != nullptr; })) return false;
        TapOn(Child(Cells(area->CharacterContent)[static_cast<size_t>(index)], buy ? "Buy/BuyBnt" : "ContentImg"));
        return true;
    }
    template <class T>
    static int RecordIndex(const QuenFramework::UI::RecyclerView::ScrollView* list, const std::function<bool(const T&)>& match) {
        if (list == nullptr) return -1;
        for (int i = 0; i < static_cast<int>(list->numItems()); ++i) {
            if (const auto record = list->GetData<T>(i); record && match(*record)) return i;
        }
        return -1;
    }
    // Taps the tab showing the first matching record, unless it is already selected.
    template <class T>
    bool TapRecord(const QuenFramework::UI::RecyclerView::ScrollView* list, const std::function<bool(const T&)>& match) {
        engine->Step(0);  // the lists bind at the end of the frame they were reset in
        const int index = RecordIndex<T>(list, match);
        if (index < 0) return false;
        if (list->DataContext && list->DataContext->SelectedTag == index) return true;
        if (!StepUntil([&] { return static_cast<int>(Cells(list).size()) > index && Cells(list)[index] != nullptr; })) return false;
        TapOn(Cells(list)[static_cast<size_t>(index)]);
        return list->DataContext && list->DataContext->SelectedTag == index;
    }

    // The cells a list shows now, by record index.
    static std::vector<TesselEngine::GameObject*> Cells(const QuenFramework::UI::RecyclerView::ScrollView* list) {
        std::vector<TesselEngine::GameObject*> cells;
        if (list == nullptr) return cells;
        for (const auto& item : list->cellsInUse()) {
            auto* rect = item.transform.Get();
            if (rect == nullptr || !item.active || item.actualIndex < 0 || !rect->gameObject()->activeInHierarchy()) continue;
            const auto index = static_cast<size_t>(item.actualIndex);
            if (cells.size() <= index) cells.resize(index + 1, nullptr);
            cells[index] = rect->gameObject();
        }
        return cells;
    }
    static TesselEngine::GameObject* Child(const TesselEngine::GameObject* root, const char* path) {
        auto* child = root != nullptr ? root->transform()->Find(path) : nullptr;
        return child != nullptr ? child->gameObject() : nullptr;
    }
    static std::string TextOf(const TesselEngine::Text* text) { return text != nullptr ? text->text() : "<no text>"; }
    static bool Shown(const TesselEngine::Component* widget) { return widget != nullptr && widget->gameObject()->activeInHierarchy(); }
    static bool Shown(const TesselEngine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

    // The action sheet's buttons, top to bottom.
    static std::vector<Choice> Choices() {
        std::vector<Choice> choices;
        auto* tips = Top<TipsPopoutViewController>();
        if (tips == nullptr) return choices;
        for (auto* button : tips->View()->Buttons) {
            auto* text = Child(button, "Text")->GetComponent<TesselEngine::Text>();
            choices.push_back({text->text(), text->color().r > 0.5f, Shown(Child(button, "Line"))});
        }
        return choices;
    }
    static std::string L(const char* key) { return QuenFramework::LocalizedString::Get(key); }
};

} // namespace QuenCharacterTest
