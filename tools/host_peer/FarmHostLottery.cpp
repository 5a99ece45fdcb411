// The farm host's prize wheel: its configuration and the draws, paid from the signed-in user's
// gold or free, their prizes paid into the user's wallet, farm and backpack.
#include "tools/host_peer/FarmHost.h"

#include <string>

namespace QuenTools::Host {

namespace {

// An absent key gives the fallback, but a key of the wrong kind throws with its full path, such as
// "farm.lottery.options[1].price must be a whole number". A fraction like 2.0 is refused as well,
// since it is not stored as an integer.
std::int32_t Field(const Json& object, const char* key, std::int32_t fallback, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer()) throw ScenarioError(where + "." + key + " must be a whole number");
    return it->get<std::int32_t>();
}

// The shared empty array is static because the function returns a reference, which must outlive
// the call. An absent key therefore reads as a list of no entries, and callers can loop over the
// result without a check of their own.
const Json& Array(const Json& object, const char* key, const std::string& where) {
    static const Json none = Json::array();
    const auto it = object.find(key);
    if (it == object.end()) return none;
    if (!it->is_array()) throw ScenarioError(where + "." + key + " must be an array");
    return *it;
}

// Ten sectors, each kind of reward and a gift, and the three usual options.
FarmHost::State::LotteryWheel BuiltInLottery() {
    FarmHost::State::LotteryWheel lottery;
    const std::int32_t types[] = {0, 1, 2, 3, 4, 0, 1, 2, 5, 1};
    for (std::int32_t id = 0; id < 10; ++id) {
        const std::int32_t type = types[id];
        lottery.Rewards.push_back({id, 10 * (id + 1), type, type >= 5 ? 3001 : 0, 10});
    }
    // Each option is the draw count, the original price, then the price that is charged: ten draws
    // show 200 and cost 180.
    lottery.Options = {{1, 20, 20}, {10, 200, 180}, {50, 1000, 900}};
    return lottery;
}

} // namespace

// Stars raise both the balance and the running total, while the other kinds touch one balance
// each. A gift does not go through the winner at all, because the backpack belongs to the state as
// a whole. A negative type pays nothing.
void FarmHost::PayPrize(Farm& winner, const State::LotteryReward& reward) {
    switch (reward.RewardType) {
    case 0: winner.Star += reward.RewardCnt; winner.TotalStar += reward.RewardCnt; return;
    case 1: winner.Gold += reward.RewardCnt; return;
    case 2: winner.Exp += reward.RewardCnt; return;
    case 3: winner.Vouchers += reward.RewardCnt; return;
    case 4: winner.Fertilizer += reward.RewardCnt; return;
    default: break;
    }
    if (reward.RewardType >= 5) AddToBackpack(reward.ProductID, reward.RewardCnt);  // a gift goes to the backpack
}

FarmHost::State::LotteryWheel FarmHost::ReadLottery(const Json* lottery) {
    if (lottery == nullptr) return BuiltInLottery();
    if (!lottery->is_object()) throw ScenarioError("farm.lottery must be an object");
    const std::string where = "farm.lottery";
    // Reading starts from the built-in wheel, so an object that only sets "has_free" keeps the ten
    // sectors and three options. A "rewards" or "options" list replaces its built-in counterpart
    // entirely instead of adding to it.
    State::LotteryWheel result = BuiltInLottery();
    if (const auto it = lottery->find("has_free"); it != lottery->end()) {
        if (!it->is_boolean()) throw ScenarioError(where + ".has_free must be true or false");
        result.HasFree = it->get<bool>();
    }
    if (lottery->contains("rewards")) {
        result.Rewards.clear();
        const auto& rewards = Array(*lottery, "rewards", where);
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const std::string at = where + ".rewards[" + std::to_string(i) + "]";
            if (!rewards[i].is_object()) throw ScenarioError(at + " must be an object");
            result.Rewards.push_back({Field(rewards[i], "reward_id", static_cast<std::int32_t>(i), at), Field(rewards[i], "reward_cnt", 0, at),
                                      Field(rewards[i], "reward_type", 0, at), Field(rewards[i], "product_id", 0, at),
                                      Field(rewards[i], "weight", 0, at)});
        }
    }
    if (lottery->contains("options")) {
        result.Options.clear();
        const auto& options = Array(*lottery, "options", where);
        for (std::size_t i = 0; i < options.size(); ++i) {
            const std::string at = where + ".options[" + std::to_string(i) + "]";
            if (!options[i].is_object()) throw ScenarioError(at + " must be an object");
            // The price is read first because it is also the fallback for the original price: an
            // entry with only "price": 50 shows 50 for both, so no discount.
            const std::int32_t price = Field(options[i], "price", 0, at);
            result.Options.push_back({Field(options[i], "draw_cnt", 1, at), Field(options[i], "original_price", price, at), price});
        }
    }
    // The ids are not checked against the sectors here; a draw settles an unknown id by giving the
    // first sector.
    for (const auto& id : Array(*lottery, "draws", where)) {
        if (!id.is_number_integer()) throw ScenarioError(where + ".draws must hold reward ids");
        result.Draws.push_back(id.get<std::int32_t>());
    }
    if (const auto it = lottery->find("refuse"); it != lottery->end()) {
        if (!it->is_object()) throw ScenarioError(where + ".refuse must be an object");
        // An empty "refuse" object means one refusal with result 1. With "count": 2 the next two
        // draws are refused and the third is handled normally.
        result.RefuseCode = Field(*it, "code", 1, where + ".refuse");
        result.RefuseCount = Field(*it, "count", 1, where + ".refuse");
    }
    return result;
}

// Reads the wheel without moving it. The free flag travels as 1 or 0, not as a boolean.
std::vector<OutgoingEnvelope> FarmHost::AnswerLotteryConfig() {
    const auto& lottery = _state.Lottery;
    Json rewards = Json::array();
    for (const auto& r : lottery.Rewards) {
        rewards.push_back({{"_rewardID", r.RewardID}, {"_rewardCnt", r.RewardCnt}, {"_rewardType", r.RewardType},
                           {"_rewardWeight", r.Weight}, {"_productID", r.ProductID}});
    }
    Json options = Json::array();
    for (const auto& o : lottery.Options) options.push_back({{"_drawCnt", o.DrawCnt}, {"_originalPrice", o.OriginalPrice}, {"_price", o.Price}});
    const Json config = {{"_hasFree", lottery.HasFree ? 1 : 0}, {"_list", rewards}, {"_goldList", options}};
    return {{BridgeType::CppResponse, AnswerName("getFarmLotteryDrawCfg"), 0, DumpCompact(config)}};
}

// Settles the refusals first, then the option, then the payment, and only then turns the wheel, so
// a refused draw costs no gold, keeps the free draw and does not advance the order of prizes.
std::vector<OutgoingEnvelope> FarmHost::AnswerLotteryDraw(const Json& args) {
    auto& lottery = _state.Lottery;
    const auto refuse = [](int result) {
        return std::vector<OutgoingEnvelope>{{BridgeType::CppResponse, AnswerName("farmLotteryDraw"), result, "{}"}};
    };
    // A scripted refusal is used up by any draw request, even one whose count matches no option.
    if (lottery.RefuseCount > 0) {
        --lottery.RefuseCount;
        return refuse(lottery.RefuseCode);
    }
    const auto count = args.find("_count");
    // The list's size stands for "no option found". A missing or non-integer "_count" leaves it
    // there and ends in NoDrawOption. If two options share a count, the first is taken.
    std::size_t option = lottery.Options.size();
    if (count != args.end() && count->is_number_integer()) {
        for (std::size_t i = 0; i < lottery.Options.size(); ++i) {
            if (lottery.Options[i].DrawCnt == count->get<std::int32_t>()) {
                option = i;
                break;
            }
        }
    }
    if (option == lottery.Options.size()) return refuse(NoDrawOption);
    // Free goes by position, not by count: if the scenario lists the ten-draw option first, that
    // one is free.
    const bool free = option == 0 && lottery.HasFree;
    Farm* own = FindFarm(_state.MasterID);
    if (own == nullptr) return refuse(1);
    if (!free && !Pay(*own, PayGold, lottery.Options[option].Price)) return refuse(NoGold);
    // Cleared only once the draw is certain to go ahead, and a paid draw of another option leaves
    // the flag set.
    if (free) lottery.HasFree = false;
    Json drawn = Json::array();
    // The check for an empty wheel also protects the remainder below from dividing by zero.
    for (std::int32_t n = 0; n < lottery.Options[option].DrawCnt && !lottery.Rewards.empty(); ++n) {
        // The counter lives in the state and carries on across requests. With Draws {8, 3}, turns
        // 0, 1 and 2 give sectors 8, 3 and 8, whether they come in one request or three. Weights
        // play no part in the choice.
        const std::size_t turn = lottery.NextDraw++;
        std::int32_t id = lottery.Rewards[turn % lottery.Rewards.size()].RewardID;
        if (!lottery.Draws.empty()) id = lottery.Draws[turn % lottery.Draws.size()];
        // The first sector stands in when no sector has the id, so the pointer is never null. The
        // loop runs to the end, so of several sectors with the same id the last one counts.
        const State::LotteryReward* reward = &lottery.Rewards.front();
        for (const auto& r : lottery.Rewards) {
            if (r.RewardID == id) reward = &r;
        }
        drawn.push_back({{"_rewardID", reward->RewardID}, {"_rewardCnt", reward->RewardCnt}, {"_rewardType", reward->RewardType},
                         {"_rewardWeight", reward->Weight}, {"_productID", reward->ProductID}});
        // Paid prize by prize, so the balances already include every entry of the list when the
        // answer is built.
        PayPrize(*own, *reward);
    }
    return {{BridgeType::CppResponse, AnswerName("farmLotteryDraw"), 0, DumpCompact(Json{{"_list", drawn}})}};
}

} // namespace QuenTools::Host
