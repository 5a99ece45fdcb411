// The signed-in user as every scene reads it: id, gender, session and the four balances. Filled
// by the host's master data, the currency answers and the login notice; one per load of the
// module, made by the global manager registry.
//
//   auto& master = GlobalManagerCenter::Get<MasterManager>();
//   shop.ShowBalance(master.TotalGoldCoinCount());
#pragma once

#include "comm/API/Handlers/MasterManagerHandlers.h"
#include "framework/GlobalManagerCenter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::Modules::Foundation {

class MasterManager final : public GlobalManagerCenter::GlobalManager, public API::Handlers::MasterManagerHandlers {
public:
    enum class GenderType : int32_t { Male = 1, Female = 2 };

    MasterManager() = default;

    // This load's instance, or null before the master data made the managers or after teardown.
    [[nodiscard]] static MasterManager* TryGet();

    [[nodiscard]] int32_t UserID() const { return _userID; }
    void SetUserID(int32_t value) { _userID = value; }
    // Values without a member are kept as the host sent them.
    [[nodiscard]] GenderType Gender() const { return _gender; }
    void SetGender(GenderType value) { _gender = value; }
    [[nodiscard]] const std::optional<std::string>& SessionID() const { return _sessionID; }
    void SetSessionID(std::optional<std::string> value) { _sessionID = std::move(value); }
    [[nodiscard]] int64_t GoldCoinCount() const { return _goldCoinCount; }
    void SetGoldCoinCount(int64_t value) { _goldCoinCount = value; }
    [[nodiscard]] int64_t BindCoinCount() const { return _bindCoinCount; }
    void SetBindCoinCount(int64_t value) { _bindCoinCount = value; }
    [[nodiscard]] int64_t FarmStamp() const { return _farmStamp; }
    void SetFarmStamp(int64_t value) { _farmStamp = value; }
    [[nodiscard]] int32_t Version() const { return _version; }
    void SetVersion(int32_t value) { _version = value; }
    [[nodiscard]] int32_t GiftSharedCount() const { return _giftSharedCount; }
    void SetGiftSharedCount(int32_t value) { _giftSharedCount = value; }

    // Gold and bound coins together: what the shops can spend.
    [[nodiscard]] int64_t TotalGoldCoinCount() const { return _goldCoinCount + _bindCoinCount; }

    // What the host handlers write and the requests read.
    void OnInitMasterData(const API::FromNative::Model::Init::InitMasterData& data) override;
    void OnCurrencyChanged(const API::Handlers::CurrencyCounts& counts) override;
    [[nodiscard]] API::SignedInUser Master() const override;

private:
    int32_t _userID = 0;
    GenderType _gender{};
    std::optional<std::string> _sessionID;
    int64_t _goldCoinCount = 0;
    int64_t _bindCoinCount = 0;
    int64_t _farmStamp = 0;
    int32_t _version = 0;
    int32_t _giftSharedCount = 0;
};

} // namespace QuenFramework::Modules::Foundation
