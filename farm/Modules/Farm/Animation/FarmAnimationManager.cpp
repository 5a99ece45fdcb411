/*
 * Flies reward icons from the fields to the home bar's counters, shows the summed amounts there,
 * and then calls the caller's completion. The callbacks of one run share a context with the
 * amounts, the count of icons still in flight and the completion. Display starts each flight, the
 * last landing calls Next, and Next's last text calls Finish; a run with nothing to fly goes
 * straight to Finish. The panel for stolen vegetables takes a separate path, with a single tween
 * and no shared context.
 */
#include "farm/Modules/Farm/Animation/FarmAnimationManager.h"

#include "engine/Core/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/UITweens.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/Text.h"
#include "farm/Modules/Farm/Animation/EXDOBezier.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/QuenGame/Farm/StealVegetableAnimationView.h"
#include "framework/App.h"
#include "framework/Asset/AssetBundleType.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/UI/UriImage.h"
#include "framework/Utils/TesselEngineUtils.h"

#include <utility>
#include <vector>

namespace Modules::Farm {

using TesselEngine::GameObject;
using TesselEngine::RectTransform;
using TesselEngine::Vector2;
using TesselEngine::Vector3;
using QuenFramework::Utils::TesselEngineUtils;

namespace {

constexpr float IconSize = 100;
// A total's text grows from scale 1, set in CreateText, to this.
constexpr float TotalScale = 1.5f;
constexpr int TotalFontSize = 50;
constexpr float TotalDrop = 40;
constexpr float PanelRise = 40;

// Detached, hidden and destroyed, so that nothing of a finished run stays behind.
void Discard(GameObject* go) {
    // Callers pass what a Ref yields when a tween ends, which may be null.
    if (go == nullptr) return;
    go->transform()->SetParent(nullptr, true);
    go->SetActive(false);
    TesselEngine::Object::Destroy(go);
}

// "+" and the amount (built by appending: gcc 12 warns falsely on "+" + std::string).
std::string Plus(int64_t amount) {
    std::string text("+");
    text += std::to_string(amount);
    return text;
}

// The result is used as an anchored position, so callers set both anchors to (0, 0) to have it
// measured from the parent's corner.
Vector2 CanvasPoint(Vector3 world) {
    const Vector3 point = TesselEngineUtils::WorldToScreenPoint(world);
    return {point.x, point.y};
}

} // namespace

FarmAnimationManager::FarmAnimationManager(TesselEngine::Transform* transform, AnimaitonParams target)
    : _transform(transform), _target(std::move(target)) {}

// An empty result means there is no picture for the type, and Display then skips the load.
std::string FarmAnimationManager::IconSprite(FarmRewardType type) {
    const char* name = nullptr;
    switch (type) {
        case FarmRewardType::Star: name = "qmo_img_farm_nav_star"; break;
        case FarmRewardType::Gold: name = "qmo_img_farm_nav_gold"; break;
        case FarmRewardType::Exp: name = "qmo_img_farm_nav_exp"; break;
        case FarmRewardType::Voucher: name = "qmo_img_farm_nav_voucher"; break;
        default: return "";
    }
    return ::QuenGame::PathUtils::FarmTexture(name);
}

// Types without a case of their own head for the star counter; a missing anchor gives the zero
// vector, so the flight still has an end and the run can finish.
Vector3 FarmAnimationManager::GetEndPosition(FarmRewardType type) const {
    TesselEngine::Transform* anchor = nullptr;
    switch (type) {
        case FarmRewardType::Exp: anchor = _target.Exp(); break;
        case FarmRewardType::Gold: anchor = _target.Gold(); break;
        case FarmRewardType::Voucher: anchor = _target.Voucher(); break;
        default: anchor = _target.Star(); break;
    }
    return anchor != nullptr ? anchor->position() : Vector3{};
}

void FarmAnimationManager::Finish(AnimaitonInfo& context) {
    // Emptied before the call, so the completion runs at most once, even if it leads back here.
    auto completion = std::exchange(context.Completion, nullptr);
    if (completion) completion();
}

void FarmAnimationManager::DisplayHarvestVegetables(const FarmHarvestVegetableInfo& info, std::function<void()> action) {
    auto context = std::make_shared<AnimaitonInfo>();
    context->RewardCoin = info.RewardCoin;
    context->RewardExp = info.TotalExp;
    context->RewardStar = info.RewardStar;
    context->Completion = std::move(action);

    // Every icon is counted before the first can land, so that no early arrival ends the run.
    std::vector<AnimaitonItem> icons;
    if (info.LandItems) {
        auto& world = FarmCreatureManager::Get();
        for (const auto& land : *info.LandItems) {
            const Vector3 from = world.LandPosition(land.LandID);
            // One icon per kind of reward and land, whatever the amount: a land with 5 gold, 0
            // stars and 20 experience adds two icons. The totals shown later come from the
            // harvest's own sums, not from these.
            if (land.RewardCoin > 0) icons.emplace_back(FarmRewardType::Gold, from);
            if (land.RewardStar > 0) icons.emplace_back(FarmRewardType::Star, from);
            if (land.TotalExp > 0) icons.emplace_back(FarmRewardType::Exp, from);
        }
    }
    if (icons.empty()) {
        // With no icons the completion runs inside this call, before it returns.
        Finish(*context);
        return;
    }
    context->Count = static_cast<int>(icons.size());
    for (const auto& icon : icons) Display(icon, context);
}

void FarmAnimationManager::PesticidesAward(Vector3 position, const FarmTaskReward& info, std::function<void()> action) {
    auto context = std::make_shared<AnimaitonInfo>();
    context->Completion = std::move(action);
    switch (info.RewardType) {
        case FarmRewardType::Star: context->RewardStar = info.RewardCnt; break;
        case FarmRewardType::Gold: context->RewardCoin = info.RewardCnt; break;
        case FarmRewardType::Exp: context->RewardExp = info.RewardCnt; break;
        case FarmRewardType::Voucher: context->RewardVoucher = info.RewardCnt; break;
        default:
            // Nothing to fly (no counter for it): the run ends here.
            Finish(*context);
            return;
    }
    // Set before Display, whose landing callback counts it down to reach Next.
    context->Count = 1;
    Display(AnimaitonItem(info.RewardType, position), context);
}

void FarmAnimationManager::Display(const AnimaitonItem& reward, const std::shared_ptr<AnimaitonInfo>& context) {
    GameObject* go = GameObject::Create(IconName);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(CanvasPoint(reward.Postion()));
    rect->SetSizeDelta({IconSize, IconSize});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    auto* image = go->AddComponent<QuenFramework::UI::UriImage>();
    image->SetPreserveAspect(true);
    rect->SetParent(_transform.Get(), false);
    go->SetActive(true);
    if (const std::string sprite = IconSprite(reward.Type()); !sprite.empty()) {
        if (auto* images = QuenFramework::App::Current().UIImageLoader()) images->DisplaySprite(image, image, sprite, nullptr);
    }

    // Read only after parenting, which keeps the local values and so can change the world
    // position. The path needs world positions, like the anchor's.
    const Vector3 start = rect->position();
    const Vector3 end = GetEndPosition(reward.Type());
    using TesselEngine::Random;
    // The first control point is drawn between start and end, the second between the first and the
    // end, so the curve varies by icon but keeps heading for its target. With x going from 100 to
    // 500 and c1.x drawn as 300, c2.x falls between 300 and 500.
    const Vector3 c1{Random::Range(start.x, end.x), Random::Range(start.y, end.y), 0};
    const Vector3 c2{Random::Range(c1.x, end.x), Random::Range(c1.y, end.y), 0};
    TesselEngine::Ref<GameObject> icon(go);
    auto tween = EXDOBezier::DOBezier(*rect, {start, c1, c2, end}, FlightSeconds);
    // The icon is discarded whether or not the manager still exists. Everything after the check
    // may use this, so the check has to stay ahead of Next; once the manager is gone, the run
    // stops there without its completion.
    tween->SetEase(TesselEngine::Tweening::Ease::Linear).OnComplete([this, alive = std::weak_ptr<int>(_alive), icon, context] {
        Discard(icon.Get());
        if (alive.expired()) return;
        // With three icons the landings find 3, 2 and 1, and the one that finds 1 goes on to the
        // totals.
        const int before = context->Count;
        context->Count -= 1;
        if (before == 1) Next(context);
    });
}

void FarmAnimationManager::Next(const std::shared_ptr<AnimaitonInfo>& context) {
    struct Total {
        int64_t amount;
        TesselEngine::Transform* anchor;
    };
    std::vector<Total> totals;
    // The order matters: the entry pushed last is the one whose tween ends the run.
    if (context->RewardCoin > 0) totals.push_back({context->RewardCoin, _target.Gold()});
    if (context->RewardStar > 0) totals.push_back({context->RewardStar, _target.Star()});
    if (context->RewardExp > 0) totals.push_back({context->RewardExp, _target.Exp()});
    // A run with no total to show (a voucher) ends with its last icon.
    if (totals.empty()) {
        Finish(*context);
        return;
    }
    for (size_t i = 0; i < totals.size(); ++i) {
        const Vector3 at = totals[i].anchor != nullptr ? totals[i].anchor->position() : Vector3{};
        GameObject* go = CreateText(at);
        go->GetComponent<TesselEngine::Text>()->SetText(Plus(totals[i].amount));
        TesselEngine::Ref<GameObject> text(go);
        const bool last = i + 1 == totals.size();
        // The texts start together and run for the same time, so the last entry can stand for all
        // of them.
        auto tween = TesselEngine::Tweening::DOScale(*go->transform(), Vector3{TotalScale, TotalScale, TotalScale}, TotalSeconds);
        // Captures no this, so from here on the run completes without needing the manager.
        tween->OnComplete([text, context, last] {
            // The last total (the experience one when there is experience) ends the run.
            if (last) Finish(*context);
            Discard(text.Get());
        });
    }
}

GameObject* FarmAnimationManager::CreateText(Vector3 position) {
    GameObject* go = GameObject::Create(TextName);
    auto* rect = go->AddComponent<RectTransform>();
    auto* text = go->AddComponent<TesselEngine::Text>();
    // Placed in world space first and then parented with the world position kept, so the text
    // stays on its anchor.
    rect->SetPosition(position);
    rect->SetParent(_transform.Get(), true);
    go->SetActive(true);
    // Parenting that keeps world values can alter the local scale, so it is reset to give the
    // growth a known start.
    rect->SetLocalScale({1, 1, 1});
    text->SetColor({1, 0, 0, 1});
    text->SetFontSize(TotalFontSize);
    go->AddComponent<TesselEngine::ContentSizeFitter>()->SetHorizontalFit(TesselEngine::ContentSizeFitter::FitMode::PreferredSize);
    // Read after parenting, as an anchored position is relative to the parent; 200 becomes 160,
    // just under the counter.
    const Vector2 anchored = rect->anchoredPosition();
    rect->SetAnchoredPosition({anchored.x, anchored.y - TotalDrop});
    return go;
}

void FarmAnimationManager::DisplayStealVegetables(const std::optional<FarmStealVegetableInfo>& info, std::function<void()> action) {
    if (!info) return;
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    auto bundle = repository != nullptr ? repository->Get(static_cast<int32_t>(QuenFramework::Asset::AssetBundleType::FarmUI)) : nullptr;
    // The view only finds the panel's parts; the panel object itself lives until its rise ends.
    ::QuenGame::Farm::StealVegetableAnimationView view(bundle);
    GameObject* panel = view.GameObject();
    auto* rect = panel->GetComponent<RectTransform>();
    rect->SetAnchoredPosition(CanvasPoint(FarmCreatureManager::Get().LandPosition(info->LandID)));
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetParent(_transform.Get(), false);
    panel->SetActive(true);
    // The gold part is switched on only for a positive amount, while the star text is filled in
    // either way and can read "+0".
    if (info->ThiefCoin > 0) {
        if (GameObject* gold = view.GoldIItem()) gold->SetActive(true);
        if (auto* gold = view.GoldText()) gold->SetText(Plus(info->ThiefCoin));
    }
    if (auto* star = view.StarText()) star->SetText(Plus(info->ThiefStar));

    TesselEngine::Ref<GameObject> held(panel);
    // The target is worked out from the position after placing: a panel at 300 rises to 340.
    auto tween = TesselEngine::Tweening::DOAnchorPosY(*rect, rect->anchoredPosition().y + PanelRise, PanelSeconds);
    // The callback holds the panel and the action but not this, and the panel is gone from the
    // bars before the action runs.
    tween->OnComplete([held, action = std::move(action)] {
        Discard(held.Get());
        if (action) action();
    });
}

} // namespace Modules::Farm
