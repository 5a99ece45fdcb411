// The farm host's gift backpack and shop: the gifts a scenario gives the signed-in user
// ("farm.backpack": [{"backpack_id", "product_id", "count", "left"}], "left" in seconds, 0 for no
// limit), counted down on the peer's clock; the products the host sells at its own prices
// ("farm.shop": [{"type", "id", "buy_type", "price"}]), paid from the buyer's wallet and refused
// when it is short; the gifts bought go to the backpack.
#include "tools/host_peer/FarmHost.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace QuenTools::Host {

namespace {

constexpr std::int32_t Bubble = 2;
constexpr std::int32_t Fertilizer = 5;
constexpr std::int32_t Gift = 7;

std::int64_t ShopNumber(const Json& entry, const char* key, std::int64_t fallback, const std::string& where) {
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
        throw ScenarioError(where + "." + key + " must be a whole number from 0 to 2147483647");
    }
    return it->get<std::int64_t>();
}

// The products of the web peer's farm scenario, at the prices its shop list shows.
std::vector<FarmHost::Product> BuiltInShop() {
    return {{1, 31, FarmHost::PayGold, 520}, {1, 32, FarmHost::PayGold, 521}, {Bubble, 41, FarmHost::PayVoucher, 3},
            {3, 51, FarmHost::PayGold, 100}, {Fertilizer, 0, FarmHost::PayGold, 10}, {Gift, 7001, FarmHost::PayVoucher, 4}};
}

} // namespace

std::vector<FarmHost::Product> FarmHost::ReadShop(const Json* shop) {
    if (shop == nullptr) return BuiltInShop();
    if (!shop->is_array()) throw ScenarioError("farm.shop must be an array");
    std::vector<Product> products;
    for (std::size_t i = 0; i < shop->size(); ++i) {
        const auto& entry = (*shop)[i];
        const std::string at = "farm.shop[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw ScenarioError(at + " must be an object");
        Product product;
        product.Type = static_cast<std::int32_t>(ShopNumber(entry, "type", 0, at));
        product.ID = static_cast<std::int32_t>(ShopNumber(entry, "id", 0, at));
        product.BuyType = static_cast<std::int32_t>(ShopNumber(entry, "buy_type", PayGold, at));
        product.Price = ShopNumber(entry, "price", 0, at);
        products.push_back(product);
    }
    return products;
}

void FarmHost::AddToBackpack(std::int32_t productID, std::int64_t count) {
    const auto owned = std::find_if(_state.Backpack.begin(), _state.Backpack.end(),
                                    [&](const BackpackGift& g) { return g.ProductID == productID && g.ExpiresAt == 0; });
    if (owned != _state.Backpack.end()) {
        owned->Count += count;
        return;
    }
    _state.Backpack.push_back({_state.NextBackpackID++, productID, count, 0});
}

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
    // A purchase: the product the request names, at the host's price (whatever price the module
    // passes along), paid by the signed-in user.
    const auto id = [&](const char* key) {
        const auto it = args.find(key);
        return it != args.end() && it->is_number_integer() ? it->get<std::int64_t>() : std::int64_t{-1};
    };
    const auto find = [&](const std::function<bool(const Product&)>& matches) -> const Product* {
        const auto it = std::find_if(_state.Shop.begin(), _state.Shop.end(), matches);
        return it != _state.Shop.end() ? &*it : nullptr;
    };
    const Product* product = nullptr;
    if (func == "buyOrnament") {
        const auto type = id("_ornamentType");
        product = find([&](const Product& p) {
            const bool ornament = p.Type != Bubble && p.Type != Fertilizer && p.Type != Gift;
            return ornament && p.ID == id("_ornamentID") && (type == -1 || p.Type == type);
        });
    } else if (func == "buyMsgBubble") {
        product = find([&](const Product& p) { return p.Type == Bubble && p.ID == id("_bubbleID"); });
    } else if (func == "buyBackpackProduct") {
        product = find([&](const Product& p) { return p.Type == Gift && p.ID == id("_productID"); });
    } else if (func == "buyFertilizer") {
        product = find([](const Product& p) { return p.Type == Fertilizer; });
    } else {
        return std::nullopt;
    }
    Farm* buyer = FindFarm(_state.MasterID);
    const Json bought = func == "buyFertilizer" ? Json{{"_farmID", _state.MasterID}, {"_speedLeftDT", 0}, {"_speedStatus", 1}} : args;
    if (product == nullptr || buyer == nullptr) return answer(NotForSale, bought);
    if (!Pay(*buyer, product->BuyType, product->Price)) return answer(ShortOf(product->BuyType), bought);
    if (product->Type == Gift) AddToBackpack(product->ID, 1);
    if (product->Type == Fertilizer) buyer->Fertilizer += 1;
    return answer(0, bought);
}

} // namespace QuenTools::Host
