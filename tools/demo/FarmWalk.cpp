#include "tools/demo/FarmWalk.h"

#include "engine/Input/Input.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Camera.h"
#include "engine/Time/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Home/HomeBottomView.h"
#include "farm/QuenGame/Farm/Home/HomeTopView.h"
#include "farm/QuenGame/Farm/Vegetables/VegetablesView.h"
#include "farm/QuenGame/Farm/Vegetables/VegetablesViewController.h"
#include "framework/App.h"
#include "tools/demo/FarmWalkParts.h"
#include "uikit/list/ScrollView.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <optional>

namespace QuenDemo {

namespace {

using namespace WalkParts;
using Item = Modules::Farm::FarmLandItem;
using Modules::Farm::FarmLandManager;
using QuenGame::Farm::FarmManager;

constexpr auto PesticideButton = QuenGame::Farm::Home::HomeBottomView::FuncBtnEnum::eFB_BtnPestic;
constexpr auto FertilizerButton = QuenGame::Farm::Home::HomeBottomView::FuncBtnEnum::eFB_BtnFertil;
constexpr auto ShopButton = QuenGame::Farm::Home::HomeBottomView::FuncBtnEnum::eFB_BtnShop;

// Where the main camera shows a land's crop model; nothing when the land has none.
std::optional<TesselEngine::Vector2> CropPoint(int32_t landID) {
    const auto* crop = Modules::Farm::FarmCreatureManager::Get().Creatures().GetCreature<Modules::Farm::FarmCreatureManager::Crop>(
        static_cast<uint32_t>(landID));
    const auto* model = crop != nullptr ? crop->Model().GameObject() : nullptr;
    const auto* camera = TesselEngine::Camera::main();
    if (model == nullptr || camera == nullptr) return std::nullopt;
    const auto screen = camera->WorldToScreenPoint(model->transform()->position() + TesselEngine::Vector3{0, 0.3F, 0});
    return TesselEngine::Vector2{screen.x, screen.y};
}

// The top bar as the user reads it: level, experience and the three counters.
std::string TopBar(const QuenGame::Farm::FarmViewController& home) {
    using Widget = QuenGame::Farm::Home::HomeTopView::FuncUIEnum;
    const auto* top = home.TopView();
    if (top == nullptr) return {};
    const auto text = [top](Widget widget) {
        const auto* shown = top->GetComponent<TesselEngine::Text>(widget);
        return shown != nullptr ? shown->text() : std::string("?");
    };
    return text(Widget::eFB_LevelText) + ", exp " + text(Widget::eFB_ExpText) + ", stars " + text(Widget::eFB_StarText) + ", gold " +
           text(Widget::eFB_GoldText) + ", vouchers " + text(Widget::eFB_VoucherText);
}

// The land's pest model is still there (it dies after the spray).
bool PestShown(int32_t landID) {
    return landID != 0 && Modules::Farm::FarmCreatureManager::Get().Creatures().GetCreature<Modules::Farm::FarmCreatureManager::Pest>(
                              static_cast<uint32_t>(landID)) != nullptr;
}

// The friend strip's row of a user: a friend's row by the friend list's order, the own row on top.
TesselEngine::GameObject* StripRow(const QuenGame::Farm::FarmViewController& home, int32_t userID) {
    auto* strip = home.FriendStrip();
    if (strip == nullptr) return nullptr;
    if (userID == MasterID()) return strip->GetChild("FriendCell");
    const auto& friends = Modules::Farm::FarmFriendManager::Get().FriendList();
    for (size_t i = 0; i < friends.size(); ++i) {
        if (friends[i]->UserID != userID) continue;
        for (const auto& item : strip->ScrollView()->cellsInUse()) {
            if (item.active && item.actualIndex == static_cast<int>(i) && item.transform) return item.transform->gameObject();
        }
    }
    return nullptr;
}

// A finger on a farm switch's row, or the strip's callback when the row is not on screen.
void SwitchTo(QuenGame::Farm::FarmViewController& home, int32_t userID) {
    if (auto* row = StripRow(home, userID)) {
        TesselEngine::InputScript::Tap(Middle(*row));
        return;
    }
    home.OnFarmSwitched(userID);
}

int32_t FirstPestLand() {
    for (const auto& land : FarmLandManager::Get().LandData()) {
        if (land->PestState == Item::LandPestState::Pest) return land->LandID;
    }
    return 0;
}

// The shown farm's own data has arrived and no curtain hides it.
bool Landed(int32_t userID, const QuenGame::Farm::FarmViewController& home) {
    const auto& farm = FarmManager::Get();
    const auto* curtain = home.AnimaitonView();
    return farm.UserID() == userID && farm.Info().UserID == userID && FarmLandManager::Get().LandData().size() == 9 &&
           (curtain == nullptr || !curtain->Visibility());
}

// Where the main camera shows a plot's near corner, clear of any crop on it.
std::optional<TesselEngine::Vector2> PlotPoint(int32_t landID) {
    const auto* camera = TesselEngine::Camera::main();
    if (camera == nullptr) return std::nullopt;
    const auto position = Modules::Farm::FarmCreatureManager::Get().LandPosition(landID);
    const auto screen = camera->WorldToScreenPoint(position + TesselEngine::Vector3{0.7F, 0.05F, -0.7F});
    return TesselEngine::Vector2{screen.x, screen.y};
}

int32_t FirstEmptyLand() {
    for (const auto& land : FarmLandManager::Get().LandData()) {
        if (land->LandStatus == Item::Status::Empty) return land->LandID;
    }
    return 0;
}

// The seed list's first unlocked seed on screen, the one a finger taps to plant it.
TesselEngine::GameObject* FirstSeed(QuenGame::Farm::Vegetables::VegetablesViewController& seeds) {
    const auto* view = seeds.View();
    const auto* list = view != nullptr ? view->ScrollView : nullptr;
    if (list == nullptr) return nullptr;
    // Cells kept just outside the list's window are clipped: only a seed inside it takes a finger.
    const auto window = list->gameObject()->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    const auto inside = [&window](TesselEngine::Vector2 p) {
        return p.x > window[0].x && p.x < window[2].x && p.y > window[0].y && p.y < window[2].y;
    };
    TesselEngine::GameObject* first = nullptr;
    int firstIndex = 0;
    for (const auto& item : list->cellsInUse()) {
        if (!item.active || !item.transform) continue;
        auto* picture = QuenFramework::Scenes::UI::SceneView::GetChild(item.transform->gameObject(), "ContentImage");
        if (picture == nullptr || !picture->activeInHierarchy() || !inside(Middle(*picture))) continue;
        const auto* lock = QuenFramework::Scenes::UI::SceneView::GetChild(item.transform->gameObject(), "LockImage");
        if (lock != nullptr && lock->activeInHierarchy()) continue;  // a locked seed asks to be unlocked
        if (first != nullptr && item.actualIndex >= firstIndex) continue;
        first = picture;
        firstIndex = item.actualIndex;
    }
    return first;
}

} // namespace

void FarmWalk::Frame() {
    if (_step == Step::Done) return;
    auto* screens = Screens();
    if (screens == nullptr) return;
    auto* home = Home();
    if (auto* seeds = dynamic_cast<QuenGame::Farm::Vegetables::VegetablesViewController*>(&screens->Peek()); seeds != nullptr && _step == Step::Plant) {
        // The seed list the user opened to plant: once it has drawn its seeds, the first unlocked
        // one is tapped; when none is in its window the user swipes back towards the first seeds.
        Describe();
        if (_swipeFrame > 0) {
            Swipe(*seeds);
            return;
        }
        if (++_popupFrames < ReadingFrames) return;
        _popupFrames = 0;
        if (auto* seed = FirstSeed(*seeds)) {
            Say("== the user taps the first unlocked seed of the list\n");
            TesselEngine::InputScript::Tap(Middle(*seed));
        } else if (!_swiped) {
            Say("== the user swipes the seed list back to its first seeds\n");
            _swiped = true;
            Swipe(*seeds);
            return;
        } else {
            Say("== the seed list shows no unlocked seed; the user closes it\n");
            TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
        }
        GoTo(Step::Planted);
        return;
    }
    if (home == nullptr) {
        try {
            if (OnPetPage(screens->Peek()) || OverHome(screens->Peek())) return;
        } catch (const std::exception& error) {
            Stopped(error);
            return;
        }
        // Any other popup over the home page (a reward, a harvest result): the user reads it and
        // closes it with the back key, the next one of a chain then opens.
        Describe();
        if (++_popupFrames == 1) SayFigures(screens->Peek());
        if (_popupFrames == ReadingFrames) {
            _popupFrames = 0;
            Say("== the user closes %s\n", screens->Peek().Name().c_str());
            TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
        }
        return;
    }
    _popupFrames = 0;
    try {
        Describe();
        Walk(*home);
    } catch (const std::exception& error) {
        Stopped(error);
    }
}

void FarmWalk::Stopped(const std::exception& error) {
    // While the farm unloads its managers go one by one, and a step may find one gone: that
    // ends the walk quietly. Any other failure is the walk's own and is said.
    const auto state = QuenFramework::App::Current().State();
    if (state == QuenFramework::App::AppState::Unloading || state == QuenFramework::App::AppState::Unloaded) return;
    Say("  walk  a step failed: %s\n", error.what());
}

void FarmWalk::Walk(QuenGame::Farm::FarmViewController& home) {
    auto& lands = FarmLandManager::Get();
    switch (_step) {
    case Step::WaitForLands:
        if (!Landed(MasterID(), home)) return;
        _harvestLand = lands.GetMinMeturedLand();
        _pestLand = FirstPestLand();
        if (_harvestLand == 0) {
            Say("== no crop is ripe on the own farm\n");
            GoTo(Step::Spray);
            return;
        }
        if (const auto point = CropPoint(_harvestLand)) {
            Say("== the user taps the ripe crop on land %d\n", _harvestLand);
            _resultShown = false;
            TesselEngine::InputScript::Tap(*point);
            GoTo(Step::Harvest);
            return;
        }
        Say("== land %d shows no crop to tap\n", _harvestLand);
        GoTo(Step::Spray);
        return;
    case Step::Harvest: {
        // The harvest has landed once its crop has shrunk, the bars count again and its result
        // has shown (a slow machine shows the result well after the crop has gone).
        const auto* land = lands.GetLand(_harvestLand);
        if ((land != nullptr && land->LandStatus == Item::Status::Planting) || lands.VegAnimatorOver) return;
        if (!_resultShown && ++_waitFrames < 10 * ReadingFrames) return;
        Say("== the user taps the pesticide button%s\n", _pestLand == 0 ? " (no land has pests)" : "");
        if (auto* button = home.BottomView() != nullptr ? home.BottomView()->ButtonOf(PesticideButton) : nullptr) {
            TesselEngine::InputScript::Tap(Middle(*button->gameObject()));
        }
        GoTo(Step::Spray);
        return;
    }
    case Step::Spray:
        if (lands.HasPest() || PestShown(_pestLand)) return;
        Say("== the user taps friend %d in the friend strip\n", _friendID);
        SwitchTo(home, _friendID);
        GoTo(Step::Visit);
        return;
    case Step::Visit: {
        if (!Landed(_friendID, home)) return;
        _stealLand = lands.GetMinMeturedLand();
        const auto point = _stealLand != 0 ? CropPoint(_stealLand) : std::nullopt;
        if (!point) {
            Say("== nothing is ripe to steal on friend %d's farm\n", _friendID);
            GoTo(Step::Steal);
            return;
        }
        Say("== the user taps the ripe crop on land %d of friend %d's farm\n", _stealLand, _friendID);
        _resultShown = false;
        TesselEngine::InputScript::Tap(*point);
        GoTo(Step::Steal);
        return;
    }
    case Step::Steal: {
        // The theft has landed once the land is no longer ripe for the taking and the user has
        // read what was stolen.
        const auto* land = _stealLand != 0 ? lands.GetLand(_stealLand) : nullptr;
        if (land != nullptr && land->PlantStatus == Item::LandPlantStatus::Mature) return;
        if (land != nullptr && !_resultShown && ++_waitFrames < 10 * ReadingFrames) return;
        Say("== the user taps their own farm in the friend strip\n");
        SwitchTo(home, MasterID());
        GoTo(Step::Return);
        return;
    }
    case Step::Return: {
        if (!Landed(MasterID(), home)) return;
        Say("== back on the own farm\n");
        _plantLand = FirstEmptyLand();
        const auto point = _plantLand != 0 ? PlotPoint(_plantLand) : std::nullopt;
        if (!point) {
            Say("== no land is empty to plant\n");
            GoTo(Step::PetShown);
            return;
        }
        Say("== the user taps the empty land %d\n", _plantLand);
        TesselEngine::InputScript::Tap(*point);
        GoTo(Step::Plant);
        return;
    }
    case Step::Plant:
        // The tap opens the seed list (Frame plants from it); without a list the walk ends.
        if (++_waitFrames < ReadingFrames) return;
        Say("== the seed list did not open\n");
        GoTo(Step::PetShown);
        return;
    case Step::Planted: {
        const auto* land = lands.GetLand(_plantLand);
        if (land != nullptr && land->LandStatus != Item::Status::Planting && ++_waitFrames < 10 * ReadingFrames) return;
        const bool planted = land != nullptr && land->LandStatus == Item::Status::Planting;
        Say("== land %d %s\n", _plantLand, planted ? "is planted" : "stays empty");
        if (!planted) {
            GoTo(Step::PetShown);
            return;
        }
        Next();
        return;
    }
    case Step::Fertilize: {
        if (++_waitFrames < ReadingFrames) return;  // the user looks at the new crop a moment
        auto* button = home.BottomView() != nullptr ? home.BottomView()->ButtonOf(FertilizerButton) : nullptr;
        if (button != nullptr && button->gameObject()->activeInHierarchy()) {
            Say("== the user taps the fertilizer button (%d left)\n", FarmManager::Get().Info().FertilizerCount);
            TesselEngine::InputScript::Tap(Middle(*button->gameObject()));
        }
        Next();
        return;
    }
    case Step::Ripen: {
        const auto* land = lands.GetLand(_plantLand);
        if (land != nullptr && land->LandStatus == Item::Status::Planting && land->PlantStatus == Item::LandPlantStatus::Growing) {
            // The crop's own time left, read once, bounds the wait: a crop that has not ripened
            // by then ends this part of the walk with a line rather than running out its time.
            const double now = TesselEngine::Time::time();
            if (_ripenBy < 0) _ripenBy = now + std::max(land->ShowMatureLeftDT, land->MatureLeftDT) + RipenMarginSeconds;
            if (now < _ripenBy) return;
            Say("== the crop on land %d did not ripen in its time\n", _plantLand);
            GoTo(Step::PetShown);
            return;
        }
        const auto point = land != nullptr && land->Matured() ? CropPoint(_plantLand) : std::nullopt;
        if (!point) {
            Say("== the crop on land %d is gone before it ripened\n", _plantLand);
            GoTo(Step::PetShown);
            return;
        }
        Say("== the crop on land %d is ripe; the user taps it\n", _plantLand);
        _resultShown = false;
        TesselEngine::InputScript::Tap(*point);
        Next();
        return;
    }
    case Step::Harvested: {
        // In once the crop has shrunk, the bars count again and a result popup has been closed.
        const auto* land = lands.GetLand(_plantLand);
        const bool landed = (land == nullptr || land->LandStatus != Item::Status::Planting) && !lands.VegAnimatorOver && _resultShown;
        if (!landed && ++_waitFrames < 10 * ReadingFrames) return;
        Say("== the harvest of land %d %s\n", _plantLand, landed ? "is in" : "did not come");
        Next();
        return;
    }
    case Step::PetShown:
    case Step::PetPatrol:
    case Step::OpenPetPage:
    case Step::PetPage:
    case Step::PetPageClosed:
    case Step::FeedPet:
    case Step::Fed: WalkPet(); return;
    case Step::OpenShop: {
        if (++_waitFrames < ReadingFrames) return;  // the user watches the pet a moment
        auto* button = home.BottomView() != nullptr ? home.BottomView()->ButtonOf(ShopButton) : nullptr;
        if (button == nullptr) {
            Say("== the home bar shows no shop button\n");
            GoTo(Step::Done);
            return;
        }
        Say("== the user taps the shop button (balance: %s)\n", Balance().c_str());
        TesselEngine::InputScript::Tap(Middle(*button->gameObject()));
        Next();
        return;
    }
    case Step::ShopListed:
    case Step::Bought:
        // The shop (FarmWalkShop.cpp) moves these steps on; the home page back on top means
        // the shop did not open or was closed before its purchase landed.
        if (++_waitFrames < 10 * ReadingFrames) return;
        Say("== the shop did not open\n");
        GoTo(Step::Done);
        return;
    case Step::ShopClosed:
        Say("== back on the home page (balance: %s)\n", Balance().c_str());
        Next();
        return;
    case Step::Done: return;
    }
}

// One frame of a finger's swipe from the left of the seed list's window to its right.
void FarmWalk::Swipe(QuenGame::Farm::Vegetables::VegetablesViewController& seeds) {
    constexpr int SwipeFrames = 10;
    const auto* view = seeds.View();
    const auto* list = view != nullptr ? view->ScrollView : nullptr;
    if (list == nullptr) {
        _swipeFrame = 0;
        return;
    }
    const auto window = list->gameObject()->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    const float y = (window[0].y + window[2].y) / 2;
    const float from = window[0].x + (window[2].x - window[0].x) * 0.1F;
    const float to = window[0].x + (window[2].x - window[0].x) * 0.9F;
    const float x = from + (to - from) * static_cast<float>(_swipeFrame) / SwipeFrames;
    using TesselEngine::TouchPhase;
    const TouchPhase phase = _swipeFrame == 0 ? TouchPhase::Began : _swipeFrame == SwipeFrames ? TouchPhase::Ended : TouchPhase::Moved;
    TesselEngine::InputScript::QueueTouch(0, phase, {x, y});
    _swipeFrame = _swipeFrame == SwipeFrames ? 0 : _swipeFrame + 1;
}

void FarmWalk::SayFigures(const QuenFramework::Scenes::UI::SceneViewController& popup) {
    const std::string name = popup.Name();
    if (name.starts_with("Harvest") || name.starts_with("Steal")) _resultShown = true;
    if (!name.starts_with("Harvest") && !name.starts_with("Steal") && !name.starts_with("Pesticides")) return;
    std::string figures;
    for (const auto& [widget, label] : {std::pair{"GoldText", "gold"}, {"StarText", "stars"}, {"ExpText", "exp"}, {"ValueText", "value"}}) {
        const auto* shown = WidgetOf(popup, widget);
        if (!Shown(shown) || TextOf(shown).empty()) continue;
        figures += (figures.empty() ? "" : ", ") + std::string(label) + " " + TextOf(shown);
    }
    if (!figures.empty()) Say("  popup %s: %s\n", name.c_str(), figures.c_str());
}

void FarmWalk::Next() { GoTo(static_cast<Step>(static_cast<int>(_step) + 1)); }

void FarmWalk::GoTo(Step step) {
    _step = step;
    _waitFrames = 0;
    _popupFrames = 0;
}

void FarmWalk::Say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(_out, format, args);
    va_end(args);
    std::fflush(_out);
}

void FarmWalk::Describe() {
    auto* stack = Screens();
    auto* home = Home();
    std::string now = stack != nullptr ? "top screen " + stack->Peek().Name() : "no screen";
    if (home != nullptr && home->AnimaitonView() != nullptr && home->AnimaitonView()->Visibility()) now += ", the switch curtain drawn";
    if (FarmLandManager::Get().CancelPlanting) now += ", shovel mode";
    if (now != _home) Say("  home  %s\n", now.c_str());
    _home = now;
    const std::string bar = home != nullptr ? TopBar(*home) : std::string();
    if (!bar.empty() && bar != _topBar) Say("  home  top bar: %s\n", bar.c_str());
    _topBar = bar;
}

} // namespace QuenDemo
