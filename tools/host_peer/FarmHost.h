// The host's farm side, played from a state the peer keeps: the signed-in user's farm and the
// friends' farms (nine lands each, crops that grow on the peer's clock, coins, experience,
// stars, thieves) and each user's wallet (gold, bound gold, farm vouchers), answering the
// module's farm requests with the records and result codes the host sends, refusals included,
// and telling the module of every change to the signed-in user's farm record or balances with
// the notices the host sends ("onNotifyFarmInfoChg", "onCurrencyChg") after the answer. A scenario's "farm" object chooses the starting state (format
// in README.md); the peer answers a farm request this way when the scenario scripts no answer.
//
//     FarmHost farm(FarmHost::Parse(scenarioFarmJson, masterID, &initMasterData));
//     farm.SetClock([&] { return testSeconds; });     // tests move the peer's clock themselves
//     auto answers = farm.Answer("harvestVegetables", {{"_farmID", 10001}, {"_landID", 0}});
//
// Thread-safe: the peer's IO thread answers while a test reads or moves the state.
#pragma once

#include "tools/host_peer/Envelope.h"
#include "tools/host_peer/Scenario.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace QuenTools::Host {

class FarmHost final {
public:
    // Result codes of the host's refusals.
    static constexpr int NotUnlocked = 1020014;     // the land is not unlocked (or cannot be yet)
    static constexpr int NotRipe = 1020048;         // nothing ripe to steal on that land
    static constexpr int TooLate = 1020055;         // all lands planted, nothing left to harvest, stolen already
    static constexpr int Protected = 1020058;       // the land is under lease protection
    static constexpr int PlantFailed = 7;           // the land holds a crop
    static constexpr int NoFertilizer = 1020060;    // no fertilizer left to apply
    static constexpr int TaskNotClaimable = 1020066; // the task is unknown, not done or claimed already
    static constexpr int NoGold = 1020008;          // too few gold coins for the draw
    static constexpr int NoDrawOption = 1020009;    // no draw option of that count
    static constexpr int NoStars = 1020011;         // too few stars for the seed, the planting or the unlock
    static constexpr int NoVouchers = 1020012;      // too few farm vouchers for the purchase
    static constexpr int NotForSale = 1;            // no such product in the host's catalogue

    // A product's currency, as the shop lists it.
    static constexpr int PayVoucher = 1;
    static constexpr int PayGold = 2;

    struct Thief {
        std::int32_t ID = 0;
        std::int32_t Star = 0;
        std::int32_t Coin = 0;
    };
    struct Land {
        std::int32_t LandID = 0;
        std::int32_t Status = 0;       // Locked 0, EnableUnlocked 1, Empty 2, Planting 3, Protected 4
        std::int32_t PlantStatus = 0;  // Growing 0, Mature 1, Stolen 2, EnableCollected 3, CPCollected 4
        std::int32_t FarmerID = 0;
        std::int32_t VegID = 0;
        double GrowLeft = 0;           // seconds of growth until ripe
        double LeaseLeft = 0;
        std::int32_t Mole = 0;
        std::int32_t Pest = 0;
        std::int32_t UnlockLevel = 0;
        std::int64_t UnlockStar = 0;
        std::vector<Thief> Thieves;
        std::int32_t ProductID = 0;   // a special gift found when the crop is harvested; 0 none
        std::int32_t ProductCnt = 0;
        std::int64_t PestStar = 0;    // stars the pests ate while the crop grew, charged when it is taken
    };
    struct Farm {
        std::int32_t UserID = 0;
        bool IsFriend = true;  // listed in the signed-in user's friend list
        std::int32_t Level = 1;
        std::int64_t Exp = 0;
        std::int64_t MaxExp = 100;
        std::int32_t Coin = 0;
        std::int64_t Star = 0;
        std::int64_t TotalStar = 0;
        std::int32_t Fertilizer = 0;
        double SpeedLeft = 0;
        std::int32_t SpeedFactor = 1;
        std::int32_t LeaseState = 0;  // as the signed-in user sees this farm
        std::vector<Land> Lands;      // lands 1 to 9, in order
        // The user's wallet beside the farm's own coins (Coin, what the farm has brought in) and
        // stars: gold, bound gold (spent first) and farm vouchers.
        std::int64_t Gold = 0;
        std::int64_t BindGold = 0;
        std::int64_t Vouchers = 0;
        std::int64_t GiftShard = 0;
    };
    struct Vegetable {
        std::int32_t VegID = 0;
        std::int32_t GrowSec = 60;
        std::int32_t UnlockLevel = 1;
        std::int32_t CostStar = 1;
        std::int32_t RewardStar = 3;
        std::int32_t RewardCoin = 5;
        std::int32_t RewardExp = 10;
        std::int64_t UnlockStar = 5;  // stars to unlock the seed a level early
        std::int64_t PestStar = 1;    // stars a pest eats from the crop
    };
    // A product of the shop as the host prices it (the web service lists the same products).
    struct Product {
        std::int32_t Type = 0;     // Avatar 1, Bubble 2, Profile 3, Dog 4, Fertilizer 5, Gift 7
        std::int32_t ID = 0;       // ornament, bubble or gift product id
        std::int32_t BuyType = PayGold;
        std::int64_t Price = 0;
    };
    struct Task {
        std::int32_t TaskID = 0;
        std::int32_t Status = 0;      // InTask 0, Reward 1, Finished 2
        std::string Text;
        std::int32_t RewardType = 1;  // None -1, Star 0, Gold 1, Exp 2, Voucher 3, Fertilizer 4
        std::int32_t RewardCnt = 0;
        std::int32_t CurCnt = 0;
        std::int32_t TotalCnt = 1;
    };
    struct BackpackGift {
        std::int64_t BackpackID = 0;
        std::int32_t ProductID = 0;
        std::int64_t Count = 1;
        double ExpiresAt = 0;  // on the peer's clock; 0: never
    };
    struct Pet {
        std::int64_t PetID = 0;
        std::int32_t OwnerID = 0;
        std::int32_t OwnerID2 = 0;     // the second owner of a couple's pet
        std::int32_t OwnerType = 0;    // 1: a couple's pet
        std::int64_t CpID = 0;
        std::int32_t Type = 1;
        std::int32_t Level = 1;
        std::string Name = "Pet";
        std::int32_t State = 0;        // at home 0, travelling 1, in foster care 2
        std::int32_t RoomID = 0;
        std::int32_t Energy = 100;
        std::int32_t MaxEnergy = 100;
        std::int32_t LowerEnergy = 30;  // below it the pet is hungry
        std::int32_t FeedCoin = 10;
        std::int32_t FeedEnergy = 20;   // what one feed gives
        std::string Intro;
        std::int64_t ShowID = 0;
        std::int32_t PraiseCnt = 0;
        std::int32_t GiftCnt = 0;
        std::int32_t GroupType = 0;
        // The diary's state as the host tells it to the pet's owner; none: the host leaves the
        // unread-state operation to the scenario's notices.
        struct UnreadState {
            std::int32_t HasUnread = 0;  // 1: news in the diary
            std::int32_t GoHome = 0;     // 1: the pet has come home
            std::int64_t SendDt = 0;     // when it came home, seconds since 1970 UTC
        };
        std::optional<UnreadState> Unread;
    };
    struct State {
        std::int32_t MasterID = 0;
        std::vector<Farm> Farms;  // the signed-in user's first
        std::vector<Vegetable> Vegetables;
        std::int32_t CoupleOf = 0;  // the user with a couple partner, 0 for none
        std::int32_t CouplePeer = 0;
        std::int32_t CpFertilizer = 0;
        std::int32_t OwnHarvestType = 1;  // the harvest type answered for the user's own farm: Default 0, Farmer 1
        std::int32_t FertilizerSeconds = 300;  // speed time one fertilizer gives
        std::int32_t FertilizerFactor = 2;
        std::vector<Task> Tasks;  // the signed-in user's farm tasks, in the host's order
        std::vector<BackpackGift> Backpack;  // the signed-in user's gift backpack
        std::int64_t NextBackpackID = 1000;
        // The prize wheel: its sectors, its draw options and what the next draws give.
        struct LotteryReward {
            std::int32_t RewardID = 0;  // the sector
            std::int32_t RewardCnt = 0;
            std::int32_t RewardType = 0;  // star 0, gold 1, exp 2, voucher 3, fertilizer 4, gift 5 and above
            std::int32_t ProductID = 0;
            std::int32_t Weight = 0;
        };
        struct LotteryOption {
            std::int32_t DrawCnt = 0;
            std::int32_t OriginalPrice = 0;
            std::int32_t Price = 0;
        };
        struct LotteryWheel {
            bool HasFree = false;                // the first option's next draw is free
            std::vector<LotteryReward> Rewards;  // in sector order
            std::vector<LotteryOption> Options;
            std::vector<std::int32_t> Draws;     // the reward ids drawn in turn, round and round; empty: the sectors in turn
            std::size_t NextDraw = 0;
            std::int32_t RefuseCode = 0;         // the next RefuseCount draws are refused with this result
            std::int32_t RefuseCount = 0;
        } Lottery;
        std::vector<Pet> Pets;  // none unless the scenario lists them
        std::vector<Product> Shop;
        std::vector<std::int32_t> UnlockedVegetables;  // seeds the user unlocked early with stars
    };

    // The starting state from a scenario's "farm" object (absent: the built-in farms); the
    // signed-in user's farm is added when the object lists none. The signed-in user's wallet
    // starts from the start-up's master data ("gold_coins", "bind_coins", "farm_stamp",
    // "gift_shard") unless the farm gives it. Throws ScenarioError.
    [[nodiscard]] static State Parse(const Json* farm, std::int32_t masterID, const Json* masterData = nullptr);

    explicit FarmHost(State state);

    // Seconds on the peer's clock; the wall clock since construction by default.
    void SetClock(std::function<double()> clock);
    // The request's answers (empty when the request is none of the farm's); the state moves on.
    [[nodiscard]] std::vector<OutgoingEnvelope> Answer(const std::string& func, const Json& payload);
    // The host's answers to a module operation (empty when the farm does not answer it).
    [[nodiscard]] std::vector<OutgoingEnvelope> AnswerOperation(const std::string& opName, const Json& data);
    // The state at the clock's present moment.
    [[nodiscard]] State Snapshot();

private:
    void Advance();
    [[nodiscard]] std::vector<OutgoingEnvelope> AnswerRequest(const std::string& func, const Json& args);
    static void ParsePets(const Json& root, State& state);
    [[nodiscard]] std::vector<OutgoingEnvelope> AnswerPet(const std::string& func, const Json& args);
    Farm* FindFarm(std::int32_t userID);
    [[nodiscard]] const Vegetable& VegetableOf(std::int32_t vegID) const;
    [[nodiscard]] Json LandJson(const Land& land) const;
    [[nodiscard]] Json LandInfoJson(const Farm& farm, const std::vector<const Land*>& lands) const;
    [[nodiscard]] Json FarmInfoJson(const Farm& farm) const;
    // Friends and tasks (FarmHostFriends.cpp).
    [[nodiscard]] static std::vector<Task> ReadTasks(const Json* tasks);
    [[nodiscard]] std::vector<OutgoingEnvelope> FriendFarmList(const std::string& func) const;
    [[nodiscard]] std::vector<OutgoingEnvelope> TaskList(const std::string& func) const;
    [[nodiscard]] std::vector<OutgoingEnvelope> TaskReward(const std::string& func, std::int32_t taskID);
    // The gift backpack and the shop (FarmHostShop.cpp).
    static void ReadBackpack(const Json* backpack, State& state);
    [[nodiscard]] static std::vector<Product> ReadShop(const Json* shop);
    [[nodiscard]] std::optional<std::vector<OutgoingEnvelope>> AnswerShop(const std::string& func, const Json& args);
    void AddToBackpack(std::int32_t productID, std::int64_t count);
    // The wallet (FarmHostWallet.cpp): a payment in a currency, false (nothing taken) when short;
    // the refusal code of a shortfall; the balances as the currency answers carry them; the
    // notices of what an answer changed for the signed-in user.
    [[nodiscard]] static bool Pay(Farm& payer, std::int32_t buyType, std::int64_t price);
    [[nodiscard]] static int ShortOf(std::int32_t buyType);
    [[nodiscard]] static Json CurrencyJson(const Farm& farm);
    void AppendChangeNotices(const Json& farmInfoBefore, const Json& currencyBefore, std::vector<OutgoingEnvelope>& answers);
    // Seeds (FarmHostWallet.cpp): the state of a seed for the user's level, its unlock.
    [[nodiscard]] std::int32_t VegetableStatus(const Vegetable& vegetable, std::int32_t level) const;
    [[nodiscard]] std::vector<OutgoingEnvelope> UnlockVegetable(std::int32_t vegID);
    [[nodiscard]] static State::LotteryWheel ReadLottery(const Json* lottery);
    [[nodiscard]] std::vector<OutgoingEnvelope> AnswerLotteryConfig();
    [[nodiscard]] std::vector<OutgoingEnvelope> AnswerLotteryDraw(const Json& args);
    void PayPrize(Farm& winner, const State::LotteryReward& reward);

    std::mutex _mutex;
    State _state;
    std::function<double()> _clock;
    double _last = 0;
};

} // namespace QuenTools::Host
