// The farm side of the host: state, growth on the peer's clock and the answer to each request.
#include "tools/host_peer/FarmHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace QuenTools::Host {

namespace {

// Turns a scenario's farm section into a State and plays the farm's side of the conversation on
// it. Parse fills in what the scenario leaves out and throws ScenarioError on values it refuses.
// After that, Answer takes the mutex, lets Advance bring growth up to the present, notes the
// user's figures, and has AnswerRequest read or change the shared _state. The noted figures then
// go to AppendChangeNotices together with the answers. Advance and AnswerRequest take no lock
// themselves, so they must run with the mutex held.
constexpr int Empty = 2;
constexpr int Planting = 3;
constexpr int EnableUnlocked = 1;
constexpr int Locked = 0;
// This and the next four are values of a land's PlantStatus, while the four above belong to its
// Status. The two sets share numbers (Empty and Stolen are both 2, Planting and EnableCollected
// both 3), so comparing against the wrong field compiles and silently matches.
constexpr int Growing = 0;
constexpr int Mature = 1;
constexpr int Stolen = 2;
constexpr int EnableCollected = 3;
constexpr int CPCollected = 4;
constexpr int LeaseNone = 0;
constexpr int HarvestFarmer = 1;
constexpr int HarvestHelper = 2;
constexpr std::int32_t StealStar = 1;
constexpr std::int32_t StealCoin = 2;

// A number that no 64-bit integer holds is the scenario's mistake, refused by name rather than
// wrapped or converted out of range; a fraction is cut toward zero.
std::int64_t Number(const Json& object, const char* key, std::int64_t fallback, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw ScenarioError(where + "." + key + " must be a number");
    const auto outOfRange = [&] { return ScenarioError(where + "." + key + " is out of range"); };
    // The unsigned test has to come first, because is_number_integer is also true for unsigned
    // values and a get as int64 would turn 2^63 into a negative number.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) throw outOfRange();
        return static_cast<std::int64_t>(value);
    }
    if (it->is_number_integer()) return it->get<std::int64_t>();
    const double value = it->get<double>();
    // The upper bound is exclusive because 2^63 is one more than an int64 holds, yet is exact as a
    // double. Written as a negated condition, the test also refuses NaN, which fails both
    // comparisons.
    if (!(value >= -0x1p63 && value < 0x1p63)) throw outOfRange();
    return static_cast<std::int64_t>(value);
}

double Seconds(const Json& object, const char* key, double fallback, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number() || it->get<double>() < 0) throw ScenarioError(where + "." + key + " must be a number of seconds");
    return it->get<double>();
}

// Null means the key is absent; a JSON null under the key is refused. The pointer reaches into
// object and lives no longer than it does. Both containers pass, so a caller that needs an array
// tests for that itself.
const Json* Member(const Json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array() && !it->is_object()) throw ScenarioError(where + "." + key + " must be an array or an object");
    return &*it;
}

std::int32_t I32(std::int64_t value) { return static_cast<std::int32_t>(value); }

// Nine lands: the listed ones as given, the rest locked with rising unlock levels.
std::vector<FarmHost::Land> ReadLands(const Json* lands, const std::string& where) {
    // Land n sits at index n - 1, which the request handlers rely on when they index Lands with a
    // checked id. Unlisted lands get unlock levels 2, 4 and so on up to 18.
    std::vector<FarmHost::Land> result(9);
    for (int i = 0; i < 9; ++i) {
        result[static_cast<size_t>(i)].LandID = i + 1;
        result[static_cast<size_t>(i)].UnlockLevel = 2 * (i + 1);
    }
    if (lands == nullptr) return result;
    if (!lands->is_array()) throw ScenarioError(where + " must be an array");
    for (std::size_t i = 0; i < lands->size(); ++i) {
        const auto& entry = (*lands)[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw ScenarioError(at + " must be an object");
        const auto id = Number(entry, "land_id", 0, at);
        if (id < 1 || id > 9) throw ScenarioError(at + ".land_id must be 1 to 9");
        // A second entry for the same land writes over the first, falling back to the defaults
        // again for keys it omits. Two things carry over: the unlock level, whose fallback is the
        // land's present one, and the thieves, which add up.
        auto& land = result[static_cast<size_t>(id - 1)];
        // Listing a land is enough to open it: an entry with only a land_id becomes an empty land
        // ready for planting, while an unlisted one stays locked.
        land.Status = I32(Number(entry, "status", Empty, at));
        land.PlantStatus = I32(Number(entry, "plant_status", Growing, at));
        land.FarmerID = I32(Number(entry, "farmer_id", 0, at));
        land.VegID = I32(Number(entry, "veg_id", 0, at));
        land.GrowLeft = Seconds(entry, "grow_left", 0, at);
        land.LeaseLeft = Seconds(entry, "lease_left", 0, at);
        land.Mole = I32(Number(entry, "mole", 0, at));
        land.Pest = I32(Number(entry, "pest", 0, at));
        land.UnlockLevel = I32(Number(entry, "unlock_level", land.UnlockLevel, at));
        land.UnlockStar = Number(entry, "unlock_star", 0, at);
        if (const auto* thieves = Member(entry, "thieves", at)) {
            for (const auto& thief : *thieves) {
                if (!thief.is_object()) throw ScenarioError(at + ".thieves entries must be objects");
                land.Thieves.push_back({I32(Number(thief, "id", 0, at)), I32(Number(thief, "star", 0, at)), I32(Number(thief, "coin", 0, at))});
            }
        }
        land.ProductID = I32(Number(entry, "product_id", 0, at));
        // A product named without a count stands for one piece; with no product the count falls
        // back to 0.
        land.ProductCnt = I32(Number(entry, "product_cnt", land.ProductID != 0 ? 1 : 0, at));
    }
    return result;
}

// The wallet's figures of the start-up's master data, under the farm's own keys.
Json WalletOf(const Json* masterData) {
    // Figures that are missing or not integers are left out instead of refused, so the reader's
    // own fallback of 0 applies to them. A gold_coins of 500 comes out as gold 500.
    Json wallet = Json::object();
    if (masterData == nullptr || !masterData->is_object()) return wallet;
    for (const auto& [from, to] : {std::pair{"gold_coins", "gold"}, {"bind_coins", "bind_gold"}, {"farm_stamp", "vouchers"}, {"gift_shard", "gift_shard"}}) {
        if (const auto it = masterData->find(from); it != masterData->end() && it->is_number_integer()) wallet[to] = *it;
    }
    return wallet;
}

// A balance or a price: the host counts them in 32 bits, as its currency messages carry them.
std::int64_t Count(const Json& object, const char* key, std::int64_t fallback, const std::string& where) {
    // The check runs on the 64-bit value, before anything narrows it, so 2147483648 is refused and
    // not turned negative. A fallback passes through the same check.
    const auto value = Number(object, key, fallback, where);
    if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) throw ScenarioError(where + "." + key + " must be from 0 to 2147483647");
    return value;
}

// wallet: the master data's figures for the signed-in user's farm, empty for any other.
FarmHost::Farm ReadFarm(const Json& entry, const std::string& where, const Json& wallet = Json::object()) {
    if (!entry.is_object()) throw ScenarioError(where + " must be an object");
    FarmHost::Farm farm;
    farm.UserID = I32(Number(entry, "user_id", 0, where));
    // Id 0 has to be refused because a request that omits its user or farm id reads as 0, and a
    // farm numbered 0 would then be found for it.
    if (farm.UserID == 0) throw ScenarioError(where + ".user_id must be a user id");
    if (const auto it = entry.find("is_friend"); it != entry.end()) {
        if (!it->is_boolean()) throw ScenarioError(where + ".is_friend must be true or false");
        farm.IsFriend = it->get<bool>();
    }
    farm.Level = I32(Number(entry, "level", 1, where));
    farm.Exp = Number(entry, "exp", 0, where);
    farm.MaxExp = Number(entry, "max_exp", 100, where);
    farm.Coin = I32(Number(entry, "coins", 0, where));
    farm.Star = Number(entry, "stars", 0, where);
    // Without a total of its own, a farm starts with the stars it holds now as its total.
    farm.TotalStar = Number(entry, "total_stars", farm.Star, where);
    farm.Fertilizer = I32(Number(entry, "fertilizer", 0, where));
    farm.SpeedLeft = Seconds(entry, "speed_left", 0, where);
    farm.SpeedFactor = I32(Number(entry, "speed_factor", 1, where));
    farm.LeaseState = I32(Number(entry, "lease_state", LeaseNone, where));
    farm.Lands = ReadLands(Member(entry, "lands", where), where + ".lands");
    // The farm's own figure wins, then the wallet's, then 0. The inner call is evaluated in any
    // case, so a negative wallet figure is refused even when the entry gives its own gold.
    farm.Gold = Count(entry, "gold", Count(wallet, "gold", 0, "initMasterData"), where);
    farm.BindGold = Count(entry, "bind_gold", Count(wallet, "bind_gold", 0, "initMasterData"), where);
    farm.Vouchers = Count(entry, "vouchers", Count(wallet, "vouchers", 0, "initMasterData"), where);
    farm.GiftShard = Count(entry, "gift_shard", Count(wallet, "gift_shard", 0, "initMasterData"), where);
    return farm;
}

// The farms the peer keeps when the scenario lists none: the user's own with crops at every
// stage, a friend with a ripe crop to steal and a friend whose lands are under protection.
FarmHost::State BuiltInFarms(std::int32_t masterID, const Json& wallet) {
    const Json text = Json::parse(R"([
      {"user_id": 0, "level": 3, "exp": 40, "max_exp": 120, "coins": 300, "stars": 25, "fertilizer": 2, "lands": [
        {"land_id": 1, "status": 3, "veg_id": 1, "grow_left": 2},
        {"land_id": 2, "status": 3, "veg_id": 2, "grow_left": 90},
        {"land_id": 3, "status": 3, "veg_id": 3, "plant_status": 1, "thieves": [{"id": 20001, "star": 1, "coin": 2}]},
        {"land_id": 4, "status": 2},
        {"land_id": 5, "status": 3, "veg_id": 4, "grow_left": 30, "pest": 1},
        {"land_id": 6, "status": 2},
        {"land_id": 7, "status": 1, "unlock_level": 3, "unlock_star": 10}]},
      {"user_id": 20001, "level": 5, "coins": 800, "stars": 60, "lands": [
        {"land_id": 1, "status": 3, "veg_id": 3, "plant_status": 1, "farmer_id": 20001},
        {"land_id": 2, "status": 3, "veg_id": 1, "grow_left": 20, "farmer_id": 20001},
        {"land_id": 3, "status": 2},
        {"land_id": 4, "status": 2}]},
      {"user_id": 20002, "level": 2, "coins": 90, "stars": 8, "lease_state": 3, "lands": [
        {"land_id": 1, "status": 3, "veg_id": 2, "grow_left": 40, "farmer_id": 20002, "lease_left": 60},
        {"land_id": 2, "status": 2, "lease_left": 60}]}
    ])");
    FarmHost::State state;
    state.MasterID = masterID;
    for (Json entry : text) {
        // The text marks the user's farm with id 0, which ReadFarm refuses, so the real id must be
        // put in first. That is also why the loop takes each entry by value. Only this farm gets
        // the wallet; the friends' balances start at 0.
        const bool own = entry["user_id"] == 0;
        if (own) entry["user_id"] = masterID;
        state.Farms.push_back(ReadFarm(entry, "built-in", own ? wallet : Json::object()));
    }
    return state;
}

} // namespace

FarmHost::State FarmHost::Parse(const Json* farm, std::int32_t masterID, const Json* masterData) {
    if (farm != nullptr && !farm->is_object()) throw ScenarioError("farm must be an object");
    const Json none = Json::object();
    const Json& root = farm != nullptr ? *farm : none;
    // A master_id in the farm section overrides the id passed in, and everything below uses the
    // result: which farm gets the wallet, which one counts as the user's own, and the default for
    // the couple.
    masterID = I32(Number(root, "master_id", masterID, "farm"));
    const Json wallet = WalletOf(masterData);
    State state;
    if (const auto* farms = Member(root, "farms", "farm")) {
        if (!farms->is_array()) throw ScenarioError("farm.farms must be an array");
        // Needed only on this branch, since BuiltInFarms returns a whole State with MasterID
        // already set, and that replaces this one.
        state.MasterID = masterID;
        for (std::size_t i = 0; i < farms->size(); ++i) {
            const auto& entry = (*farms)[i];
            // The object and key tests guard the lookup, as operator[] on a const object must not
            // be given a missing key. An entry that fails them still goes to ReadFarm, which
            // refuses it with its index in the message.
            const bool own = entry.is_object() && entry.contains("user_id") && entry["user_id"] == masterID;
            state.Farms.push_back(ReadFarm(entry, "farm.farms[" + std::to_string(i) + "]", own ? wallet : Json::object()));
        }
    } else {
        state = BuiltInFarms(masterID, wallet);
    }
    const bool hasOwn = std::any_of(state.Farms.begin(), state.Farms.end(), [&](const Farm& f) { return f.UserID == masterID; });
    // A scenario may list only friends, so the user's farm is added with default figures, the
    // wallet and no open lands. Since ReadFarm refuses id 0, a State that leaves Parse has a farm
    // for a nonzero MasterID.
    if (!hasOwn) state.Farms.insert(state.Farms.begin(), ReadFarm(Json{{"user_id", masterID}}, "farm", wallet));
    if (const auto* vegetables = Member(root, "vegetables", "farm")) {
        for (std::size_t i = 0; i < vegetables->size(); ++i) {
            const auto& entry = (*vegetables)[i];
            const std::string at = "farm.vegetables[" + std::to_string(i) + "]";
            if (!entry.is_object()) throw ScenarioError(at + " must be an object");
            Vegetable vegetable;
            vegetable.VegID = I32(Number(entry, "veg_id", 0, at));
            vegetable.GrowSec = I32(Number(entry, "grow_sec", vegetable.GrowSec, at));
            vegetable.UnlockLevel = I32(Number(entry, "unlock_level", vegetable.UnlockLevel, at));
            vegetable.CostStar = I32(Number(entry, "cost_star", vegetable.CostStar, at));
            vegetable.RewardStar = I32(Number(entry, "reward_star", vegetable.RewardStar, at));
            vegetable.RewardCoin = I32(Number(entry, "reward_coin", vegetable.RewardCoin, at));
            vegetable.RewardExp = I32(Number(entry, "reward_exp", vegetable.RewardExp, at));
            // Unless given, the price follows the unlock level: level 3 costs 15 stars. The
            // product is computed in 64 bits so that a huge level reaches the range check in Count
            // without overflowing, and a negative one is refused there too.
            vegetable.UnlockStar = Count(entry, "unlock_star", 5 * std::int64_t{vegetable.UnlockLevel}, at);
            vegetable.PestStar = Count(entry, "pest_star", vegetable.PestStar, at);
            state.Vegetables.push_back(vegetable);
        }
    } else {
        // The seeds of the web service's vegetable config, priced alike.
        for (std::int32_t id = 1; id <= 9; ++id) state.Vegetables.push_back({id, 30 * id, (id + 1) / 2, id, 2 * id, 3 * id, 5 * id, 5 * ((id + 1) / 2), 1});
    }
    if (const auto* couple = Member(root, "couple", "farm")) {
        // The first partner defaults to the signed-in user, so a scenario need only name peer_id.
        // Advance gives a partner's crops their special ripening only when this side is the
        // signed-in user.
        state.CoupleOf = I32(Number(*couple, "user_id", masterID, "farm.couple"));
        state.CouplePeer = I32(Number(*couple, "peer_id", 0, "farm.couple"));
        state.CpFertilizer = I32(Number(*couple, "cp_fertilizer", 0, "farm.couple"));
    }
    // Goes out as _harvestType when the user harvests the own farm; a harvest on someone else's
    // reports HarvestHelper.
    state.OwnHarvestType = I32(Number(root, "own_harvest_type", HarvestFarmer, "farm"));
    state.Tasks = ReadTasks(Member(root, "tasks", "farm"));
    if (const auto* fertilizer = Member(root, "fertilizer", "farm")) {
        state.FertilizerSeconds = I32(Number(*fertilizer, "seconds", state.FertilizerSeconds, "farm.fertilizer"));
        state.FertilizerFactor = I32(Number(*fertilizer, "factor", state.FertilizerFactor, "farm.fertilizer"));
    }
    // An absent section reaches these readers as a null pointer, while the pets are read from the
    // whole root.
    ReadBackpack(Member(root, "backpack", "farm"), state);
    state.Shop = ReadShop(Member(root, "shop", "farm"));
    state.Lottery = ReadLottery(Member(root, "lottery", "farm"));
    ParsePets(root, state);
    return state;
}

FarmHost::FarmHost(State state) : _state(std::move(state)) {
    // The clock counts seconds from construction on the steady clock, so changing the system time
    // neither ripens crops nor holds them back.
    const auto start = std::chrono::steady_clock::now();
    _clock = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    _last = _clock();
}

void FarmHost::SetClock(std::function<double()> clock) {
    std::lock_guard lock(_mutex);
    _clock = std::move(clock);
    // The new clock may start anywhere, so the reference point moves with it. With _last still at
    // 5 and a new clock reading 1000, the next Advance would add 995 seconds of growth. Time
    // passed since the last Advance on the old clock is not credited.
    _last = _clock();
}

FarmHost::State FarmHost::Snapshot() {
    std::lock_guard lock(_mutex);
    // Growth is only computed when somebody looks, so without this the copy would show the state
    // as of the last request. The caller gets its own State and can read it without the lock.
    Advance();
    return _state;
}

// Growth since the last look: fertilizer speed time first at its factor, the rest at 1.
void FarmHost::Advance() {
    const double now = _clock();
    // A clock that steps back counts as no time passed; _last still follows it, so growth resumes
    // from the new reading at once.
    const double elapsed = std::max(0.0, now - _last);
    _last = now;
    if (elapsed == 0) return;
    for (auto& farm : _state.Farms) {
        // With 10 seconds elapsed, 4 seconds of speed left and a factor of 3, the crops grow 4 * 3
        // + 6 = 18 seconds. The split keeps the result right however rarely Advance runs.
        const double fast = std::min(elapsed, farm.SpeedLeft);
        // A scenario may set a factor of 0 or less; the lower limit of 1 keeps that from stopping
        // or reversing growth.
        const double growth = fast * std::max(1, farm.SpeedFactor) + (elapsed - fast);
        farm.SpeedLeft -= fast;
        if (farm.SpeedLeft <= 0) farm.SpeedFactor = 1;
        for (auto& land : farm.Lands) {
            // A lease runs in real time, untouched by fertilizer, and on every land. It therefore
            // comes before the continue below, which skips lands without a growing crop.
            land.LeaseLeft = std::max(0.0, land.LeaseLeft - elapsed);
            // Once ripe, a crop no longer passes this test, so the ripening steps below run once
            // for each planting and the pest's share is added only once.
            if (land.Status != Planting || land.PlantStatus != Growing) continue;
            land.GrowLeft = std::max(0.0, land.GrowLeft - growth);
            if (land.GrowLeft > 0) continue;
            // The signed-in user's partner's own crops wait for the couple to collect them.
            const bool partners = _state.CoupleOf == _state.MasterID && _state.CouplePeer != 0 && _state.CouplePeer == farm.UserID &&
                                  land.FarmerID != _state.MasterID;
            // CPCollected is one of the two states in which a harvest on someone else's farm is
            // allowed, and stealing refuses it. The user can thus harvest the partner's crop but
            // not steal it.
            land.PlantStatus = partners ? CPCollected : Mature;
            // The pest's share must be booked before Pest is cleared below. The harvest adds
            // PestStar to the share of a pest still present, so a pest that was there during
            // growth is charged exactly once.
            if (land.Pest != 0) land.PestStar += VegetableOf(land.VegID).PestStar;  // the pest ate its share as the crop ripened
            land.Pest = 0;
            land.Mole = 0;
        }
    }
}

FarmHost::Farm* FarmHost::FindFarm(std::int32_t userID) {
    // The first farm wins if a scenario lists an id twice. The pointer leads into _state.Farms and
    // would dangle if a farm were added or removed while a request still holds it.
    for (auto& farm : _state.Farms) {
        if (farm.UserID == userID) return &farm;
    }
    return nullptr;
}

const FarmHost::Vegetable& FarmHost::VegetableOf(std::int32_t vegID) const {
    for (const auto& vegetable : _state.Vegetables) {
        if (vegetable.VegID == vegID) return vegetable;
    }
    // An unknown id, including the 0 of an empty land, gets the default figures, so callers need
    // no null check. The object is static because a reference to it is returned.
    static const Vegetable unknown{};
    return unknown;
}

Json FarmHost::LandJson(const Land& land) const {
    // Rounding up keeps a crop with 0.2 seconds to go at 1; the client sees 0 only when no time is
    // left.
    const auto left = static_cast<std::int32_t>(std::ceil(land.GrowLeft));
    Json thieves = Json::array();
    for (const auto& thief : land.Thieves) thieves.push_back({{"_thiefID", thief.ID}, {"_thiefStar", thief.Star}, {"_thiefCoin", thief.Coin}});
    const auto& vegetable = VegetableOf(land.VegID);
    return {{"_landID", land.LandID},        {"_landStatus", land.Status},
            {"_plantStatus", land.PlantStatus}, {"_farmerID", land.FarmerID},
            {"_leaseLeftDT", static_cast<std::int32_t>(std::ceil(land.LeaseLeft))},
            {"_matureLeftDT", left},          {"_showMatureLeftDT", left},
            {"_growDur", vegetable.GrowSec},  {"_moleState", land.Mole},
            {"_pestState", land.Pest},        {"_unlockLevel", land.UnlockLevel},
            {"_unlockStar", land.UnlockStar}, {"_vegID", land.VegID},
            {"_thiefList", thieves}};
}

// Takes pointers to the lands to report, so the full list and a single newly planted land share
// one shape.
Json FarmHost::LandInfoJson(const Farm& farm, const std::vector<const Land*>& lands) const {
    Json list = Json::array();
    for (const auto* land : lands) list.push_back(LandJson(*land));
    return {{"_farmID", farm.UserID},
            {"_userID", farm.UserID},
            {"_speedStatus", farm.SpeedFactor},
            {"_speedLeftDT", static_cast<std::int32_t>(std::ceil(farm.SpeedLeft))},
            {"_list", list},
            {"_leaseState", farm.UserID == _state.MasterID ? LeaseNone : farm.LeaseState}};
}

Json FarmHost::FarmInfoJson(const Farm& farm) const {
    return {{"_curExp", farm.Exp},     {"_curLevel", farm.Level}, {"_curLevelMaxExp", farm.MaxExp}, {"_totalCoin", farm.Coin},
            {"_star", farm.Star},      {"_totalStar", farm.TotalStar}, {"_unLockStar", 0}, {"_userID", farm.UserID},
            {"_fertilizer", farm.Fertilizer}};
}

std::vector<OutgoingEnvelope> FarmHost::Answer(const std::string& func, const Json& payload) {
    std::lock_guard lock(_mutex);
    Advance();
    const Farm* own = FindFarm(_state.MasterID);
    // Both snapshots are copies made after Advance and before the request, because AnswerRequest
    // changes the farm in place. Taken any later, they would already hold the new figures and show
    // no change.
    const Json farmInfo = own != nullptr ? FarmInfoJson(*own) : Json();
    const Json currency = own != nullptr ? CurrencyJson(*own) : Json();
    // A payload that is not an object is treated as an empty one, so every argument read from it
    // counts as 0.
    auto answers = AnswerRequest(func, payload.is_object() ? payload : Json::object());
    // No answers means no handler took the request, and then no notices are added either.
    if (!answers.empty() && own != nullptr) AppendChangeNotices(farmInfo, currency, answers);
    return answers;
}

std::vector<OutgoingEnvelope> FarmHost::AnswerRequest(const std::string& func, const Json& args) {
    const auto arg = [&](const char* key) -> std::int32_t {
        const auto it = args.find(key);
        // Missing keys and values that are not integers, such as "3" or 3.0, all read as 0.
        // Handlers therefore treat 0 as not given: most refuse it, but a harvest takes land 0 to
        // mean all lands.
        return it != args.end() && it->is_number_integer() ? it->get<std::int32_t>() : 0;
    };
    const auto answer = [&](int result, const Json& json) {
        return std::vector<OutgoingEnvelope>{{BridgeType::CppResponse, AnswerName(func), result, DumpCompact(json)}};
    };
    Farm* own = FindFarm(_state.MasterID);
    const auto allLands = [](const Farm& farm) {
        std::vector<const Land*> lands;
        for (const auto& land : farm.Lands) lands.push_back(&land);
        return lands;
    };

    // Each group of requests is offered the name in turn. The shop signals a request that is not
    // its own with an empty optional, the pets further down with an empty list.
    if (auto shop = AnswerShop(func, args)) return *shop;
    if (func == "getFarmInfo") {
        const Farm* farm = FindFarm(arg("_userID"));
        if (farm == nullptr) return answer(1, Json::object());
        return answer(0, FarmInfoJson(*farm));
    }
    if (func == "getFarmlandList") {
        const Farm* farm = FindFarm(arg("_userID"));
        if (farm == nullptr) return answer(1, Json::object());
        return answer(0, LandInfoJson(*farm, allLands(*farm)));
    }
    if (func == "getFriendFarmList") return FriendFarmList(func);
    if (func == "getCurrencyInfo") {
        const Farm* farm = FindFarm(arg("_queryUserID"));
        if (farm == nullptr) return answer(1, Json::object());
        // The currency figures travel as JSON text inside a string, not as a nested object.
        return answer(0, {{"_currencyInfo", DumpCompact(CurrencyJson(*farm))}});
    }
    if (func == "getVegetables") {
        const Farm* farm = FindFarm(arg("_farmID"));
        // Which seeds are open depends on the signed-in user's level, even when the list is opened
        // for a friend's farm; the farm id is merely echoed.
        const std::int32_t level = own != nullptr ? own->Level : 1;
        Json list = Json::array();
        for (const auto& vegetable : _state.Vegetables) {
            list.push_back({{"_vegID", vegetable.VegID}, {"_vegStatus", VegetableStatus(vegetable, level)}, {"_unlockLevel", vegetable.UnlockLevel},
                            {"_unlockStar", vegetable.UnlockStar}, {"_firstReward", vegetable.RewardStar}});
        }
        return answer(0, {{"_list", list}, {"_farmID", farm != nullptr ? farm->UserID : arg("_farmID")}, {"_orderType", arg("_orderType")}});
    }
    if (func == "unlockLand") {
        if (own == nullptr) return answer(1, Json::object());
        const std::int32_t id = arg("_landID");
        // The range check must precede the index into the nine lands; a missing id reads as 0 and
        // is refused here as well.
        if (id < 1 || id > 9) return answer(NotUnlocked, Json::object());
        auto& land = own->Lands[static_cast<size_t>(id - 1)];
        // Only a land already marked as ready to unlock can be bought. A refusal sends the land
        // back unchanged, and the price is taken only after both tests pass.
        if (land.Status != EnableUnlocked || own->Star < land.UnlockStar) return answer(NotUnlocked, LandJson(land));
        own->Star -= land.UnlockStar;
        land.Status = Empty;
        return answer(0, LandJson(land));
    }
    if (func == "unlockVegetables") return UnlockVegetable(arg("_vegID"));
    if (func == "unlockFarmLevel") {
        if (own == nullptr || own->Exp < own->MaxExp) return answer(1, Json::object());
        // Surplus experience carries over: 130 against a maximum of 120 gives one level and leaves
        // 10. MaxExp stays as it is, and each request raises one level at most.
        own->Exp -= own->MaxExp;
        own->Level += 1;
        return answer(0, {{"_curLevel", own->Level}});
    }
    if (func == "plantVegetables") {
        Farm* farm = FindFarm(arg("_farmID"));
        std::int32_t id = arg("_landID");
        // Land 0 comes from a seed list opened without a land: the first empty land takes it.
        if (farm != nullptr && id == 0) {
            const auto empty = std::find_if(farm->Lands.begin(), farm->Lands.end(), [](const Land& l) { return l.Status == Empty; });
            if (empty == farm->Lands.end()) return answer(TooLate, {{"_farmID", farm->UserID}});
            id = empty->LandID;
        }
        if (farm == nullptr || id < 1 || id > 9) return answer(PlantFailed, {{"_farmID", arg("_farmID")}});
        auto& land = farm->Lands[static_cast<size_t>(id - 1)];
        // The order of these checks decides which code the client gets when several apply: a
        // locked land comes before protection, protection before an occupied land, and missing
        // stars last. Nothing is changed until all have passed.
        if (land.Status == Locked || land.Status == EnableUnlocked) return answer(NotUnlocked, {{"_farmID", farm->UserID}});
        // Protection, by the farm's lease state or the land's running lease, holds off visitors
        // only; the owner can always plant.
        if (farm->UserID != _state.MasterID && (farm->LeaseState != LeaseNone || land.LeaseLeft > 0)) return answer(Protected, {{"_farmID", farm->UserID}});
        if (land.Status != Empty) {
            // An occupied land means TooLate only if the farm has no empty land left; otherwise
            // another land could still be chosen and the answer is PlantFailed.
            const bool anyEmpty = std::any_of(farm->Lands.begin(), farm->Lands.end(), [](const Land& l) { return l.Status == Empty; });
            return answer(anyEmpty ? PlantFailed : TooLate, {{"_farmID", farm->UserID}});
        }
        const auto& vegetable = VegetableOf(arg("_vegID"));
        if (own == nullptr || own->Star < vegetable.CostStar) return answer(NoStars, {{"_farmID", farm->UserID}});
        land.Status = Planting;
        land.PlantStatus = Growing;
        land.VegID = arg("_vegID");
        // The planter is the signed-in user even on a friend's farm. cancelPlant checks this
        // field, so the user can take back the crops planted there.
        land.FarmerID = _state.MasterID;
        land.GrowLeft = vegetable.GrowSec;
        land.Thieves.clear();
        // The seed is paid for from the user's own stars, whichever farm it is planted on.
        own->Star -= vegetable.CostStar;
        return answer(0, LandInfoJson(*farm, {&land}));
    }
    if (func == "harvestVegetables") {
        Farm* farm = FindFarm(arg("_farmID"));
        if (farm == nullptr || own == nullptr) return answer(TooLate, {{"_farmID", arg("_farmID")}});
        const std::int32_t id = arg("_landID");
        const bool ownFarm = farm->UserID == _state.MasterID;
        std::vector<Land*> harvested;
        for (auto& land : farm->Lands) {
            // Land 0 harvests everything ripe on the farm in one request.
            if (id != 0 && land.LandID != id) continue;
            if (land.Status != Planting) continue;
            // Owners take crops that are ripe or partly stolen. On another farm only the two
            // states open to collecting count, so an ordinary ripe crop there can be stolen but
            // not harvested.
            const bool ripe = ownFarm ? (land.PlantStatus == Mature || land.PlantStatus == Stolen)
                                      : (land.PlantStatus == EnableCollected || land.PlantStatus == CPCollected);
            if (ripe) harvested.push_back(&land);
        }
        if (harvested.empty()) return answer(TooLate, {{"_farmID", farm->UserID}});
        std::int64_t stars = 0;
        std::int32_t coins = 0;
        std::int64_t exp = 0;
        std::int64_t pest = 0;  // what the pests ate of these crops
        Json lands = Json::array();
        for (auto* land : harvested) {
            const auto& vegetable = VegetableOf(land->VegID);
            // Two shares add up: what pests ate as the crop ripened, and one more if a pest sits
            // on it now.
            pest += land->PestStar + (land->Pest != 0 ? vegetable.PestStar : 0);
            stars += vegetable.RewardStar;
            coins += vegetable.RewardCoin;
            exp += vegetable.RewardExp;
            // The record has to be made before the land is reset below, as it carries the
            // harvested vegetable and its thieves. Only the status is set to what the land is
            // about to become.
            Json record = LandJson(*land);
            record["_landStatus"] = Empty;
            record["_rewardCoin"] = vegetable.RewardCoin;
            record["_rewardStar"] = vegetable.RewardStar;
            record["_totalExp"] = vegetable.RewardExp;
            if (land->ProductID != 0) {
                record["_productID"] = land->ProductID;
                record["_productCnt"] = land->ProductCnt;
            }
            lands.push_back(record);
            land->Status = Empty;
            land->PlantStatus = Growing;
            land->VegID = 0;
            land->Mole = 0;
            land->Pest = 0;
            land->PestStar = 0;
            // Clearing the thieves lets the same user steal again from the next crop on this land.
            land->Thieves.clear();
            land->ProductID = 0;
            land->ProductCnt = 0;
        }
        // With 25 stars, a reward of 8 and a pest share of 1, the user ends at 32 and the total
        // grows by 7. If the pests ate more than the reward, the difference comes out of the
        // balance, down to 0 at most, while the total never falls.
        own->Star = std::max<std::int64_t>(0, own->Star + stars - pest);
        own->TotalStar += std::max<std::int64_t>(0, stars - pest);
        own->Coin += coins;
        // Coins are booked twice, in the farm's own count and in the gold balance of the wallet,
        // so both change together.
        own->Gold += coins;
        own->Exp += exp;
        // The star reward is sent before the pests' deduction, with their share beside it in
        // _pestStar. _totalStar and _totalCoin are running totals, but _totalExp is the experience
        // of this harvest alone.
        return answer(0, {{"_farmID", farm->UserID}, {"_leaseState", ownFarm ? LeaseNone : farm->LeaseState},
                          {"_rewardStar", stars}, {"_rewardCoin", coins}, {"_totalStar", own->TotalStar}, {"_totalCoin", own->Coin},
                          {"_totalExp", exp}, {"_harvestType", ownFarm ? _state.OwnHarvestType : HarvestHelper}, {"_pestStar", pest},
                          {"_landList", lands}});
    }
    if (func == "stealVegetables") {
        Farm* farm = FindFarm(arg("_userID"));
        const std::int32_t id = arg("_landID");
        const Json refused = {{"_userID", arg("_userID")}, {"_landID", id}};
        if (farm == nullptr || own == nullptr || farm == own || id < 1 || id > 9) return answer(NotRipe, refused);
        auto& land = farm->Lands[static_cast<size_t>(id - 1)];
        if (land.LeaseLeft > 0) return answer(Protected, refused);
        // One theft per user and crop: the list is emptied at harvest and at planting. This test
        // precedes the ripeness check, so a repeated attempt is answered with TooLate.
        const bool stolenByMe = std::any_of(land.Thieves.begin(), land.Thieves.end(), [&](const Thief& t) { return t.ID == _state.MasterID; });
        if (stolenByMe) return answer(TooLate, refused);
        if (land.Status != Planting || (land.PlantStatus != Mature && land.PlantStatus != Stolen)) return answer(NotRipe, refused);
        // A stolen crop stays open to other thieves and to its owner's harvest, since both accept
        // Stolen.
        land.PlantStatus = Stolen;
        land.Thieves.push_back({_state.MasterID, StealStar, StealCoin});
        // A thief pays for the pests on what he takes, as the owner does at the harvest.
        const std::int64_t pest = land.PestStar + (land.Pest != 0 ? VegetableOf(land.VegID).PestStar : 0);
        // With a pest share of 1 the stolen star is used up and only the coins remain as gain. The
        // total star count is not touched by a theft.
        own->Star = std::max<std::int64_t>(0, own->Star + StealStar - pest);
        own->Coin += StealCoin;
        own->Gold += StealCoin;
        return answer(0, {{"_userID", farm->UserID}, {"_landID", id}, {"_thiefStar", StealStar}, {"_thiefCoin", StealCoin}, {"_pestStar", pest}});
    }
    if (func == "cancelPlant") {
        Farm* farm = FindFarm(arg("_farmID"));
        const std::int32_t id = arg("_landID");
        const Json info = {{"_farmID", arg("_farmID")}, {"_landID", id}};
        if (farm == nullptr || id < 1 || id > 9) return answer(1, info);
        auto& land = farm->Lands[static_cast<size_t>(id - 1)];
        // Only a crop still growing and planted by the signed-in user can be removed, on any farm.
        // The stars paid for the seed are not returned.
        if (land.Status != Planting || land.PlantStatus != Growing || land.FarmerID != _state.MasterID) return answer(1, info);
        land.Status = Empty;
        land.VegID = 0;
        land.GrowLeft = 0;
        return answer(0, info);
    }
    if (func == "applyFertilizer") {
        Farm* farm = FindFarm(arg("_farmID"));
        if (farm == nullptr || own == nullptr) return answer(1, {{"_farmID", arg("_farmID")}});
        if (own->Fertilizer <= 0) return answer(NoFertilizer, {{"_farmID", farm->UserID}});
        // The bag belongs to the signed-in user, the effect to the farm named in the request,
        // which may be a friend's.
        own->Fertilizer -= 1;
        // Time adds up while the factor is replaced: with 20 seconds left and a bag worth 60, the
        // farm runs 80 seconds at the bag's factor.
        farm->SpeedLeft += _state.FertilizerSeconds;
        farm->SpeedFactor = _state.FertilizerFactor;
        return answer(0, {{"_farmID", farm->UserID}, {"_speedLeftDT", static_cast<std::int32_t>(std::ceil(farm->SpeedLeft))},
                          {"_speedStatus", farm->SpeedFactor}});
    }
    if (func == "sprinklePesticide") {
        Farm* farm = FindFarm(arg("_farmID"));
        if (farm == nullptr) return answer(1, Json::object());
        std::int32_t sprayed = 0;
        for (auto& land : farm->Lands) {
            if (land.Pest == 0) continue;
            // Removing the pest before the crop ripens spares its share, because Advance charges
            // only for pests still present. Shares already booked in PestStar remain.
            land.Pest = 0;
            ++sprayed;
        }
        // Each land cleared earns the signed-in user one star, on a friend's farm too, and
        // _rewardCnt reports the same number.
        if (own != nullptr) own->Star += sprayed;
        return answer(0, {{"_taskStatus", 0}, {"_rewardCnt", sprayed}, {"_rewardType", 0}, {"_taskID", 0}});
    }
    if (func == "queryCouple") {
        const std::int32_t user = arg("_beQueryID");
        const bool paired = _state.CoupleOf != 0 && (user == _state.CoupleOf || user == _state.CouplePeer);
        // The pair works from both sides: with CoupleOf 7 and CouplePeer 9, asking about 9 gives 7
        // and the other way round. Anyone else gets zeros, still with result 0.
        const std::int32_t peer = !paired ? 0 : (user == _state.CoupleOf ? _state.CouplePeer : _state.CoupleOf);
        return answer(0, {{"_beQueryID", user}, {"_coupleID", paired ? 1 : 0}, {"_privilegeID", 0},
                          {"_cpFertilizer", paired ? _state.CpFertilizer : 0}, {"_peerID", peer}});
    }
    if (auto pet = AnswerPet(func, args); !pet.empty()) return pet;
    if (func == "getFarmTaskList") return TaskList(func);
    if (func == "getGiftBackpackList") return answer(0, {{"_list", Json::array()}});
    if (func == "getFarmLotteryDrawCfg") return AnswerLotteryConfig();
    if (func == "farmLotteryDraw") return AnswerLotteryDraw(args);
    if (func == "getFarmTaskReward") return TaskReward(func, arg("_taskID"));
    // An empty list, unlike a refusal with its nonzero result, tells Answer that no handler knew
    // the request.
    return {};
}

} // namespace QuenTools::Host
