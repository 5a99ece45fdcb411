/*
 * Builds the dress-up page from three views and keeps its tabs, grid, avatar, undo arrows and save
 * button in step. Choices narrow from type to part to style to grid, and a change at one level
 * resets the levels below it. Putting an outfit on or taking it off updates the selection in
 * CharacterManager first and then goes through ApplyChange. Saves and purchases run through
 * CharacterUploadManager and meet in SaveSuccess. Callbacks that can outlive the page test a weak
 * copy of _alive before they touch it.
 */
#include "character/ui/CharacterViewController.h"

#include "character/avatar/CharacterUploadManager.h"
#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterRedbadgeManager.h"
#include "character/scene/CharacterSceneController.h"
#include "character/scene/CharacterStepManager.h"
#include "character/ui/AlertViewController.h"
#include "character/ui/BackdropViewController.h"
#include "character/ui/CellParts.h"
#include "character/ui/CharacterUIComponents.h"
#include "character/ui/ShoppingBagsViewController.h"
#include "character/ui/TipsPopoutViewController.h"
#include "comm/API/CppRequest/CharacterCppRequest.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/RectTransform.h"
#include "framework/App.h"
#include "framework/DeviceInfo.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/NetworkInfo.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Storage/UserSpacePrefKey.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "framework/Utils/AndroidStatusBar.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/DeviceUtils.h"
#include "framework/Utils/EnvUtils.h"
#include "framework/Utils/Format.h"
#include "uikit/overlays/LoadUI.h"

namespace QuenGame::Character {

namespace {

using Modules::Character::AnimType;
using Modules::Character::CharacterCreatureManager;
using Modules::Character::CharacterManager;
using Modules::Character::CharacterRedbadgeManager;
using Modules::Character::CharacterStepManager;
using Modules::Character::CharacterUploadManager;
using Modules::Character::OutfitType;
using QuenFramework::LocalizedString;
using QuenFramework::Log::QuenLogger;
using QuenFrameWrok::UI::LoadUI::Load;
namespace Events = QuenFramework::Modules;

// These values are also cast to OutfitType and passed to the camera gesture and the red badges, so
// they can't be renumbered here alone.
constexpr int32_t FaceType = 0;
constexpr int32_t WearType = 1;
constexpr int32_t BackgroundType = 2;

void Toast(std::string_view key) { TesselEngine::Kits::Toast::Show(LocalizedString::Get(key)); }

// A missing network object counts as reachable; only a definite NotReachable makes OnKept refuse.
[[nodiscard]] bool NetworkReachable() {
    const auto* network = QuenFramework::App::Current().NetworkInfo();
    return network == nullptr || network->Reachability() != QuenFramework::NetworkInfo::NetworkReachability::NotReachable;
}

void PlayAnim(AnimType type) {
    if (auto* animator = CharacterCreatureManager::Get().AnimatorController.Get()) animator->PlayAnim(type, 0);
}

// The type index doubles as the camera position, so 0, 1 and 2 select the face, clothing and
// background views.
void MoveCamera(int32_t type) {
    if (auto* gesture = CharacterCreatureManager::Get().GetCameraMoveGesture()) gesture->UpdateCameraPostion(type);
}

void SetColor(TesselEngine::Graphic* graphic, TesselEngine::Color color) {
    if (graphic != nullptr) graphic->SetColor(color);
}

} // namespace

void CharacterViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterCharacterUIComponents();
    // The view constructors look these templates up again in the cache by the same
    // PathUtils::CharacterUI path, so a new view needs its Template listed here.
    for (const char* name : {CharacterNavView::Template, CharacterOutfitTypeTabView::Template, OutfitView::Template}) {
        controller.GameObjectCache().TryAddUIPrefab(PathUtils::CharacterUI(name));
    }
}

// Records the switch without redrawing tabs or grid, keeps one step of history and mirrors the
// index to CharacterManager. Going from clothing to background leaves last 1 and current 2; going
// back leaves last 2 and current 1.
void CharacterViewController::SetCurTypeIndex(int32_t index) {
    _lastTypeIndex = _curTypeIndex;
    _curTypeIndex = index;
    CharacterManager::Get().CurTypeIndex = index;
}

// The order matters: views first, then listeners, then the tab config, and only then the toggle
// that opens the first type. Its handler reaches UpdateCurTypeIndex, which does nothing while
// _tabConfig is null.
void CharacterViewController::OnCreate(const std::any&) {
    auto nav = std::make_unique<CharacterNavView>(*GameObjectCache());
    // The raw pointer is taken before the unique_ptr is moved away; from then on the page only
    // borrows the view.
    _characterNavView = nav.get();
    SetContentView(std::move(nav));
    auto types = std::make_unique<CharacterOutfitTypeTabView>(*GameObjectCache());
    _outfitTypeTabView = types.get();
    AddSubview(std::move(types), nullptr);
    auto outfits = std::make_unique<OutfitView>(*GameObjectCache());
    _outfitView = outfits.get();
    AddSubview(std::move(outfits), nullptr);
    UpdateCoinTexts();
    UpdateStepLook();
    QuenFramework::Utils::AndroidStatusBar::SetStatusBarColor(0);
    if (const auto* device = QuenFramework::App::Current().DeviceInfo(); device != nullptr && _characterNavView->NavImage != nullptr) {
        if (auto* rect = _characterNavView->NavImage->gameObject()->GetComponent<TesselEngine::RectTransform>()) {
            // Lowers the top edge by the status bar and keeps the right edge: a height of 80 gives
            // an offsetMax y of -80.
            rect->SetOffsetMax({rect->offsetMax().x, -static_cast<float>(device->StatusBarHeight)});
        }
    }
    // An iPad gets its own spacing and a fixed count of six; other devices keep what the template
    // holds.
    if (QuenFramework::Utils::DeviceUtils::IsIpad()) {
        if (auto* grid = _outfitView->CharacterContent) {
            grid->SetSpace({0, 94});
            grid->SetFixedCount(6);
        }
    }
    if (auto* gesture = CharacterCreatureManager::Get().GetCameraMoveGesture()) {
        gesture->EnableVerticalMove = true;
        gesture->EnableZoom = true;
    }

    if (auto* close = _characterNavView->Close) close->onClick().AddListener([this] { OnExit(); });
    if (auto* coin = _characterNavView->Coin) coin->onClick().AddListener([] { QuenFramework::API::ToNative::RouteOpToNative::OpenBuyGolds(); });
    if (auto* palette = _characterNavView->PaletteBtn) palette->onClick().AddListener([this] { OpenBackdrop(); });
    if (auto* face = _outfitTypeTabView->FaceTog) face->onValueChanged().AddListener([this](bool on) { OnTypeToggle(FaceType, on); });
    if (auto* clothing = _outfitTypeTabView->ClothingTog) clothing->onValueChanged().AddListener([this](bool on) { OnTypeToggle(WearType, on); });
    auto& badges = CharacterRedbadgeManager::Get();
    // Set before a toggle is switched on below, because OnTypeToggle hides the dot of the type it
    // opens.
    SetShown(_outfitTypeTabView->RedDotFace, badges.HasNewTypeData(FaceType));
    SetShown(_outfitTypeTabView->RedDotClothing, badges.HasNewTypeData(WearType));
    if (auto* parts = _outfitView->Label) {
        parts->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell* cell, int) {
            if (cell != nullptr) OnPartTabClicked(cell->Index());
        });
    }
    if (auto* styles = _outfitView->Caption) {
        styles->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell* cell, int) {
            if (cell != nullptr) OnStyleTabClicked(cell->Index());
        });
    }
    if (auto* grid = _outfitView->CharacterContent) {
        grid->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell* cell, int kind) { OnOutfitItemClicked(cell, kind); });
    }
    if (auto* reset = _outfitView->ResetBtn) reset->onClick().AddListener([this] { OnReset(); });
    if (auto* back = _outfitView->BackStep) {
        // The step manager moves first; the arrows, save button and grid cells then read the state
        // it leaves behind.
        back->onClick().AddListener([this] {
            CharacterStepManager::Get().GoBack();
            UpdateStepLook();
            RefreshSaveButtonStatus();
            RefreshGridCells();
        });
    }
    if (auto* forward = _outfitView->ForwardStep) {
        forward->onClick().AddListener([this] {
            CharacterStepManager::Get().GoForward();
            UpdateStepLook();
            RefreshSaveButtonStatus();
            RefreshGridCells();
        });
    }
    if (auto* kept = _outfitView->Kept) kept->onClick().AddListener([this] { OnKept(); });
    using Character = Events::EventMsgTypes::Character;
    // These ids mirror the cases in HandleEventMessage; a new message needs an entry in both
    // places.
    for (int32_t id : {Character::OnBuyCharacterOutfit, Character::OnGetCharacterOutfitList, Character::OnQueryCharacterCurOutfit,
                       Character::OnSetCharacterOutfit, Character::OnCancelCharacterOutfit, Events::EventMsgTypes::Currency::CurrencyChg}) {
        RegisterEventMessage(id);
    }

    _tabConfig = Modules::Character::CharacterConfigManager::Get().TabConfig();
    auto& prefs = QuenFramework::Storage::UserSpacePrefs::Current();
    const std::string hasEdit = QuenFramework::Storage::ToString(QuenFramework::Storage::UserSpacePrefKey::CharacterHasEdit);
    // The flag is kept per user and written on the first visit, so that visit opens the face tab
    // and later ones open clothing.
    if (prefs.GetBool(hasEdit, false)) {
        if (auto* clothing = _outfitTypeTabView->ClothingTog) clothing->SetIsOn(true);
    } else {
        prefs.SetBool(hasEdit, true);
        // The toggle's handler opens the face tab and plays Face; without the toggle the page does.
        if (auto* face = _outfitTypeTabView->FaceTog) {
            face->SetIsOn(true);
        } else {
            UpdateCurTypeIndex(FaceType);
            PlayAnim(AnimType::Face);
        }
    }
    // The request goes out after the first tab is opened; an OnGetCharacterOutfitList message
    // later redraws the grid cells and the save button.
    QuenFramework::API::CppRequest::CharacterCppRequest::GetCharacterOutfitList(CharacterManager::GetCurUserID());
}

// OpenBackdrop hides the outfit area and its close callback doesn't show it again, so that happens
// here. The null test covers a resume before OnCreate has built the view.
void CharacterViewController::OnResume() {
    if (_outfitView != nullptr) _outfitView->SetVisibility(true);
}

// The first three messages redraw the cells over the records already in _grid without filtering
// again. A cancel message is a real outfit change and takes the same route as a tap on the grid.
void CharacterViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    using Character = Events::EventMsgTypes::Character;
    switch (message.Type) {
    case Character::OnBuyCharacterOutfit:
    case Character::OnGetCharacterOutfitList:
    case Character::OnQueryCharacterCurOutfit:
        RefreshGridCells();
        RefreshSaveButtonStatus();
        return;
    case Character::OnSetCharacterOutfit: RefreshSaveButtonStatus(); return;
    case Character::OnCancelCharacterOutfit: CancelOutfitItem(); return;
    case Events::EventMsgTypes::Currency::CurrencyChg: UpdateCoinTexts(); return;
    default: return;
    }
}

// Back is swallowed while an upload runs, so the page isn't left in the middle of a save.
// Otherwise it does the same as the Close button.
void CharacterViewController::OnAndroidBackButtonPressed() {
    if (CharacterUploadManager::Get().UploadState() == CharacterUploadManager::State::Uploading) {
        QuenLogger::Info("Character androidBack in Uploading");
        return;
    }
    QuenLogger::Info("Character androidBack OnClickExitButton");
    OnExit();
}

void CharacterViewController::UpdateCoinTexts() {
    const auto& master = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>();
    using QuenFramework::Utils::ConvertUtils;
    if (auto* gold = _characterNavView->PayCoinText) gold->SetText(ConvertUtils::ChineseUnit(master.GoldCoinCount()));
    if (auto* bind = _characterNavView->BindCoinText) bind->SetText(ConvertUtils::ChineseUnit(master.BindCoinCount()));
}

// Tints the arrows black at alpha 0.6 when a step exists and 0.4 when not. Only the look changes:
// the buttons stay clickable. Call it after the step history has moved.
void CharacterViewController::UpdateStepLook() {
    const auto& steps = CharacterStepManager::Get();
    SetColor(_outfitView->BackStepImage, {0, 0, 0, steps.GoBackEnable() ? 0.6f : 0.4f});
    SetColor(_outfitView->ForwardStepImage, {0, 0, 0, steps.GoForwardEnable() ? 0.6f : 0.4f});
}

// Returns null when the config or the list is absent. Any type other than FaceType gets the wear
// list. The pointer leads into the shared config, so UpdateCurTypeIndex copies the entries instead
// of keeping it.
const std::vector<CharacterViewController::OutfitPartInfo>* CharacterViewController::TabList(int32_t type) const {
    if (_tabConfig == nullptr) return nullptr;
    const auto& list = type == FaceType ? _tabConfig->FaceStyleList : _tabConfig->WearStyleList;
    return list ? &*list : nullptr;
}

// Opens a type from scratch at part 0 and style 0. Asking for the type already open changes
// nothing, so the chosen tabs survive.
void CharacterViewController::UpdateCurTypeIndex(int32_t index) {
    if (index == _curTypeIndex || _tabConfig == nullptr) return;
    if (_curTypeIndex == BackgroundType) {
        // The background page is open above: it goes without running its close action.
        auto* scene = QuenFramework::Scenes::SceneControllerManager::Get<Modules::Character::CharacterSceneController>();
        auto* top = scene != nullptr ? scene->TopViewController() : nullptr;
        // Comparing with this keeps the page from closing itself when nothing lies above it.
        if (top != nullptr && top != this) top->Close();
    }
    // Must come before the refreshes below, since RefreshOutfitContentView filters by
    // _curTypeIndex.
    SetCurTypeIndex(index);
    _curPartIndex = 0;
    CharacterRedbadgeManager::Get().UpdateTypeRedbadge(index);
    MoveCamera(index);
    const bool face = index == FaceType;
    // The icon of the open type turns black and the other one white.
    SetColor(_outfitTypeTabView->FaceIcon, face ? TesselEngine::Color{0, 0, 0, 1} : TesselEngine::Color{1, 1, 1, 1});
    SetColor(_outfitTypeTabView->ClothingIcon, face ? TesselEngine::Color{1, 1, 1, 1} : TesselEngine::Color{0, 0, 0, 1});
    _curPartList.clear();
    if (const auto* list = TabList(face ? FaceType : WearType)) {
        for (const auto& part : *list) _curPartList.push_back(std::make_shared<OutfitPartInfo>(part));
    }
    // Each call feeds the next: the part view fills _curStyleList, the style view shows it, and
    // the content view picks its filter from both lists.
    RefreshOutfitPartView(0);
    RefreshOutfitStyleView(0);
    RefreshOutfitContentView(0, 0);
}

// The two toggles act as one group: the one switched on opens its type, the other goes off; a
// tap on the toggle that is already on leaves it on.
void CharacterViewController::OnTypeToggle(int32_t type, bool on) {
    auto* self = type == FaceType ? _outfitTypeTabView->FaceTog : _outfitTypeTabView->ClothingTog;
    auto* other = type == FaceType ? _outfitTypeTabView->ClothingTog : _outfitTypeTabView->FaceTog;
    if (!on) {
        // Tapping Face while it is open arrives as off with _curTypeIndex 0, so it is put back on,
        // silently to avoid running this handler again.
        if (_curTypeIndex == type && self != nullptr) self->SetIsOnWithoutNotify(true);
        return;
    }
    // Must be silent. On a switch from Face to Clothing, _curTypeIndex is still 0 here, so a
    // notified Face handler would take the off for a tap on the open tab and switch Face on again.
    if (other != nullptr) other->SetIsOnWithoutNotify(false);
    if (_curTypeIndex != type) UpdateCurTypeIndex(type);
    SetShown(type == FaceType ? _outfitTypeTabView->RedDotFace : _outfitTypeTabView->RedDotClothing, false);
    PlayAnim(type == FaceType ? AnimType::Face : AnimType::Keep);
}

// Rebuilds _curStyleList for the part and shows the part tabs. An index out of range leaves the
// style list empty and CurSelectedPartType as it was; a part without styles also gives an empty
// list.
void CharacterViewController::RefreshOutfitPartView(int32_t partIndex) {
    _curStyleList.clear();
    if (partIndex >= 0 && static_cast<size_t>(partIndex) < _curPartList.size()) {
        const auto& part = *_curPartList[static_cast<size_t>(partIndex)];
        if (part.OutfitPartStyles) {
            for (const auto& style : *part.OutfitPartStyles) _curStyleList.push_back(std::make_shared<OutfitStyleInfo>(style));
        }
        CharacterManager::Get().CurSelectedPartType = part.OutfitPart;
    }
    auto* list = _outfitView->Label;
    if (list == nullptr) return;
    list->ResetList(_curPartList, 0);
    // The second redraw is needed only when the highlighted tab moves; with the tag already right,
    // ResetList is enough.
    if (list->DataContext && list->DataContext->SelectedTag != partIndex) {
        list->SetSelectedTag(partIndex);
        list->RefreshList(true);
    }
}

// Shows whatever RefreshOutfitPartView last put into _curStyleList, so after a part change that
// call has to come first. The index is stored even when the list view is missing.
void CharacterViewController::RefreshOutfitStyleView(int32_t styleIndex) {
    _curStyleIndex = styleIndex;
    auto* list = _outfitView->Caption;
    if (list == nullptr) return;
    list->ResetList(_curStyleList, 0);
    if (list->DataContext && list->DataContext->SelectedTag != styleIndex) {
        list->SetSelectedTag(styleIndex);
        list->RefreshList(true);
    }
}

// Filters the outfits for the open type, part and style into _grid. An index out of range, such as
// style 0 of a part without styles, passes a default-built record to the filter instead of
// failing.
void CharacterViewController::RefreshOutfitContentView(int32_t partIndex, int32_t styleIndex) {
    OutfitPartInfo part;
    if (partIndex >= 0 && static_cast<size_t>(partIndex) < _curPartList.size()) part = *_curPartList[static_cast<size_t>(partIndex)];
    OutfitStyleInfo style;
    if (styleIndex >= 0 && static_cast<size_t>(styleIndex) < _curStyleList.size()) style = *_curStyleList[static_cast<size_t>(styleIndex)];
    auto& outfits = CharacterManager::Get();
    outfits.CurSelectedPartType = part.OutfitPart;
    auto& badges = CharacterRedbadgeManager::Get();
    badges.UpdatePartRedbadge(part.OutfitPart);
    // A positive OutfitPartType is the badge key, otherwise OutfitStyleType is: values 0 and 5
    // pass 5, values 3 and 5 pass 3.
    badges.UpdateStyleRedbadge(style.OutfitPartType > 0 ? style.OutfitPartType : style.OutfitStyleType);
    _grid.clear();
    for (const auto& config : outfits.FilterOutfitData(static_cast<OutfitType>(_curTypeIndex), part, style)) {
        _grid.push_back(std::make_shared<OutfitConfig>(config));
    }
    if (auto* grid = _outfitView->CharacterContent) grid->ResetList(_grid, 0);
    SetShown(_outfitView->EmptyImage, _grid.empty());
    // Both tab rows were drawn before the badge updates above, so they are redrawn to follow them.
    if (auto* parts = _outfitView->Label) parts->RefreshList(true);
    if (auto* styles = _outfitView->Caption) styles->RefreshList(true);
}

// A tap on the open part is ignored, which keeps the scroll position and chosen style. A new part
// starts at the top of the grid with style 0.
void CharacterViewController::OnPartTabClicked(int index) {
    if (index == _curPartIndex) return;
    if (auto* grid = _outfitView->CharacterContent) grid->ScrollTo(0, 0);
    _curPartIndex = index;
    RefreshOutfitPartView(index);
    RefreshOutfitStyleView(0);
    RefreshOutfitContentView(index, 0);
}

// Keeps the part and swaps only the style. _curStyleIndex is updated inside
// RefreshOutfitStyleView, so the comparison has to come before that call.
void CharacterViewController::OnStyleTabClicked(int index) {
    if (index == _curStyleIndex) return;
    if (auto* grid = _outfitView->CharacterContent) grid->ScrollTo(0, 0);
    RefreshOutfitStyleView(index);
    RefreshOutfitContentView(_curPartIndex, index);
}

// Kind 0 takes the outfit off and any other kind puts it on; kind 2 also opens the shopping bag
// for it. The selection is updated before ApplyChange, whose redraws depend on it.
void CharacterViewController::OnOutfitItemClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int kind) {
    auto* grid = _outfitView->CharacterContent;
    if (cell == nullptr || grid == nullptr) return;
    const auto record = grid->GetData<OutfitConfig>(cell->Index());
    if (!record) return;
    // Works on a copy, so the calls below don't depend on the grid's record.
    const OutfitConfig config = *record;
    const bool cancel = kind == 0;
    CharacterManager::Get().UpdateWearOutfitSelectedData(config, cancel);
    if (kind == 2) OpenShoppingBag(config);
    ApplyChange(config, cancel);
}

// Takes off the outfit CharacterManager currently holds and does nothing when there is none. It is
// copied first, because the reference leads into the manager that the next call updates.
void CharacterViewController::CancelOutfitItem() {
    const auto& taken = CharacterManager::Get().OutfitConfig();
    if (!taken) return;
    const OutfitConfig config = *taken;
    CharacterManager::Get().UpdateWearOutfitSelectedData(config, true);
    ApplyChange(config, true);
}

// The shared end of a tap and a cancel; the caller must already have updated the selection. The
// step is recorded before UpdateStepLook so the arrows count it. The loading overlay stays until
// ChangeOutfit calls back, and that callback captures nothing, so it doesn't need the page.
void CharacterViewController::ApplyChange(const OutfitConfig& config, bool cancel) {
    RefreshGridCells();
    CharacterStepManager::Get().RecordSteps(config, cancel);
    Load::Show();
    CharacterCreatureManager::Get().ChangeOutfit(config, cancel, [] { Load::Hidden(); }, true);
    RefreshSaveButtonStatus();
    UpdateStepLook();
}

// Redraws the cells over the same records. When the filter changes, RefreshOutfitContentView is
// needed instead.
void CharacterViewController::RefreshGridCells() {
    if (auto* grid = _outfitView->CharacterContent) grid->RefreshList(true);
}

// The button offers to buy when something chosen isn't owned, and otherwise to save. The locals
// are captured by reference and read right after the call, so this relies on the status callback
// running before GetCurSelectedOutfitStatus returns.
void CharacterViewController::RefreshSaveButtonStatus() {
    auto& outfits = CharacterManager::Get();
    std::string text = LocalizedString::Get("character_save");
    bool enabled = true;
    outfits.GetCurSelectedOutfitStatus([&](CharacterManager::CurOutfitStatus status, const auto&, const std::vector<int32_t>& buy) {
        if (status == CharacterManager::CurOutfitStatus::NeedBuy) {
            // The number shown is how many ids are still to buy: three ids put 3 into the text.
            text = QuenFramework::Utils::Format(LocalizedString::Get("character_buy"), static_cast<int32_t>(buy.size()));
            return;
        }
        // With the outfits unchanged, the button stays enabled only while IsMasterSaveVideoBg is
        // false; OnExit applies the same test.
        if (status == CharacterManager::CurOutfitStatus::Same) enabled = !outfits.IsMasterSaveVideoBg();
    });
    if (auto* label = _outfitView->KeptText) label->SetText(text);
    if (auto* kept = _outfitView->Kept) kept->SetEnabled(enabled);
    if (auto* effect = _outfitView->KeptEffect) effect->SetEnabled(enabled);
}

// Saves directly when nothing has to be bought. Otherwise it opens the shopping bag and drops the
// list gathered here, because the bag passes its own lists to BuyOutfits.
void CharacterViewController::OnKept() {
    if (!NetworkReachable()) {
        Toast("net_work_not_reachable");
        return;
    }
    std::vector<OutfitInfo> save;
    bool needBuy = false;
    CharacterManager::Get().GetCurSelectedOutfitStatus([&](CharacterManager::CurOutfitStatus, const std::vector<OutfitInfo>& entries, const std::vector<int32_t>& buy) {
        save = entries;
        needBuy = !buy.empty();
    });
    if (needBuy) {
        OpenShoppingBag(std::nullopt);
        return;
    }
    SaveOutfits(save, {});
}

// Takes one config when a grid tap asked for the bag, and nullopt when the save button or the exit
// prompt did.
void CharacterViewController::OpenShoppingBag(std::optional<OutfitConfig> selected) {
    ShoppingBagsViewController::ShoppingBagsParam param;
    param.SelData = std::move(selected);
    // The weak copy expires with the page, so the bag's callback tests it before using the
    // captured this.
    const std::weak_ptr<bool> alive = _alive;
    param.BuyActionCallback = [this, alive](const std::vector<OutfitInfo>& save, const std::vector<OutfitConfig>& buy) {
        if (!alive.expired()) BuyOutfits(save, buy);
    };
    Open<ShoppingBagsViewController>(std::move(param));
}

// followUp runs only after a successful save: OnKept passes an empty one and the exit prompt
// passes UnloadCharacter. After a failure the user stays on the page with a toast.
void CharacterViewController::SaveOutfits(const std::vector<OutfitInfo>& save, std::function<void()> followUp) {
    Load::Show();
    const std::weak_ptr<bool> alive = _alive;
    CharacterUploadManager::Get().SaveCharacterOutfit(save, [this, alive, followUp](CharacterUploadManager::Result result) {
        // Hidden before the alive test, so the overlay goes away even if the page closed during
        // the save.
        Load::Hidden();
        if (alive.expired()) return;
        if (result != CharacterUploadManager::Result::Success) {
            Toast("character_save_outfit_fail");
            return;
        }
        SaveSuccess(followUp);
    });
}

// Follows the same pattern as SaveOutfits, but success goes through a coroutine so that the
// purchase message can be read first.
void CharacterViewController::BuyOutfits(const std::vector<OutfitInfo>& save, const std::vector<OutfitConfig>& buy) {
    Load::Show();
    const std::weak_ptr<bool> alive = _alive;
    CharacterUploadManager::Get().BuyCharacterOutfit(save, buy, [this, alive](CharacterUploadManager::Result result) {
        Load::Hidden();
        if (alive.expired()) return;
        if (result != CharacterUploadManager::Result::Success) {
            Toast("character_save_outfit_fail");
            return;
        }
        auto* host = _characterNavView != nullptr ? _characterNavView->ViewBehaviour() : nullptr;
        if (host == nullptr) return;
        // A second purchase within the wait replaces the first routine, so SaveSuccess doesn't run
        // for both.
        if (_buyRoutine.IsValid()) host->StopCoroutine(_buyRoutine);
        _buyRoutine = host->StartCoroutine(BuySucceeded());
    });
}

// Leaves two seconds between the purchase toast and whatever SaveSuccess shows. The weak copy
// lives in the coroutine's own frame, so it can still be tested after the wait if the page is
// gone.
TesselEngine::Routine CharacterViewController::BuySucceeded() {
    const std::weak_ptr<bool> alive = _alive;
    Toast("character_buy_outfit_success");
    co_await TesselEngine::WaitForSeconds(2);
    if (alive.expired()) co_return;
    SaveSuccess({});
}

// A user who came from PubGuide and has HasSaved still false gets a choice instead of a toast: one
// action runs followUp, the other asks the native side to open whisper on unload and then unloads.
// Otherwise followUp runs straight after the toast.
void CharacterViewController::SaveSuccess(std::function<void()> followUp) {
    const bool firstFromPubGuide = CharacterManager::Get().FromModule == CharacterManager::FromModuleType::PubGuide && !CharacterUploadManager::Get().HasSaved;
    if (firstFromPubGuide) {
        AlertView::AlertParams alert(LocalizedString::Get("character_goto_masked_ball_scene"), std::move(followUp), [] {
            QuenFramework::API::ToNative::UserOpToNative::OpenWhisperWhenUnload();
            UnloadCharacter();
        });
        Popup<AlertView::AlertViewController>(std::move(alert));
        return;
    }
    Toast("character_save_outfit_success");
    if (followUp) followUp();
}

// Unloads only on Android and iOS and does nothing on other platforms. It is static, so exit
// callbacks can run it without the page.
void CharacterViewController::UnloadCharacter() {
    using QuenFramework::Core::Platform;
    const auto platform = QuenFramework::Utils::EnvUtils::GetPlatform();
    if (platform != Platform::Android && platform != Platform::IOS) return;
    QuenLogger::Info("App.Unload Character");
    QuenFramework::App::Current().Unload();
}

// Checks in order: unbought outfits offer the shopping bag, nothing left to save unloads at once,
// and anything else offers to save. Buying comes first because a selection with unbought items
// can't take the plain save route.
void CharacterViewController::OnExit() {
    auto& outfits = CharacterManager::Get();
    TipsPoPout tips;
    if (outfits.HasNeedBuyOutfit()) {
        tips.Add(LocalizedString::Get("character_go_buy"), [this] { OpenShoppingBag(std::nullopt); });
        tips.Add(LocalizedString::Get("character_not_buy_exit"), E_btnTextColor::Red, [] { UnloadCharacter(); });
        tips.Add(LocalizedString::Get("character_cancel"));
        Popup<TipsPopoutViewController>(std::move(tips));
        return;
    }
    // Both conditions must hold: unchanged outfits with IsMasterSaveVideoBg false still bring up
    // the save prompt.
    if (!outfits.HasNeedSaveOutfit() && outfits.IsMasterSaveVideoBg()) {
        UnloadCharacter();
        return;
    }
    // The outfits are read when the entry is tapped, not when the prompt opens.
    tips.Add(LocalizedString::Get("character_save_and_exit"), [this] { SaveOutfits(CharacterManager::Get().GetSelectedOutfits(), [] { UnloadCharacter(); }); });
    tips.Add(LocalizedString::Get("character_not_save_exit"), E_btnTextColor::Red, [] { UnloadCharacter(); });
    tips.Add(LocalizedString::Get("character_cancel"));
    Popup<TipsPopoutViewController>(std::move(tips));
}

// Offers two resets, to the used outfit or to the default, each limited to the type open now. The
// type is captured by value, so the choice still applies to it when the callback runs later.
void CharacterViewController::OnReset() {
    const bool face = _curTypeIndex == FaceType;
    const auto type = static_cast<OutfitType>(_curTypeIndex);
    TipsPoPout tips;
    tips.Add(LocalizedString::Get(face ? "character_reset_to_last_save_face" : "character_reset_to_last_save"), [this, type] {
        CharacterCreatureManager::Get().ResetToOutfits(CharacterManager::Get().GetUsedOutfit(), type);
        RefreshSaveButtonStatus();
        RefreshGridCells();
    });
    tips.Add(LocalizedString::Get(face ? "character_reset_face" : "character_reset_ware"), [this, type] {
        CharacterCreatureManager::Get().ResetToDefault(type);
        RefreshSaveButtonStatus();
        RefreshGridCells();
    });
    tips.Add(LocalizedString::Get("character_cancel"), E_btnTextColor::Red, {});
    Popup<TipsPopoutViewController>(std::move(tips));
}

void CharacterViewController::OpenBackdrop() {
    // Without this test a second tap would remember the background itself as the type to return
    // to.
    if (_curTypeIndex == BackgroundType) return;
    SetCurTypeIndex(BackgroundType);
    // Read after SetCurTypeIndex, which has just moved the old type there: coming from clothing
    // gives 1. A local copy is needed because the next switch overwrites _lastTypeIndex.
    const int32_t remembered = _lastTypeIndex;
    PlayAnim(AnimType::Keep);
    MoveCamera(BackgroundType);
    _outfitView->SetVisibility(false);
    const std::weak_ptr<bool> alive = _alive;
    BackdropViewController::CloseCallback onClose = [this, alive, remembered] {
        if (alive.expired()) return;
        // Uses SetCurTypeIndex rather than UpdateCurTypeIndex, so the part, style and grid from
        // before are kept.
        SetCurTypeIndex(remembered);
        PlayAnim(AnimType::Keep);
        MoveCamera(remembered);
        RefreshSaveButtonStatus();
    };
    Open<BackdropViewController>(std::move(onClose));
}

} // namespace QuenGame::Character
