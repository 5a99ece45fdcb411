/*
 * Plays a user dressing the avatar in the character scene, from the first screen to the module's
 * unload, and prints what the pages show on the way. RunCharacterWalk starts a host peer and a web
 * peer, hands their port and address to the engine and the module, and waits for the scene before
 * it builds a Walk. The Walk steps read pages and managers directly but change them by touches,
 * then wait on a condition with a time limit. They run as one chain in a fixed order, where the
 * first that returns false stops the rest. The outcome ends up in the printed summary and the exit
 * code.
 */
#include "tools/demo/CharacterWalk.h"

#include "character/avatar/AvatarPartTypes.h"
#include "character/outfits/CharacterConfigManager.h"
#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterScene.h"
#include "character/scene/CharacterSceneController.h"
#include "character/scene/CharacterStepManager.h"
#include "character/avatar/CharacterUploadManager.h"
#include "character/ui/BackdropViewController.h"
#include "character/ui/CharacterViewController.h"
#include "character/ui/ShoppingBagsViewController.h"
#include "character/ui/ShowViewController.h"
#include "character/ui/TipsPopoutViewController.h"
#include "engine/Input/Input.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "comm/CommServices.h"
#include "engine/Engine.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Scenes/SceneManager.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Main.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Server.h"
#include "tools/demo/DemoOptions.h"
#include "tools/demo/RealTime.h"
#include "tools/demo/SceneRun.h"
#include "tools/demo/ScreenWatch.h"
#include "tools/demo/StandInScenes.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Scenario.h"
#include "tools/web_peer/AssetBundleServer.h"
#include "tools/web_peer/CharacterServer.h"
#include "tools/web_peer/WebPeer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace QuenDemo {

namespace {

using namespace QuenFramework;
using namespace ::Modules::Character;
using namespace ::QuenGame::Character;
namespace fs = std::filesystem;

// Bounds the single wait from loading the module until the scene is up or the module has unloaded.
constexpr double BootLimitSeconds = 60;
// Applies to one wait, not to a whole step: a step that taps and waits several times gets the full
// limit for each wait.
constexpr double StepLimitSeconds = 20;



// All three conditions are needed: the controller exists, its scene is the active one, and the
// loading scene is gone, so the walk does not start tapping while that scene is still loaded.
bool InCharacter() {
    return Scenes::SceneControllerManager::Get<CharacterSceneController>() != nullptr &&
           TesselEngine::SceneManager::GetActiveScene().name() == "CharacterScene" &&
           !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
}

// Ends the boot wait as well as the wait after Exit, so code that waited for the scene has to ask
// again which of the two happened.
bool Unloaded() { return App::Current().State() == App::AppState::Unloaded; }

// Every selected outfit with a bundle has loaded.
bool SelectionLoaded() {
    auto& configs = CharacterConfigManager::Get();
    for (const auto& info : CharacterManager::Get().GetSelectedOutfits()) {
        // Ids of 0 or below and type 2 do not hold up the wait, and an empty selection counts as
        // loaded at once.
        if (info.OutfitID > 0 && info.OutfitType != 2 && !configs.IsLoaded(info.OutfitID)) return false;
    }
    return true;
}

// The slots as the avatar wears them: each model part's outfit (0 its default, "-" nothing).
std::string WornSlots() {
    // The avatar must exist by now, so call this only once the character scene has been reached.
    auto& avatar = *CharacterCreatureManager::Get().Character;
    std::string line;
    for (const char* key : {"Hair", "Eyebrow", "Eyelash", "Glass", "Headdress", "Facedress", "Suit", "Tops", "Pants", "Shoes"}) {
        const AvatarParts* part = avatar.FindParts(key);
        // A key without a part is left out of the line altogether, unlike a part without a model,
        // which prints as "-".
        if (part == nullptr) continue;
        // A part with GameObjectID 0 gives "Hair=-"; one with a model and OutfitID 0 gives
        // "Hair=0"; one with a model and OutfitID 1102 gives "Hair=1102".
        line += std::string(line.empty() ? "" : " ") + key + "=" + (part->GameObjectID == 0 ? std::string("-") : std::to_string(part->OutfitID));
    }
    OutfitInfo socks;
    // Socks are read from the selection and not from the avatar's parts, so this entry tells what
    // is chosen, with 0 when nothing is.
    line += " Socks=" + (CharacterManager::Get().TryGetSelectedOutfit(1, 3, socks) ? std::to_string(socks.OutfitID) : std::string("0"));
    return line;
}

std::string OutfitName(int32_t outfitID) {
    OutfitConfig config;
    // Without a config the bare id is printed, such as "1102"; with one it follows the name in
    // brackets, and a missing name leaves just the brackets.
    if (!CharacterConfigManager::Get().TryGetOutfitConfig(outfitID, config)) return std::to_string(outfitID);
    return config.OutfitName.value_or("") + " (" + std::to_string(outfitID) + ")";
}

// The pages' screens as the user meets them: the top screen of the scene's stack, and taps and
// drags at screen points through the engine's input, each followed by the frames it needs.
class Walk final {
public:
    // The engine is kept by reference and has to outlive the walk; the watch function is passed on
    // to each RunUntil call made here.
    Walk(TesselEngine::Engine& engine, std::function<void()> watch) : _engine(engine), _watch(std::move(watch)) {}

    // Gives null when the scene, its stack or a top screen of type T is missing, so callers use it
    // to ask whether a page is open. A base class works for T too, which is how the screen watch
    // gets the name of whatever is on top. Ask again after a tap, since the stack may have
    // changed.
    template <class T>
    static T* Top() {
        auto* scene = Scenes::SceneControllerManager::Get<CharacterSceneController>();
        auto* stack = scene != nullptr ? scene->ViewControllerStack() : nullptr;
        if (stack == nullptr || stack->IsEmpty()) return nullptr;
        return dynamic_cast<T*>(&stack->Peek());
    }
    void Print() const { std::printf("  worn  %s\n", WornSlots().c_str()); }

    // Prints the angle the avatar ends at but does not judge it: once the show page is up, this
    // step succeeds whatever the drag did.
    bool TurnOnShowPage() {
        if (Top<ShowViewController>() == nullptr) return Fail("the show page is not shown");
        std::printf("== the user drags the avatar to the right on the show page\n");
        using TesselEngine::InputScript;
        using TesselEngine::TouchPhase;
        // The finger goes from x 400 to 640 at a constant height, in eight moves of 30 with a
        // frame after each, so the page receives a drag spread over frames and not one jump.
        TesselEngine::Vector2 at{400, 1300};
        InputScript::QueueTouch(0, TouchPhase::Began, at);
        Frames(1);
        for (int i = 0; i < 8; ++i) {
            at.x += 30;
            InputScript::QueueTouch(0, TouchPhase::Moved, at);
            Frames(1);
        }
        InputScript::QueueTouch(0, TouchPhase::Ended, at);
        Frames(2);
        const auto* root = TesselEngine::GameObject::Find("Character");
        const float yaw = root != nullptr ? root->transform()->rotation().eulerAngles().y : 0;
        // Angles above 180 are shown as turns the other way: 330 prints as -30.0.
        std::printf("  avatar turned to %.1f degrees\n", yaw > 180 ? yaw - 360 : yaw);
        return true;
    }
    bool Edit() {
        auto* show = Top<ShowViewController>();
        if (show == nullptr) return Fail("the show page is not shown");
        std::printf("== the user taps the edit button\n");
        if (!Tap(show->EditButtonView()->ShowBtn)) return false;
        // The page has to be on top before the outfits are waited for; both must hold, so the next
        // step starts from a fully dressed avatar.
        return Wait([] { return Top<CharacterViewController>() != nullptr; }, "the dress-up page did not open") && Wait(SelectionLoaded, "the avatar");
    }
    bool TypeTab(int32_t type) {
        auto* page = Top<CharacterViewController>();
        if (page == nullptr) return Fail("the dress-up page is not shown");
        std::printf("== the user taps the %s tab\n", type == 0 ? "face" : "clothing");
        // A tab that is already open is not tapped again. Type 0 takes the face toggle, any other
        // value the clothing toggle.
        if (page->CurTypeIndex() != type && !Tap(type == 0 ? page->TypeTabView()->FaceTog : page->TypeTabView()->ClothingTog)) return false;
        // There is no wait here: the page must have switched within the frames that Tap runs.
        if (page->CurTypeIndex() != type) return Fail("the tab did not open");
        std::printf("  tabs  %s\n", TabNames(page->OutfitArea()->Label).c_str());
        return true;
    }
    // The outfit's part tab, style tab and cell (or the cell's buy button).
    bool Choose(int32_t outfitID, bool buy = false) {
        // The outfit's config decides the route: type tab, part tab, style tab, then the cell.
        // Keep this order, because the cell is searched for in the list as the chosen tabs have
        // left it.
        auto* page = Top<CharacterViewController>();
        if (page == nullptr) return Fail("the dress-up page is not shown");
        OutfitConfig config;
        if (!CharacterConfigManager::Get().TryGetOutfitConfig(outfitID, config)) return Fail("no config of outfit " + std::to_string(outfitID));
        if (page->CurTypeIndex() != static_cast<int32_t>(config.Type) && !TypeTab(static_cast<int32_t>(config.Type))) return false;
        auto* area = page->OutfitArea();
        if (!TapRecord<OutfitPartInfo>(area->Label, [&](const OutfitPartInfo& part) { return part.OutfitPart == config.OutfitPart; })) {
            return Fail("no part tab for " + OutfitName(outfitID));
        }
        if (!TapRecord<OutfitStyleInfo>(area->Caption, [&](const OutfitStyleInfo& style) { return style.OutfitStyleType == config.OutfitStyle; })) {
            return Fail("no style tab for " + OutfitName(outfitID));
        }
        // This is a position in the list's data, which may have no cell on screen yet; CellAt
        // finds the object that shows it.
        const int index = IndexOf<OutfitConfig>(area->CharacterContent, [&](const OutfitConfig& shown) { return shown.OutfitID == outfitID; });
        if (index < 0) return Fail("no cell for " + OutfitName(outfitID));
        std::printf("== the user taps %s%s\n", buy ? "the buy button of " : "", OutfitName(outfitID).c_str());
        // A cell that never appears comes back as null, passes through Child as null and makes Tap
        // report the failure.
        if (!Tap(Child(CellAt(area->CharacterContent, index), buy ? "Buy/BuyBnt" : "ContentImg"))) return false;
        // The buy button leads to the shopping bag, so the waiting and printing are left to Buy.
        if (buy) return true;
        if (!Wait(SelectionLoaded, "the outfit did not load")) return false;
        Print();
        return true;
    }
    bool Step(bool back) {
        auto* page = Top<CharacterViewController>();
        if (page == nullptr) return Fail("the dress-up page is not shown");
        std::printf("== the user taps %s\n", back ? "undo" : "redo");
        if (!Tap(back ? page->OutfitArea()->BackStep : page->OutfitArea()->ForwardStep)) return false;
        // Waits for the whole selection because the code here does not know which outfit undo or
        // redo brings back.
        if (!Wait(SelectionLoaded, "the step did not load")) return false;
        Print();
        return true;
    }
    bool PickBackground(int32_t outfitID) {
        auto* page = Top<CharacterViewController>();
        if (page == nullptr) return Fail("the dress-up page is not shown");
        std::printf("== the user taps the background button\n");
        if (!Tap(page->NavView()->PaletteBtn)) return false;
        // Looked up straight after the tap, so the background page has to open within Tap's
        // frames.
        auto* backdrop = Top<BackdropViewController>();
        if (backdrop == nullptr) return Fail("the background page did not open");
        const int index = IndexOf<OutfitConfig>(backdrop->View()->ScrollView, [&](const OutfitConfig& shown) { return shown.OutfitID == outfitID; });
        if (index < 0) return Fail("no background " + std::to_string(outfitID));
        std::printf("== the user picks %s\n", OutfitName(outfitID).c_str());
        if (!Tap(CellAt(backdrop->View()->ScrollView, index))) return false;
        // Printed for the reader only; the step does not compare it with the outfit asked for.
        std::printf("  background slot %d\n", CharacterManager::Get().GetSelectedBackground());
        std::printf("== the user closes the background page\n");
        // Waits until the dress-up page is on top again, since the next step looks for it there.
        return Tap(backdrop->View()->CloseButton) && Wait([] { return Top<CharacterViewController>() != nullptr; }, "the page did not close");
    }
    bool Save() {
        auto* page = Top<CharacterViewController>();
        if (page == nullptr) return Fail("the dress-up page is not shown");
        std::printf("== the user taps save (\"%s\")\n", page->OutfitArea()->KeptText != nullptr ? page->OutfitArea()->KeptText->text().c_str() : "");
        if (!Tap(page->OutfitArea()->Kept)) return false;
        // The tap alone proves nothing, so the step succeeds only if a run started and came to its
        // end.
        return WaitRun();
    }
    bool Buy(int32_t outfitID) {
        if (!Choose(outfitID, true)) return false;
        // The bag must be the top screen as soon as Choose returns; its data may still be empty
        // and is waited for next.
        auto* bag = Top<ShoppingBagsViewController>();
        if (bag == nullptr) return Fail("the shopping bag did not open");
        // The outfit goes on the avatar under the loading overlay first.
        if (!Wait([bag] { return !bag->Data().empty() && SelectionLoaded(); }, "the bag is empty")) return false;
        Print();
        for (const auto& record : bag->Data()) {
            std::printf("  bag   %s %s\n", record->IsSelected ? "[x]" : "[ ]", OutfitName(record->Config.OutfitID).c_str());
        }
        const auto* view = bag->View();
        std::printf("  bag   %s, free %s, paid %s\n", view->AmountText->text().c_str(), view->FreePriceText->text().c_str(), view->PayPriceText->text().c_str());
        std::printf("== the user taps buy\n");
        if (!Tap(view->BuyBtn)) return false;
        if (!WaitRun()) return false;
        // The purchase's toast, two seconds, then the save's.
        const auto start = std::chrono::steady_clock::now();
        // Waits 2.5 s of real time, past the first toast's two seconds so that the second can
        // show. The time must stay below the limit of 3 s, or the wait would run out and the
        // purchase would count as failed.
        return RunUntil(_engine, 3, [start] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(2500); }, _watch);
    }
    bool Exit() {
        auto* page = Top<CharacterViewController>();
        if (page == nullptr) return Fail("the dress-up page is not shown");
        std::printf("== the user taps close\n");
        if (!Tap(page->NavView()->Close)) return false;
        // By now the walk has saved and bought, so it expects to leave without a question. If a
        // popup opens, its buttons are listed and the step fails instead of choosing one.
        if (auto* tips = Top<TipsPopoutViewController>()) {
            for (auto* button : tips->View()->Buttons) std::printf("  offer %s\n", WalkText(button).c_str());
            return Fail("the page asks before it leaves");
        }
        // Success means that the module has unloaded, not merely that the page has closed.
        return Wait(Unloaded, "the module did not unload");
    }

private:
    // Stops a null component before its gameObject() is asked for; the overload below does the
    // rest.
    bool Tap(const TesselEngine::Component* widget) { return widget != nullptr && Tap(widget->gameObject()); }
    bool Tap(const TesselEngine::GameObject* widget) {
        // The touch goes to a screen point and not to the widget itself, so a hidden widget has to
        // be refused here, or the tap would land on whatever else is at that point.
        if (widget == nullptr || !widget->activeInHierarchy()) return Fail("nothing to tap");
        Frames(1);  // the canvas lays out what opened in the last frame
        const auto corners = widget->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give a tap at (200, 230).
        TesselEngine::InputScript::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        // Gives the touch time to take effect. The true returned below says that the tap was sent,
        // not that the page reacted, which callers check for themselves.
        Frames(3);
        return true;
    }
    void Frames(int count) {
        // Counts the calls of the condition: for a count of 3 it answers false at 0, 1 and 2 and
        // true on the fourth call.
        int seen = 0;
        (void)RunUntil(_engine, StepLimitSeconds, [&seen, count] { return seen++ >= count; }, _watch);
    }
    // The text is used only when the limit runs out, as the reason the walk stopped. On success
    // the engine is stepped once more with 0 before the caller reads the pages.
    bool Wait(const std::function<bool()>& done, const std::string& what) {
        if (!RunUntil(_engine, StepLimitSeconds, done, _watch)) return Fail(what);
        _engine.Step(0);
        return true;
    }
    // A save or buy run: the clip records, the host merges or uploads it, then the answers.
    bool WaitRun() {
        // The state is None both before a run and after it, so waiting for None alone would also
        // pass when the tap started nothing. The run therefore has to be seen as Uploading first,
        // right after the tap.
        if (CharacterUploadManager::Get().UploadState() != CharacterUploadManager::State::Uploading) return Fail("no save run started");
        return Wait([] { return CharacterUploadManager::Get().UploadState() == CharacterUploadManager::State::None; }, "the run did not end");
    }
    // Takes and returns null without complaint, so lookups can be nested and checked once, in Tap.
    static TesselEngine::GameObject* Child(const TesselEngine::GameObject* root, const char* path) {
        auto* child = root != nullptr ? root->transform()->Find(path) : nullptr;
        return child != nullptr ? child->gameObject() : nullptr;
    }
    // Gives an empty string if the button has no child named "Text" or that child has no text
    // component.
    static std::string WalkText(const TesselEngine::GameObject* button) {
        auto* text = Child(button, "Text");
        auto* label = text != nullptr ? text->GetComponent<TesselEngine::Text>() : nullptr;
        return label != nullptr ? label->text() : std::string();
    }
    static std::string TabNames(const UI::RecyclerView::ScrollView* list) {
        std::string names;
        // The null test sits in the loop condition, so a missing list simply gives an empty
        // string.
        for (int i = 0; list != nullptr && i < static_cast<int>(list->numItems()); ++i) {
            if (auto part = list->GetData<OutfitPartInfo>(i)) {
                // A part without a name is listed by its number, for example "part 3".
                names += (names.empty() ? "" : ", ") + part->OutfitPartName.value_or("part " + std::to_string(part->OutfitPart));
            }
        }
        return names;
    }
    // Returns the first match, or -1 if there is none or the list is null. Records that are not of
    // type T are passed over.
    template <class T>
    static int IndexOf(const UI::RecyclerView::ScrollView* list, const std::function<bool(const T&)>& match) {
        for (int i = 0; list != nullptr && i < static_cast<int>(list->numItems()); ++i) {
            if (const auto record = list->GetData<T>(i); record && match(*record)) return i;
        }
        return -1;
    }
    // Only the cells in use have objects, so this runs frames until one of them shows the wanted
    // index and is active. It does not scroll, and gives null when the limit runs out. The list
    // must not be null, which callers ensure by calling it only with an index found in that list.
    TesselEngine::GameObject* CellAt(const UI::RecyclerView::ScrollView* list, int index) {
        TesselEngine::GameObject* found = nullptr;
        (void)RunUntil(_engine, StepLimitSeconds, [&] {
            for (const auto& item : list->cellsInUse()) {
                auto* rect = item.transform.Get();
                if (rect != nullptr && item.actualIndex == index && rect->gameObject()->activeInHierarchy()) found = rect->gameObject();
            }
            return found != nullptr;
        }, _watch);
        return found;
    }
    // Prints nothing when no record matches, so the caller can name the outfit it was looking for.
    template <class T>
    bool TapRecord(const UI::RecyclerView::ScrollView* list, const std::function<bool(const T&)>& match) {
        Frames(1);  // a list binds at the end of the frame it was reset in
        const int index = IndexOf<T>(list, match);
        if (index < 0) return false;
        // A tab that is already selected counts as done and is not tapped.
        if (list->DataContext && list->DataContext->SelectedTag == index) return true;
        // The list itself must confirm the new selection, so a tap that had no effect fails the
        // step.
        return Tap(CellAt(list, index)) && list->DataContext && list->DataContext->SelectedTag == index;
    }
    // Returns false in all cases, so a step can print its reason and stop in one statement.
    static bool Fail(const std::string& why) {
        std::printf("== walk stopped: %s\n", why.c_str());
        return false;
    }

    TesselEngine::Engine& _engine;
    std::function<void()> _watch;
};

} // namespace

bool IsCharacterWalk(int argc, char** argv) { return AsksForScene(argc, argv, "character"); }

// Returns 2 if the options cannot be used, 3 if the unload was not clean, 0 if the scene was
// reached and the whole walk passed, and 1 otherwise.
int RunCharacterWalk(int argc, char** argv, const CharacterWalkFolders& folders) {
    const auto parsed = WalkOptions(argc, argv, "character_walk.json");
    if (!parsed) return 2;
    const DemoOptions& options = *parsed;

    QuenTools::Host::HostPeer host;
    auto scenario = QuenTools::Host::Scenario::Load(options.scenario);
    // Whatever scene the scenario file opens, its openScene operations are turned to scene type 1,
    // keeping their other fields. The text is JSON held in a string, hence the parse and dump.
    // This has to happen before the scenario is moved into the host.
    for (auto& op : scenario.Init) {
        if (op.Name != "openScene") continue;
        auto data = nlohmann::json::parse(op.Text);
        data["scene_type"] = 1;
        op.Text = data.dump();
    }
    host.SetScenario(std::move(scenario));
    // The host and the web peer get the same catalogue, so an outfit id means the same outfit on
    // both sides.
    const auto catalogue = QuenTools::Web::CharacterCatalogue::Load(folders.characterOutfits);
    if (auto character = host.Character()) character->SetCatalogue(catalogue.Outfits);
    QuenTools::Host::HostPeer::Observer observer;
    observer.Connected = [](std::size_t n) { std::printf("  host  module connected (#%zu)\n", n); };
    observer.Disconnected = [](std::size_t n) { std::printf("  host  module disconnected (#%zu)\n", n); };
    observer.FrameReceived = [](const QuenTools::Host::ReceivedFrame& frame) {
        // A request is printed here and then dropped by the next check, which lets only operations
        // for the host through.
        if (frame.IsBridgeData(QuenTools::Host::BridgeType::CppRequest)) std::printf("  host  request %s %s\n", frame.Name().c_str(), frame.Payload.dump().c_str());
        if (!frame.IsBridgeData(QuenTools::Host::BridgeType::ToNativeOp)) return;
        std::printf("  host  operation %s %s\n", frame.Name().c_str(), frame.Payload.dump().c_str());
        if (frame.Name() != "mergePNGsToVideoAnimate" || !frame.Payload.is_object()) return;
        // The frames the module wrote, as the host's merge finds them.
        int written = 0;
        const std::string folder = frame.Payload.value("file_path", std::string());
        std::error_code error;
        // With the error code, a folder that cannot be opened yields no entries, so the count
        // stays 0 and no exception leaves the observer. The count is printed beside the module's
        // own so the two can be compared.
        for (const auto& entry : fs::directory_iterator(folder, error)) written += entry.path().extension() == ".png" ? 1 : 0;
        std::printf("  frames %d PNG files in %s, %d counted, %d per second\n", written, folder.c_str(), frame.Payload.value("file_count", 0),
                    frame.Payload.value("frame_rate", 0));
    };
    // Set before the start, so that the first connection is reported as well.
    host.SetObserver(observer);
    host.Start();
    std::printf("== host peer listening on 127.0.0.1:%d, it asks for the character scene; its character host keeps the users' outfits\n",
                host.Port());

    QuenTools::Web::WebPeer web;
    QuenTools::Web::ServeAssetBundles(web, folders.remoteBundles);
    QuenTools::Web::ServeCharacterCatalogue(web, catalogue);
    // Atomic, so the observer may count on another thread than the one that prints the summary. It
    // counts requests: an outfit fetched twice counts twice.
    std::atomic<int> outfitDownloads{0};
    web.SetRequestObserver([&outfitDownloads](const QuenTools::Web::CapturedRequest& request) {
        if (request.Path.starts_with(QuenTools::Web::OutfitBundlePrefix)) {
            ++outfitDownloads;
            std::printf("  web   outfit bundle %s\n", request.Path.c_str());
        }
    });
    web.Start();
    std::printf("== web peer at %s serves the bundles, the outfit catalogue and the outfit bundles\n", web.BaseUrl().c_str());

    TesselEngine::LaunchSettings settings;
    // The walk runs in real time, which the toast wait in Buy relies on, as it measures with the
    // steady clock.
    settings.virtualClock = false;
    settings.rootFolder = fs::absolute(options.outFolder).string();
    settings.streamingAssetsPath = folders.streamingAssets;
    // The module learns the host's port this way, so the host must have been started before the
    // settings are filled in.
    settings.androidIntentIntExtras["ServerPort"] = host.Port();
    TesselEngine::Engine engine(settings);
    InstallCommServices();
    RegisterStandInScenes();
    CharacterScene::Register();  // the real dress-up scene in place of the stand-in
    std::printf("  note  the character scene is built: the demo walks its pages by taps\n");

    int cacheHits = 0;
    // Hits are recognised by the wording of the log line. If that message changes, the summary
    // shows 0 and nothing fails.
    Log::QuenLogger::SubscribeLines([&cacheHits](Log::LogLevel, const std::string& message) {
        if (message.starts_with("==Character== Outfit cache hit: ")) ++cacheHits;
    });
    TesselEngine::Kits::Toast::Current().ToastShown().Subscribe([](const std::string& text) { std::printf("  toast %s\n", text.c_str()); });

    LoadModule(web.BaseUrl());
    // The function names the screen now on top and gives an empty string outside the character
    // scene or while the stack is empty.
    WalkWatch watchScreens(options, [] {
        if (!InCharacter()) return std::string();
        auto* top = Walk::Top<QuenFramework::Scenes::UI::SceneViewController>();
        return top != nullptr ? top->Name() : std::string();
    });
    // A std::function copies what it holds; the reference makes every copy call the one watcher,
    // which UnloadModule also uses later.
    const std::function<void()> watch = std::ref(watchScreens);
    // The wait also ends when the module unloads, so that case is ruled out afterwards: only a
    // boot that reached the scene counts.
    const bool booted = RunUntil(engine, BootLimitSeconds, [] { return InCharacter() || Unloaded(); }, watch) && !Unloaded();
    bool walked = false;
    if (booted) {
        std::printf("== in the character scene; the avatar dresses from the host's current outfits\n");
        Walk walk(engine, watch);
        // The first outfits must be on before any tap. If they do not load in time, the walk
        // counts as stopped without a reason being printed.
        walked = RunUntil(engine, StepLimitSeconds, SelectionLoaded, watch);
        engine.Step(0);
        if (walked) walk.Print();
        // The order matters: undo and redo need the two choices before them, the background page
        // must be closed again before the save, and Exit comes last because it unloads the module.
        walked = walked && walk.TurnOnShowPage() && walk.Edit() && walk.TypeTab(0) && walk.TypeTab(1) && walk.Choose(1102) && walk.Choose(1091) &&
                 walk.Step(true) && walk.Step(false) && walk.PickBackground(1902) && walk.Save() && walk.Buy(1051) && walk.Exit();
        (void)RunUntil(engine, options.seconds, Unloaded, watch);
    } else if (!Unloaded()) {
        // Printed only when the time ran out; if the module unloaded during the boot, the summary
        // alone tells.
        std::printf("== the boot did not end within %.0f s\n", BootLimitSeconds);
    }
    // Runs however the walk ended, even if Exit has already unloaded the module, and its result
    // decides on exit code 3.
    const bool clean = UnloadModule(engine, watchScreens);

    std::printf("== summary\n");
    std::printf("  scene asked for: character\n");
    std::printf("  boot: %s\n", booted ? "reached the scene" : "did not finish");
    std::printf("  walk: %s\n", walked ? "every step dressed" : "stopped");
    std::printf("  outfit bundles: %d downloaded, %d from the outfit cache\n", outfitDownloads.load(), cacheHits);
    std::printf("  state: %s\n", Unloaded() ? "Unloaded" : "not unloaded");
    // The peers stop only after the unload, so they are still there to answer the module while it
    // shuts down.
    web.Stop();
    host.Stop();
    // Checked first, so an unclean unload outranks the result of the walk, even a successful one.
    if (!clean) return 3;
    return booted && walked ? 0 : 1;
}

} // namespace QuenDemo
