/*
 * Fills a lottery result tile and later flies it to the counter of its reward. UpdateContent must
 * come before StartDoBezier, because it stores the reward type that picks the target. The numbers
 * 0 to 4 serve at once as reward type, icon index, target index and label index, with 5 for the
 * bag, so a change to one order has to be made in all of them.
 */
#include "farm/QuenGame/Farm/Turntable/AwardsItemCell.h"

#include "comm/API/Http/GiftHttpAPI.h"
#include "comm/Modules/Foundation/GiftManager.h"
#include "engine/Core/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TransformTweens.h"
#include "farm/Modules/Farm/Animation/EXDOBezier.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/Format.h"

#include <memory>

namespace QuenGame::Farm::Turntable {

using TesselEngine::Vector3;

// Type 3 gives 3, type 7 gives 5 and a negative type gives 0, so the result can always index the
// six targets and labels.
int FlyTargetIndex(FarmRewardType type) {
    const int value = static_cast<int>(type);
    if (value >= 0 && value <= 4) return value;
    return value > 4 ? 5 : 0;
}

void DisplayRewardIcon(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, const FarmLotteryRewardModel& reward) {
    if (image == nullptr) return;
    static constexpr const char* Icons[] = {"qmo_img_farm_nav_star", "qmo_img_farm_nav_gold", "qmo_img_farm_nav_exp", "qmo_img_farm_nav_voucher",
                                            "qmo_img_farm_nav_fertilizer"};
    const int type = static_cast<int>(reward.RewardType);
    if (type >= 0 && type <= 4) {
        if (auto* loader = QuenFramework::App::Current().UIImageLoader()) {
            loader->DisplaySprite(context, image, ::QuenGame::PathUtils::FarmTexture(Icons[type]), nullptr);
        }
        return;
    }
    // A type outside 0 to 4 has no farm texture, so its picture is looked up by ProductID.
    QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::GiftManager>().DisplayGiftAvatar(
        context, reward.ProductID, image, QuenFramework::API::Http::GiftHttpAPI::GiftImageSize::Middle);
}

void AwardsItemCell::Find() {
    if (_found) return;
    // Set before the search, so a widget that is absent stays null and is not searched for on each
    // call. When several children share a name, the first one found is kept.
    _found = true;
    auto* self = gameObject();
    _showIcon = self->GetComponent<QuenFramework::UI::UriImage>();
    for (auto* child : self->GetComponentsInChildren<TesselEngine::Transform>(true)) {
        auto* object = child->gameObject();
        if (object->name() == "TimeBg" && _timeTextBg == nullptr) _timeTextBg = object;
        if (object->name() == "TimeText" && _timeText == nullptr) _timeText = object->GetComponent<TesselEngine::Text>();
        if (object->name() == "ValueText" && _valueText == nullptr) _valueText = object->GetComponent<TesselEngine::Text>();
    }
}

// The reward is used only when the tile is switched on; switching it off leaves the old content
// and reward type in place.
void AwardsItemCell::_SetActive(bool on, const FarmLotteryRewardModel* reward, int32_t drawCnt) {
    gameObject()->SetActive(on);
    if (on && reward != nullptr) UpdateContent(*reward, drawCnt);
}

void AwardsItemCell::UpdateContent(const FarmLotteryRewardModel& model, int32_t drawCnt) {
    Find();
    // A draw count of 0 hides the badge, though its text is still set.
    if (_timeTextBg != nullptr) _timeTextBg->SetActive(drawCnt != 0);
    if (_timeText != nullptr) _timeText->SetText(QuenFramework::Utils::Format("{0}{1}", drawCnt, QuenFramework::LocalizedString::Get("farm_Turntable_time")));
    if (_valueText != nullptr) _valueText->SetText(QuenFramework::Utils::ConvertUtils::ChineseUnit(model.RewardCnt));
    _rewardType = model.RewardType;
    DisplayRewardIcon(this, _showIcon, model);
}

void AwardsItemCell::StartDoBezier(const std::array<TesselEngine::Text*, TargetCount>& valueTexts, const std::map<int, int64_t>& typeValueSum,
                                   const Modules::Farm::AnimaitonParams& gather, std::function<void()> done) {
    TesselEngine::Transform* targets[TargetCount] = {gather.Star(), gather.Gold(), gather.Exp(), gather.Voucher(), gather.Fertil(), gather.Bag()};
    // An inactive tile returns without calling done, so a caller that counts finished flights must
    // count only active tiles.
    if (!gameObject()->activeSelf()) return;
    Find();
    if (_timeTextBg != nullptr) _timeTextBg->SetActive(false);
    if (_valueText != nullptr) _valueText->SetText("");
    const int index = FlyTargetIndex(_rewardType);
    auto& self = *transform();
    const Vector3 p0 = self.position();
    // Without its anchor (a bar not on screen) the tile flies to where it is.
    const Vector3 p3 = targets[index] != nullptr ? targets[index]->position() : p0;
    using TesselEngine::Random;
    // Each control point is drawn between the one before it and the target, so the curve varies
    // without overshooting. From x 0 to 100, p1 might fall at 40, and p2 then lies between 40 and
    // 100.
    const Vector3 p1{Random::Range(p0.x, p3.x), Random::Range(p0.y, p3.y), 0};
    const Vector3 p2{Random::Range(p1.x, p3.x), Random::Range(p1.y, p3.y), 0};
    // The label shows the total the caller summed for this target, not the tile's own amount: with
    // 80 stored under 1, every gold tile writes "+80". A missing entry shows "+0".
    const auto found = typeValueSum.find(index);
    const int64_t sum = found != typeValueSum.end() ? found->second : 0;
    TesselEngine::Text* label = valueTexts[static_cast<size_t>(index)];
    // The label and the tile may be destroyed during the flight, so the callbacks hold Refs and
    // test them before use.
    TesselEngine::Ref<TesselEngine::Text> labelRef(label);
    TesselEngine::Ref<TesselEngine::Transform> tile(&self);
    // The shrink to half size ends at 0.8 s, before the flight lands at 1 s.
    TesselEngine::Tweening::DOScale(self, 0.5f, 0.8f);
    Modules::Farm::EXDOBezier::DOBezier(self, {p0, p1, p2, p3}, 1.0f)
        ->SetEase(TesselEngine::Tweening::Ease::InExpo)
        .OnComplete([tile, labelRef, sum, done = std::move(done)] {
            // Scale 0 hides the landed tile while it stays active. Nothing in this class sets the
            // scale back, so it has to be restored before the tile is shown again.
            if (auto* t = tile.Get()) t->SetLocalScale(Vector3{0, 0, 0});
            auto* text = labelRef.Get();
            if (text == nullptr) {
                if (done) done();
                return;
            }
            text->SetText(QuenFramework::Utils::Format("+{0}", sum));
            // The label grows to double size for 0.5 s, then is emptied and returned to scale 1
            // for the next use. So done runs about 1.5 s after the start, or after 1 s when there
            // is no label.
            TesselEngine::Tweening::DOScale(*text->transform(), 2.0f, 0.5f)->OnComplete([labelRef, done] {
                if (auto* t = labelRef.Get()) {
                    t->SetText("");
                    t->transform()->SetLocalScale(Vector3{1, 1, 1});
                }
                if (done) done();
            });
        });
}

} // namespace QuenGame::Farm::Turntable
