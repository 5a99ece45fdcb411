// The farm host's wallet and seeds: payments in gold (bound gold first) or farm vouchers, the
// balances as the host's currency messages carry them, the notices that tell the module what an
// answer changed, and the seeds unlocked early for stars.
#include "tools/host_peer/FarmHost.h"

#include <algorithm>

namespace QuenTools::Host {

namespace {

constexpr std::int32_t Unlocked = 0;
constexpr std::int32_t EnableUnlocked = 1;
constexpr std::int32_t Locked = 2;

} // namespace

bool FarmHost::Pay(Farm& payer, std::int32_t buyType, std::int64_t price) {
    if (price <= 0) return true;
    if (buyType == PayVoucher) {
        if (payer.Vouchers < price) return false;
        payer.Vouchers -= price;
        return true;
    }
    if (buyType != PayGold) return true;  // a currency the host does not count: nothing to take
    if (payer.Gold + payer.BindGold < price) return false;
    const std::int64_t bound = std::min(payer.BindGold, price);
    payer.BindGold -= bound;
    payer.Gold -= price - bound;
    return true;
}

int FarmHost::ShortOf(std::int32_t buyType) { return buyType == PayVoucher ? NoVouchers : NoGold; }

Json FarmHost::CurrencyJson(const Farm& farm) {
    return {{"coin", farm.Gold}, {"bind_coin", farm.BindGold}, {"farm_stamp", farm.Vouchers}, {"gift_shard", farm.GiftShard}};
}

// After the answer, as the host tells the module: the signed-in user's farm record when it
// changed, and the balances when they changed.
void FarmHost::AppendChangeNotices(const Json& farmInfoBefore, const Json& currencyBefore, std::vector<OutgoingEnvelope>& answers) {
    const Farm* own = FindFarm(_state.MasterID);
    if (own == nullptr) return;
    if (const Json now = FarmInfoJson(*own); now != farmInfoBefore) {
        answers.push_back({BridgeType::CppResponse, "onNotifyFarmInfoChg", 0, DumpCompact(now)});
    }
    if (const Json now = CurrencyJson(*own); now != currencyBefore) {
        answers.push_back({BridgeType::CppResponse, "onCurrencyChg", 0, DumpCompact(Json{{"_currencyInfo", DumpCompact(now)}})});
    }
}

// Seeds of the user's level and below may be planted, those of the next level may be unlocked
// early for stars, the rest wait.
std::int32_t FarmHost::VegetableStatus(const Vegetable& vegetable, std::int32_t level) const {
    const auto& early = _state.UnlockedVegetables;
    if (vegetable.UnlockLevel <= level || std::find(early.begin(), early.end(), vegetable.VegID) != early.end()) return Unlocked;
    return vegetable.UnlockLevel == level + 1 ? EnableUnlocked : Locked;
}

std::vector<OutgoingEnvelope> FarmHost::UnlockVegetable(std::int32_t vegID) {
    const auto answer = [](int result, const Json& json) {
        return std::vector<OutgoingEnvelope>{{BridgeType::CppResponse, AnswerName("unlockVegetables"), result, DumpCompact(json)}};
    };
    Farm* own = FindFarm(_state.MasterID);
    const auto vegetable = std::find_if(_state.Vegetables.begin(), _state.Vegetables.end(), [&](const Vegetable& v) { return v.VegID == vegID; });
    if (own == nullptr || vegetable == _state.Vegetables.end()) return answer(NotUnlocked, {{"_vegID", vegID}});
    const auto item = [&] {
        return Json{{"_vegID", vegID}, {"_vegStatus", VegetableStatus(*vegetable, own->Level)}, {"_unlockLevel", vegetable->UnlockLevel},
                    {"_unlockStar", vegetable->UnlockStar}, {"_firstReward", vegetable->RewardStar}};
    };
    if (VegetableStatus(*vegetable, own->Level) != EnableUnlocked) return answer(NotUnlocked, item());
    if (own->Star < vegetable->UnlockStar) return answer(NoStars, item());
    own->Star -= vegetable->UnlockStar;
    _state.UnlockedVegetables.push_back(vegID);
    return answer(0, item());
}

} // namespace QuenTools::Host
