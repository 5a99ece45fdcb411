/*
 * Reads balances out of a JSON text nested inside the host's dictionary and stores them through
 * the master manager. Both handlers take the same path: check the result and find the manager,
 * decode the text, store the counts, then post the change event. Any failure on the way is logged
 * and ends the handler before the store, so neither the balances nor the listeners are touched. An
 * answer with no dictionary at all is dropped without a log line.
 */
#include "comm/API/CppResponse/CurrencyCppResponse.h"

#include "comm/API/CppResponse/Model/Currency/CurrencyInfo.h"
#include "comm/API/Handlers/MasterManagerHandlers.h"
#include "comm/Network/Json/HostJson.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/Core/Exceptions.h"
#include "framework/EventBus.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"

#include <any>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

namespace QuenFramework::API::CppResponse {

using Log::QuenLogger;
using Handlers::CurrencyCounts;
using Handlers::MasterManagerHandlers;

namespace {

constexpr const char* CurrencyInfoKey = "_currencyInfo";

// An untyped count as a 32-bit integer: a number (rounded half to even), a decimal text or a
// flag; anything else, or a value out of range, fails.
int32_t ToInt32(const Bridge::Json& value) {
    // Both int32_t limits are exact as doubles, so the range test for floating-point counts has no
    // rounding error of its own.
    constexpr auto min = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr auto max = static_cast<double>(std::numeric_limits<int32_t>::max());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    // Must come before the signed test, since the JSON library also counts unsigned numbers as
    // integers. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) throw OverflowException("Value was either too large or too small for an Int32.");
        return static_cast<int32_t>(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            throw OverflowException("Value was either too large or too small for an Int32.");
        return static_cast<int32_t>(number);
    }
    if (value.is_number_float()) {
        // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. Rounding comes before the
        // range test, so 2147483647.4 is accepted as 2147483647, while 2147483647.5 becomes
        // 2147483648 and fails.
        const double rounded = std::nearbyint(value.get<double>());
        // Written as a negated "in range" test so that NaN, for which both comparisons are false,
        // is rejected too.
        if (!(rounded >= min && rounded <= max)) throw OverflowException("Value was either too large or too small for an Int32.");
        return static_cast<int32_t>(rounded);
    }
    if (value.is_string()) {
        std::string_view text = value.get_ref<const std::string&>();
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        // std::from_chars accepts a minus sign but no plus sign, so the plus is removed first: "
        // +42 " is trimmed to "+42" and read as 42.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc::result_out_of_range) throw OverflowException("Value was either too large or too small for an Int32.");
        // The whole text must be used up: "12abc" stops after 12 and "1.5" after 1, and both fail
        // instead of giving a partial count.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) throw FormatException();
        return number;
    }
    throw FormatException(std::string("a count cannot be read from a JSON ") + value.type_name());
}

// The JSON text inside "_currencyInfo"; throws when it is missing or no text.
const std::string& CurrencyInfoText(const Bridge::Dictionary& info) {
    const auto found = info.find(CurrencyInfoKey);
    if (found == info.end() || !found->is_string()) throw FormatException(std::string("no ") + CurrencyInfoKey + " text");
    // The reference points into the dictionary, so it is good only while that dictionary lives
    // unchanged.
    return found->get_ref<const std::string&>();
}

// The module's balances stay as they are when the host reports a failure.
MasterManagerHandlers* MasterForAnswer(const char* handler, int32_t result) {
    // Null means "stop" to both handlers, for a failed result as for a missing manager; the reason
    // is logged here, so they return without logging again.
    if (result != 0) {
        QuenLogger::Warn("CurrencyCppResponse.{0} result={1}, balances kept", handler, result);
        return nullptr;
    }
    MasterManagerHandlers* master = MasterManagerHandlers::Find();
    if (master == nullptr) QuenLogger::Error("CurrencyCppResponse.{0} before initMasterData, dropped", handler);
    return master;
}

// The event has no payload, so listeners must read the new balances for themselves. It therefore
// has to be posted after the manager has been updated.
void PostCurrencyChg() {
    App::Current().EventBus()->Post(Core::EventMessage(Modules::EventMsgTypes::Currency::CurrencyChg, std::any()));
}

} // namespace

void CurrencyCppResponse::onCurrencyChg(int32_t result, const std::optional<Bridge::Dictionary>& info) {
    if (!info) return;
    MasterManagerHandlers* master = MasterForAnswer("onCurrencyChg", result);
    if (master == nullptr) return;

    struct Count {
        const char* key;
        std::optional<int32_t> value;
    };
    // The order matters: the counts are handed over by index below, so this list must stay in step
    // with the fields of CurrencyCounts.
    std::array<Count, 4> counts{{{"coin", {}}, {"bind_coin", {}}, {"farm_stamp", {}}, {"gift_shard", {}}}};
    try {
        const auto changes = Network::Json::ParseHostJson(CurrencyInfoText(*info));
        if (!changes || !changes->is_object()) throw FormatException(std::string(CurrencyInfoKey) + " is no JSON object");
        // Every count is read before any is stored, so a change is taken whole or not at all.
        for (auto& count : counts) {
            const auto found = changes->find(count.key);
            if (found == changes->end() || found->is_null()) continue;
            count.value = ToInt32(*found);
        }
    } catch (const std::exception& e) {
        QuenLogger::Error("CurrencyCppResponse.onCurrencyChg: {0}", e.what());
        return;
    }
    // For {"coin":120,"gift_shard":"3"} this passes 120, empty, empty and 3. An object with none
    // of the four keys passes four empty values, and the event is still posted.
    master->OnCurrencyChanged(CurrencyCounts{counts[0].value, counts[1].value, counts[2].value, counts[3].value});
    PostCurrencyChg();
}

void CurrencyCppResponse::onGetCurrencyInfo(int32_t result, const std::optional<Bridge::Dictionary>& info) {
    if (!info) return;
    MasterManagerHandlers* master = MasterForAnswer("onGetCurrencyInfo", result);
    if (master == nullptr) return;

    std::optional<Model::Currency::CurrencyInfo> currency;
    try {
        auto decoded = Network::Json::Decode<Model::Currency::CurrencyInfo>(CurrencyInfoText(*info));
        // A decoding error is turned into an exception so that it shares the catch below with a
        // missing text.
        if (!decoded) throw FormatException(decoded.Error());
        currency = std::move(decoded).Value();
    } catch (const std::exception& e) {
        QuenLogger::Error("CurrencyCppResponse.onGetCurrencyInfo: {0}", e.what());
        return;
    }
    // Positional again: coin, bound coin, farm stamp and gift shard, in the same order as in
    // onCurrencyChg.
    master->OnCurrencyChanged({currency->Coin, currency->BindCoin, currency->FarmStamp, currency->GiftShard});
    PostCurrencyChg();
}

std::vector<Bridge::MethodInfo> CurrencyCppResponse::Methods() {
    return {
        Bridge::DictionaryMethod("onCurrencyChg", &onCurrencyChg),
        Bridge::DictionaryMethod("onGetCurrencyInfo", &onGetCurrencyInfo),
    };
}

} // namespace QuenFramework::API::CppResponse
