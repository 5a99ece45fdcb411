// What the host handlers write and the requests and HTTP parameters read of the signed-in
// user's record. MasterManager implements it; it is found among the global managers, so it
// lives exactly as long as the manager that the host's master data made.
//
//   if (auto* master = MasterManagerHandlers::Find()) master->OnCurrencyChanged(counts);
#pragma once

#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/API/HostLink.h"

#include <cstdint>
#include <optional>

namespace QuenFramework::API::Handlers {

// The balances of a currency answer; an empty one keeps its value.
struct CurrencyCounts final {
    std::optional<int64_t> GoldCoinCount;
    std::optional<int64_t> BindCoinCount;
    std::optional<int64_t> FarmStamp;
    std::optional<int32_t> GiftSharedCount;
};

class MasterManagerHandlers {
public:
    virtual ~MasterManagerHandlers() = default;

    // The global manager that implements it, or null before the host's master data made the
    // managers of this load (and after their teardown).
    [[nodiscard]] static MasterManagerHandlers* Find();

    // The whole record, again when the host sends its master data again within one load.
    virtual void OnInitMasterData(const API::FromNative::Model::Init::InitMasterData& data) = 0;
    virtual void OnCurrencyChanged(const CurrencyCounts& counts) = 0;
    [[nodiscard]] virtual SignedInUser Master() const = 0;
};

} // namespace QuenFramework::API::Handlers
