// The farm host's gift backpack: the gifts a scenario gives the signed-in user ("farm.backpack":
// [{"backpack_id", "product_id", "count", "left"}], "left" in seconds, 0 for no limit), counted
// down on the peer's clock, and the gifts the user buys in the shop.
#include "tools/host_peer/FarmHost.h"

#include <algorithm>
#include <cmath>

namespace QuenTools::Host {

void FarmHost::ReadBackpack(const Json* backpack, State& state) {
    if (backpack == nullptr) return;
    if (!backpack->is_array()) throw ScenarioError("farm.backpack must be an array");
    for (std::size_t i = 0; i < backpack->size(); ++i) {
        const auto& entry = (*backpack)[i];
        const std::string at = "farm.backpack[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw ScenarioError(at + " must be an object");
        // Each field ends in an integer of its own width (the seconds left in the answer's int32),
        // so a number past that width is refused here instead of converted out of range.
        const auto number = [&](const char* key, double fallback, double below) {
            const auto it = entry.find(key);
            if (it == entry.end()) return fallback;
            if (!it->is_number() || it->get<double>() < 0) throw ScenarioError(at + "." + key + " must be a number of 0 or more");
            if (!(it->get<double>() < below)) throw ScenarioError(at + "." + key + " is out of range");
            return it->get<double>();
        };
        constexpr double Int32End = 0x1p31;
        constexpr double Int64End = 0x1p63;
        BackpackGift gift;
        gift.BackpackID = static_cast<std::int64_t>(number("backpack_id", static_cast<double>(state.NextBackpackID++), Int64End));
        gift.ProductID = static_cast<std::int32_t>(number("product_id", 0, Int32End));
        gift.Count = static_cast<std::int64_t>(number("count", 1, Int64End));
        gift.ExpiresAt = number("left", 0, Int32End);
        state.Backpack.push_back(gift);
    }
}

std::optional<std::vector<OutgoingEnvelope>> FarmHost::AnswerShop(const std::string& func, const Json& args) {
    const auto answer = [&](int result, const Json& json) {
        return std::vector<OutgoingEnvelope>{{BridgeType::CppResponse, AnswerName(func), result, DumpCompact(json)}};
    };
    const double now = _clock ? _clock() : 0;
    if (func == "getGiftBackpackList") {
        Json list = Json::array();
        for (const auto& gift : _state.Backpack) {
            const double left = gift.ExpiresAt == 0 ? 0 : std::ceil(gift.ExpiresAt - now);
            if (gift.ExpiresAt != 0 && left <= 0) continue;
            list.push_back({{"_backpackID", gift.BackpackID}, {"_leftDur", static_cast<std::int32_t>(left)}, {"_productCnt", gift.Count},
                            {"_productID", gift.ProductID}});
        }
        return answer(0, {{"_list", std::move(list)}});
    }
    if (func == "buyBackpackProduct") {
        const auto it = args.find("_productID");
        const std::int32_t product = it != args.end() && it->is_number_integer() ? it->get<std::int32_t>() : 0;
        const auto owned = std::find_if(_state.Backpack.begin(), _state.Backpack.end(),
                                        [&](const BackpackGift& g) { return g.ProductID == product && g.ExpiresAt == 0; });
        if (owned != _state.Backpack.end()) {
            owned->Count += 1;
        } else {
            _state.Backpack.push_back({_state.NextBackpackID++, product, 1, 0});
        }
        return answer(0, args);
    }
    return std::nullopt;
}

} // namespace QuenTools::Host
