// The ball host's bar and gifts: wines bought against the signed-in user's gold for a member of
// the room ("buyMaskedBallWine"), the glass's actions drunk one by one ("drinkMaskedBallWine"),
// gifts given in the room ("giveGift" from the room's two give modules), and the same from the
// other members as a test scripts them. Every purchase, drink and gift is told to the room.
#include "tools/host_peer/BallHost.h"

#include <algorithm>

namespace QuenTools::Host {

namespace {

// "_giveModule" of the room's gift panels: the room itself and its dice table.
constexpr std::int32_t RoomGiftModule = 24;
// GiveGift handles both modules alike; a request from any other module returns an empty list,
// without even a refusal.
constexpr std::int32_t DiceGiftModule = 25;

// The caller chooses what a missing or non-integer field means: ids read as 0, while the gift
// count asks for 1.
std::int32_t Field(const Json& payload, const char* key, std::int32_t fallback = 0) {
    if (!payload.is_object()) return fallback;
    const auto found = payload.find(key);
    return found != payload.end() && found->is_number_integer() ? found->get<std::int32_t>() : fallback;
}

OutgoingEnvelope RoomNotice(const char* name, const Json& payload) { return {BridgeType::CppResponse, name, 0, DumpCompact(payload)}; }

OutgoingEnvelope HostReply(const std::string& func, int result, const Json& payload) {
    return {BridgeType::CppResponse, AnswerName(func), result, DumpCompact(payload)};
}

} // namespace

// Sets the balance outright instead of adding to it.
void BallHost::SetGold(std::int64_t gold) {
    std::lock_guard lock(_mutex);
    _state.Gifts.Gold = gold;
}

// Gives a pointer into the member list, or null for an unknown id. It must not be kept across a
// change to that list, which may move the members.
BallHost::Member* BallHost::MemberOf(std::int32_t maskedID) {
    const auto found = std::find_if(_state.Members.begin(), _state.Members.end(), [&](const Member& m) { return m.MaskedID == maskedID; });
    return found != _state.Members.end() ? &*found : nullptr;
}

// A new glass replaces the one in hand; the same wine still full changes nothing.
Json BallHost::WineBought(std::int32_t buyer, std::int32_t receiver, const WineOffer& offer) {
    // Every purchase is recorded, also when the glass stays as it is.
    _state.Gifts.WinesBought.push_back({buyer, receiver, offer.ID});
    Member* member = MemberOf(receiver);
    // Suppose wine 3 has 5 actions. Buying it for a member with 2 left refills the glass to 5 and
    // reports a change; buying it while 5 are left reports none. A receiver missing from the list
    // is reported as no change too.
    const bool change = member != nullptr && (member->WineID != offer.ID || member->WineCnt != offer.PlayActionCnt);
    if (change) {
        member->WineID = offer.ID;
        member->WineCnt = offer.PlayActionCnt;
    }
    return {{"_userID", buyer}, {"_peerID", receiver}, {"_wineID", offer.ID}, {"_isChg", change ? 1 : 0}};
}

// All checks come before the gold is touched, so a refused purchase costs nothing and leaves the
// glass alone. The mutex is not taken here.
std::vector<OutgoingEnvelope> BallHost::BuyWine(const std::string& func, const Json& payload) {
    const std::int32_t wineID = Field(payload, "_wineID");
    const std::int32_t receiver = Field(payload, "_peerID");
    // Every refusal echoes the request with "_isChg" 0, so the asker can tell which purchase
    // failed.
    const Json refused = {{"_userID", _state.MasterID}, {"_peerID", receiver}, {"_wineID", wineID}, {"_isChg", 0}};
    if (!InRoom(receiver) || !InRoom(_state.MasterID)) return {HostReply(func, NotInRoom, refused)};
    const auto& wines = _state.Gifts.Wines;
    const auto offer = std::find_if(wines.begin(), wines.end(), [&](const WineOffer& w) { return w.ID == wineID; });
    if (offer == wines.end()) return {HostReply(func, NoSuchProduct, refused)};
    // Gold equal to the price is enough and leaves a balance of 0.
    if (_state.Gifts.Gold < offer->Price) return {HostReply(func, GoldTooLow, refused)};
    _state.Gifts.Gold -= offer->Price;
    // The answer and the room's notice share this one payload, so the buyer and the room see the
    // same outcome. WineBought must run once only, as each call records a purchase.
    const Json bought = WineBought(_state.MasterID, receiver, *offer);
    std::vector<OutgoingEnvelope> out{HostReply(func, 0, bought), RoomNotice("onMemberMaskedBallBuyWine", bought)};
    // A glass bought for oneself is the user's own glass: the host tells its count as after a drink.
    if (receiver == _state.MasterID) out.push_back(RoomNotice("onNotifyMaskedBallWineActionCnt", {{"_wineID", wineID}, {"_curActionCnt", offer->PlayActionCnt}}));
    return out;
}

// Takes one action from the user's glass. The action type is passed on to the room unchanged and
// does not affect the count.
std::vector<OutgoingEnvelope> BallHost::DrinkWine(const std::string& func, const Json& payload) {
    const std::int32_t wineID = Field(payload, "_wineID");
    const std::int32_t actionType = Field(payload, "_actionType");
    Member* own = MemberOf(_state.MasterID);
    // Built before the count changes, so a refusal reports what is still in the glass, or 0 for a
    // user who is not a member.
    const Json refused = {{"_userID", _state.MasterID}, {"_wineID", wineID}, {"_actionType", actionType}, {"_wcnt", own != nullptr ? own->WineCnt : 0}};
    if (own == nullptr) return {HostReply(func, NotInRoom, refused)};
    // The wine named must be the one in hand, and an empty glass cannot be drunk from; this keeps
    // the count from going below zero.
    if (own->WineID != wineID || own->WineCnt <= 0) return {HostReply(func, NoWineInHand, refused)};
    // The count drops before the payloads are built, so all three messages carry what remains: a
    // glass of 5 is told as 4.
    --own->WineCnt;
    const Json drunk = {{"_userID", own->MaskedID}, {"_wineID", wineID}, {"_actionType", actionType}, {"_wcnt", own->WineCnt}};
    return {HostReply(func, 0, drunk), RoomNotice("onMemberMaskedBallDrinkWine", drunk),
            RoomNotice("onNotifyMaskedBallWineActionCnt", {{"_wineID", wineID}, {"_curActionCnt", own->WineCnt}})};
}

std::vector<OutgoingEnvelope> BallHost::GiveGift(const std::string& func, const Json& payload) {
    const std::int32_t module = Field(payload, "_giveModule");
    if (module != RoomGiftModule && module != DiceGiftModule) return {};  // another place's gift panel
    const std::int32_t receiver = Field(payload, "_recverID");
    const std::int32_t productID = Field(payload, "_productID");
    // A missing, zero or negative count becomes 1. Without this floor a negative count would make
    // the cost negative and raise the user's gold.
    const std::int32_t count = std::max(1, Field(payload, "_productCnt", 1));
    // Charm and points stay 0 until the gift is paid for, so the refusals below can send this same
    // record.
    Json gift = {{"_userID", _state.MasterID}, {"_productID", productID}, {"_peerID", receiver}, {"_charm", 0}, {"_point", 0}, {"_productCnt", count}};
    if (!InRoom(receiver) || !InRoom(_state.MasterID)) return {HostReply(func, NotInRoom, gift)};
    const auto& products = _state.Gifts.Products;
    const auto product = std::find_if(products.begin(), products.end(), [&](const GiftProduct& p) { return p.ID == productID; });
    if (product == products.end()) return {HostReply(func, NoSuchProduct, gift)};
    // The whole batch must be affordable: 4 gifts at a price of 30 need 120 gold, and with 119
    // none is given.
    if (_state.Gifts.Gold < product->Price * count) return {HostReply(func, GoldTooLow, gift)};
    _state.Gifts.Gold -= product->Price * count;
    // One record is kept for each giving, whatever the count; the record does not hold the count.
    _state.Gifts.GiftsSent.push_back({_state.MasterID, receiver, productID});
    gift["_charm"] = product->Charm * count;
    gift["_point"] = product->Point * count;
    return {HostReply(func, 0, gift), RoomNotice("onMemberMaskedBallReceiveGift", gift)};
}

// The scripted purchase checks the room and the wine but no gold, since the balance belongs to the
// signed-in user. There is no answer: an empty list means nothing was bought.
std::vector<OutgoingEnvelope> BallHost::MemberBuysWine(std::int32_t buyer, std::int32_t receiver, std::int32_t wineID) {
    std::lock_guard lock(_mutex);
    if (!InRoom(buyer) || !InRoom(receiver)) return {};
    const auto& wines = _state.Gifts.Wines;
    const auto offer = std::find_if(wines.begin(), wines.end(), [&](const WineOffer& w) { return w.ID == wineID; });
    if (offer == wines.end()) return {};
    return {RoomNotice("onMemberMaskedBallBuyWine", WineBought(buyer, receiver, *offer))};
}

// Takes no wine id: the member drinks whatever is in the glass. An unknown member or an empty
// glass tells the room nothing. The "_wcnt" sent is the count after this drink.
std::vector<OutgoingEnvelope> BallHost::MemberDrinks(std::int32_t maskedID, std::int32_t actionType) {
    std::lock_guard lock(_mutex);
    Member* member = MemberOf(maskedID);
    if (member == nullptr || member->WineCnt <= 0) return {};
    --member->WineCnt;
    return {RoomNotice("onMemberMaskedBallDrinkWine", {{"_userID", maskedID}, {"_wineID", member->WineID}, {"_actionType", actionType}, {"_wcnt", member->WineCnt}})};
}

// A scripted gift is always a single one, so charm and points are the product's own values without
// multiplying. It costs no gold but is recorded among the gifts sent, like the user's own.
std::vector<OutgoingEnvelope> BallHost::MemberGivesGift(std::int32_t sender, std::int32_t receiver, std::int32_t productID) {
    std::lock_guard lock(_mutex);
    if (!InRoom(sender) || !InRoom(receiver)) return {};
    const auto& products = _state.Gifts.Products;
    const auto product = std::find_if(products.begin(), products.end(), [&](const GiftProduct& p) { return p.ID == productID; });
    if (product == products.end()) return {};
    _state.Gifts.GiftsSent.push_back({sender, receiver, productID});
    return {RoomNotice("onMemberMaskedBallReceiveGift", {{"_userID", sender},
                                                      {"_productID", productID},
                                                      {"_peerID", receiver},
                                                      {"_charm", product->Charm},
                                                      {"_point", product->Point},
                                                      {"_productCnt", 1}})};
}

} // namespace QuenTools::Host
