/*
 * Runs a draw from the tap to the landing of the prizes. BeginClick decides between drawing,
 * asking and the top-up hint; Draw locks the popup and sends the request; the answer comes back as
 * an event message to HandleEventMessage, which starts the spin. When the spin completes, the
 * result panel opens, and its button sends the tiles flying. _drawing spans this whole path, and
 * DrawEnded closes it after a refusal, an empty result or the last tile's arrival. The wheel's
 * rewards, options and prices are read from FarmTurntableManager, whose changes arrive as a second
 * event.
 */
#include "farm/QuenGame/Farm/Turntable/TurntableViewContoller.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/Http/FarmHttpAPI.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TransformTweens.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "farm/QuenGame/Farm/Turntable/HintPayViewContoller.h"
#include "farm/QuenGame/Farm/FarmUIComponents.h"
#include "farm/QuenGame/Farm/Turntable/TurntableView.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/Format.h"

#include <memory>
#include <string>

namespace QuenGame::Farm::Turntable {

using Modules::Farm::FarmLotteryResultList;
using Modules::Farm::FarmTurntableManager;
using QuenFramework::LocalizedString;
using QuenFramework::API::CppRequest::FarmCppRequest;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::Utils::ConvertUtils;
using TesselEngine::Vector3;

namespace {

constexpr float SpinSeconds = 5;
constexpr int SingleDrawTiles = 10;  // up to this many draws show one tile per draw
const TesselEngine::Color PanelShown{0, 0, 0, 0.8f};
const TesselEngine::Color Clear{0, 0, 0, 0};
const TesselEngine::Color BackdropCollecting{0, 0, 0, 0.2f};

// The confirmation of option k was shown once on this device.
std::string AskedKey(int k) { return QuenFramework::Storage::ToString(QuenFramework::Storage::GlobalSpacePrefKey::CancelPlant) + std::to_string(k); }

QuenFramework::Core::SpacePrefs& Prefs() { return QuenFramework::Storage::GlobalSpacePrefs::Default(); }

FarmTurntableManager& Wheel() { return FarmTurntableManager::Get(); }

// How many of count items fit in slots; a host list that outgrows the template is cut.
size_t Fitting(size_t count, size_t slots, const char* what) {
    // With 12 rewards for 10 slots this logs a warning and returns 10, so the callers' loops never
    // index past the widget vectors. Fewer items than slots pass through unchanged.
    if (count <= slots) return count;
    QuenLogger::Warn("TurntableViewContoller: {0} {1} for {2} slots, the rest are not shown", count, what, slots);
    return slots;
}

} // namespace

void TurntableViewContoller::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterFarmUIComponents(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(TurntableView::PrefabName));
}

TurntableView* TurntableViewContoller::View() const { return GetContentView<TurntableView>(); }

// A param of another type is ignored and leaves _gather at its defaults. Both events are
// registered before the configuration is requested, so the answer finds a listener; until then
// UpdateShowData shows what the manager already holds.
void TurntableViewContoller::OnCreate(const std::any& param) {
    if (const auto* gather = std::any_cast<Modules::Farm::AnimaitonParams>(&param)) _gather = *gather;
    SetContentView(std::make_unique<TurntableView>(*GameObjectCache()));
    auto& view = *View();
    RegisterEventMessage(EventMsgTypes::Farm::OnFarmLotterModel);
    RegisterEventMessage(EventMsgTypes::Farm::OnFarmlotteryResultList);
    if (view.CloseButton != nullptr) view.CloseButton->onClick().AddListener([this] { Close(); });
    if (view.ExplainBtn != nullptr) {
        view.ExplainBtn->onClick().AddListener(
            [] { QuenFramework::API::ToNative::RouteOpToNative::OpenBrowser(QuenFramework::API::Http::FarmHttpAPI::BuildFarmTurntableUrl()); });
    }
    // The button on the wheel is a second way to choose option 0, the same as the first draw
    // button.
    if (view.Gobtn != nullptr) view.Gobtn->onClick().AddListener([this] { BeginClick(0); });
    for (size_t k = 0; k < view.DrawBtns.size(); ++k) view.DrawBtns[k]->onClick().AddListener([this, k] { BeginClick(static_cast<int>(k)); });
    if (view.ReceiveBtn != nullptr) view.ReceiveBtn->onClick().AddListener([this] { CollectAwards(); });
    FarmCppRequest::GetFarmLotteryDrawCfg();
    UpdateShowData();
}

// A wheel closed while a draw runs will fly nothing in: the top bar may refresh again.
void TurntableViewContoller::OnDestroy() {
    if (_drawing) Modules::Farm::FarmLandManager::Get().VegAnimatorOver = false;
}

void TurntableViewContoller::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    if (message.Type == EventMsgTypes::Farm::OnFarmLotterModel) {
        UpdateShowData();
        return;
    }
    if (message.Type != EventMsgTypes::Farm::OnFarmlotteryResultList) return;
    if (const auto* refused = std::any_cast<FarmTurntableManager::DrawRefused>(&message.Data)) {
        // A refusal that comes while no draw of this popup is running belongs to an earlier one
        // and must not unlock or announce anything here.
        if (!_drawing) return;
        QuenLogger::Warn("TurntableViewContoller: the draw was refused, result={0}", refused->Result);
        DrawEnded();
        ShowToast("farm_lottery_draw_fail");
        return;
    }
    const auto* info = std::any_cast<FarmLotteryResultList>(&message.Data);
    if (info == nullptr) return;
    // The configuration is requested again for any result, even one this popup will not show, so
    // it stands before the check of _drawing.
    FarmCppRequest::GetFarmLotteryDrawCfg();
    // A result for a wheel closed before it came (this one opened since) has nothing to show on.
    if (!_drawing) return;
    if (!info->List || info->List->empty()) {
        // Nothing won spins nothing; the wheel opens again at once.
        DrawEnded();
        return;
    }
    // The 1 is compared with the number of draws in StartRotate: a list of one stops at its
    // reward's sector, while for a longer list the first reward's id plays no part in the angle.
    StartRotate(1, info->List->front().RewardID, *info);
}

void TurntableViewContoller::UpdateShowData() {
    auto* view = View();
    if (view == nullptr) return;
    const auto& wheel = Wheel();
    const auto& rewards = wheel.RewardModels();
    const size_t sectors = Fitting(rewards.size(), view->AwardsImage.size(), "wheel rewards");
    for (size_t i = 0; i < sectors; ++i) {
        DisplayRewardIcon(view->ViewBehaviour(), view->AwardsImage[i], rewards[i]);
        if (auto* text = view->AwardsText[i]) text->SetText(ConvertUtils::ChineseUnit(rewards[i].RewardCnt));
    }
    const auto& options = wheel.TimesModels();
    const size_t buttons = Fitting(options.size(), view->DrawBtns.size(), "draw options");
    for (size_t i = 0; i < buttons; ++i) {
        const auto& option = options[i];
        const char* key = option.DrawCnt > 1 ? "farm_Turntable_cont_lotterytime" : "farm_Turntable_lotterytime";
        if (auto* text = view->DrawBtnText[i]) text->SetText(QuenFramework::Utils::Format(LocalizedString::Get(key), option.DrawCnt));
        if (auto* text = view->DrawBtnValueText[i]) text->SetText(std::to_string(option.Price));
        // The old price appears only when it differs: 80 against an original 100 shows both
        // numbers, 100 against 100 leaves this label empty.
        if (auto* text = view->DrawBtnOldValueText[i]) text->SetText(option.Price == option.OriginalPrice ? "" : std::to_string(option.OriginalPrice));
    }
    // Comes after the loop because it replaces the price just written for option 0. The other
    // options keep theirs, as a free draw applies to the first one alone.
    if (wheel.HasFree() && !view->DrawBtnValueText.empty() && view->DrawBtnValueText[0] != nullptr) {
        view->DrawBtnValueText[0]->SetText(LocalizedString::Get("farm_Turntable_fofree"));
    }
}

// The order of the checks matters: a free draw passes before gold is looked at, and the gold is
// compared before the confirmation, so nobody is asked to confirm a draw they cannot pay. An
// option index beyond the manager's list is dropped, since the template may hold more buttons than
// there are options.
void TurntableViewContoller::BeginClick(int k) {
    const auto& wheel = Wheel();
    if (!wheel.IsCanLottery()) return;
    if (k < 0 || static_cast<size_t>(k) >= wheel.TimesModels().size()) return;
    if (k == 0 && wheel.HasFree()) {
        Draw(k);
        return;
    }
    const auto& master = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>();
    // Gold equal to the price is enough: at a price of 100, a balance of 100 goes on and 99 opens
    // the hint.
    if (master.TotalGoldCoinCount() < wheel.RetunDrawPrice(k)) {
        Popup<HintPayViewContoller>();
        return;
    }
    if (Prefs().GetBool(AskedKey(k), false)) {
        Draw(k);
        return;
    }
    const std::string text = QuenFramework::Utils::Format(LocalizedString::Get(k == 0 ? "farm_lottery1_hint" : "farm_lottery_hint"),
                                                          wheel.RetunDrawPrice(k), wheel.RetunDrawCnt(k));
    Popup<Common::AlertViewController>(Common::AlertParams(text, nullptr, [this, k] { Draw(k); }));
    // The flag is stored once the question is shown, whatever the answer. Each option has its own
    // key, so confirming option 0 does not silence the question for option 1.
    Prefs().SetBool(AskedKey(k), true);
}

// _drawing is set before the request goes out, because HandleEventMessage drops results and
// refusals that arrive while it is false. VegAnimatorOver holds back the top bar's refresh until
// DrawEnded or OnDestroy clears it.
void TurntableViewContoller::Draw(int k) {
    Modules::Farm::FarmLandManager::Get().VegAnimatorOver = true;
    _drawing = true;
    Off(false);
    FarmCppRequest::FarmLotteryDraw(Wheel().RetunDrawCnt(k));
}

// The wheel's own button stays visible and merely stops reacting, while the draw buttons, close
// and explain disappear for the length of the draw.
void TurntableViewContoller::Off(bool on) {
    auto* view = View();
    if (view == nullptr) return;
    if (view->Gobtn != nullptr) view->Gobtn->SetInteractable(on);
    if (view->Btns != nullptr) view->Btns->SetActive(on);
    if (view->CloseButton != nullptr) view->CloseButton->gameObject()->SetActive(on);
    if (view->ExplainBtn != nullptr) view->ExplainBtn->gameObject()->SetActive(on);
}

void TurntableViewContoller::StartRotate(int isOne, int32_t rewardID, const FarmLotteryResultList& info) {
    auto* view = View();
    if (view == nullptr || view->Turntable_bg == nullptr) return;
    const size_t draws = info.List ? info.List->size() : 0;
    const bool single = isOne == static_cast<int>(draws);
    // Six whole turns, half a sector, then one sector (36 degrees) per reward id; a batch turns ten times.
    const float z = single ? -(36.0f * static_cast<float>(rewardID) + 2178.0f) : -3600.0f;
    // The callback runs five seconds later, so it holds a reference that can report the transform
    // gone, and its own copy of info instead of the caller's reference.
    TesselEngine::Ref<TesselEngine::Transform> wheel(view->Turntable_bg);
    TesselEngine::Tweening::DORotate(*view->Turntable_bg, Vector3{0, 0, z}, SpinSeconds, TesselEngine::Tweening::RotateMode::FastBeyond360)
        ->SetEase(single ? TesselEngine::Tweening::Ease::InOutCirc : TesselEngine::Tweening::Ease::InCirc)
        .OnComplete([this, alive = std::weak_ptr<const char>(_alive), wheel, info] {
            // Must come first: once the popup is freed, touching any member through this would be
            // invalid.
            if (alive.expired()) return;
            // Back to zero, so that the next spin is again measured from the unturned wheel.
            if (auto* t = wheel.Get()) t->SetLocalEulerAngles(Vector3{0, 0, 0});
            ReceiveAwardsUI(info);
        });
}

void TurntableViewContoller::ReceiveAwardsUI(const FarmLotteryResultList& info) {
    auto* view = View();
    if (view == nullptr || view->ReceiveAwardsUI == nullptr) return;
    // The panel, its button and the tiles are reused by later draws. CollectAwards leaves the
    // panel transparent and the button hidden, so both are restored here, along with the tiles'
    // scale, before the tiles are filled.
    view->ReceiveAwardsUI->SetColor(PanelShown);
    for (auto* tile : view->AwardsItem) tile->transform()->SetLocalScale(Vector3{1, 1, 1});
    view->ReceiveAwardsUI->gameObject()->SetActive(true);
    if (view->ReceiveBtn != nullptr) view->ReceiveBtn->gameObject()->SetActive(true);
    RefreshInfoList(info);
}

// Up to ten draws are keyed by their position, so ids 4, 4, 7 make three tiles. Above ten they are
// keyed by reward id: twelve draws with five of id 4 and seven of id 7 make two tiles with the
// counts 5 and 7. A grouped tile keeps the model of its first draw.
void TurntableViewContoller::RefreshInfoList(const FarmLotteryResultList& info) {
    _rewardID.clear();
    _valuePairs.clear();
    _typeValueSum.clear();
    const auto& list = info.List ? *info.List : std::vector<Modules::Farm::FarmLotteryRewardModel>{};
    const bool grouped = list.size() > static_cast<size_t>(SingleDrawTiles);
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& reward = list[i];
        const int key = grouped ? reward.RewardID : static_cast<int>(i);
        if (!_rewardID.contains(key)) {
            _valuePairs.emplace_back(key, reward);
            _rewardID[key] = 0;
        }
        // Without grouping the count stays 0, and the tile receives that 0 instead of a 1.
        if (grouped) _rewardID[key] += 1;
        // Adds up every draw, including repeats that got no tile of their own and tiles cut for
        // lack of slots, so the totals cover the whole win.
        _typeValueSum[FlyTargetIndex(reward.RewardType)] += reward.RewardCnt;
    }
    auto* view = View();
    if (view == nullptr) return;
    const size_t shown = Fitting(_valuePairs.size(), view->AwardsItem.size(), "result tiles");
    // Walks all tiles, not just the filled ones, to hide those left over from a longer result.
    for (size_t i = 0; i < view->AwardsItem.size(); ++i) {
        auto* tile = view->AwardsItem[i];
        if (i >= shown) {
            tile->_SetActive(false);
            continue;
        }
        const auto& [key, reward] = _valuePairs[i];
        // The pointer leads into _valuePairs and is valid only until the next result clears that
        // vector.
        tile->_SetActive(true, &reward, _rewardID[key]);
    }
}

void TurntableViewContoller::CollectAwards() {
    auto* view = View();
    if (view == nullptr) return;
    // Hidden first, so a second tap cannot start the flights again and reset the counter while
    // tiles are under way.
    if (view->ReceiveBtn != nullptr) view->ReceiveBtn->gameObject()->SetActive(false);
    if (view->ReceiveAwardsUI != nullptr) view->ReceiveAwardsUI->SetColor(Clear);
    if (view->ThisImage != nullptr) view->ThisImage->SetColor(BackdropCollecting);
    std::vector<AwardsItemCell*> shown;
    for (auto* tile : view->AwardsItem) {
        if (tile->gameObject()->activeSelf()) shown.push_back(tile);
    }
    // The count is complete before the first flight starts. Counting up while starting them would
    // let an early arrival reach zero and end the draw too soon.
    _tilesInFlight = static_cast<int>(shown.size());
    // With no tile there is no arrival to call DrawEnded, and the popup would stay locked.
    if (_tilesInFlight == 0) {
        DrawEnded();
        return;
    }
    // The wheel opens again, and the home bar hears of it, once the last tile has arrived.
    for (auto* tile : shown) {
        tile->StartDoBezier(view->ValueTexts, _typeValueSum, _gather, [this, alive = std::weak_ptr<const char>(_alive)] {
            if (alive.expired()) return;
            if (--_tilesInFlight == 0) DrawEnded();
        });
    }
}

// Undoes what Draw and CollectAwards changed. The flag on FarmLandManager is cleared before the
// event is posted, so a listener that reads it during the post finds the refresh allowed again.
void TurntableViewContoller::DrawEnded() {
    _drawing = false;
    Off(true);
    if (auto* view = View()) {
        if (view->ReceiveAwardsUI != nullptr) view->ReceiveAwardsUI->gameObject()->SetActive(false);
        if (view->ThisImage != nullptr) view->ThisImage->SetColor(PanelShown);
    }
    Modules::Farm::FarmLandManager::Get().VegAnimatorOver = false;
    QuenFramework::App::Current().EventBus()->Post(QuenFramework::Core::EventMessage(EventMsgTypes::Farm::OnRefreshMasterExpShow, {}));
}

} // namespace QuenGame::Farm::Turntable
