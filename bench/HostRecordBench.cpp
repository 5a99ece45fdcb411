// Host record decoding against nlohmann's own typed access: the same text parsed and read into
// the same struct, the rival without our checks (UTF-8 repair, width overflow, exact types,
// absent-versus-empty texts), so the figure shows what those checks cost.
#include "comm/API/FromNative/Model/User/UserModels.h"
#include "comm/Network/Json/HostJson.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using QuenFramework::API::FromNative::Model::User::UserCard;
using QuenFramework::API::FromNative::Model::User::UserHonor;

// The adjacent literals join into one JSON object. wealth and noble_expire_dt exceed the 32-bit
// range, so a reader that narrows them would give wrong values.
const std::string HonorText =
    R"({"user_id":1001,"wealth":9007199254740991,"charm":4200,"contribute":77,"online_minutes":123456,)"
    R"("super_account":1,"noble":3,"noble_expire_dt":1766745600000})";
const std::string CardText =
    R"({"user_id":2002,"remark":"best friend","user_name":"Fox of the Harbour","gender":2,)"
    R"("avatar_filename":"avatars/2002/fox.png","character_filename":"characters/2002/outfit_17.json"})";

// An absent key, a null or a non-string gives nullopt, while "" gives a present, empty string.
// Calling value() with a string default would throw on a null instead.
std::optional<std::string> OptionalText(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// With exceptions switched off, malformed text parses to a discarded value, which is not an
// object, so it returns nullopt just as an array would.
std::optional<UserHonor> RivalHonor(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    UserHonor honor;
    // The default's type picks the type read: a plain 0 reads an int, int64_t{0} reads 64 bits. A
    // missing key yields the default, but a text where a number belongs throws.
    honor.UserID = json.value("user_id", 0);
    honor.Wealth = json.value("wealth", int64_t{0});
    honor.Charm = json.value("charm", 0);
    honor.Contribute = json.value("contribute", 0);
    honor.OnlineMinutes = json.value("online_minutes", int64_t{0});
    honor.SuperAccount = json.value("super_account", 0);
    honor.Noble = json.value("noble", 0);
    honor.NobleExpireDt = json.value("noble_expire_dt", int64_t{0});
    return honor;
}

// Works like RivalHonor, with the texts going through OptionalText so that absent and empty stay
// distinct.
std::optional<UserCard> RivalCard(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    UserCard card;
    card.UserID = json.value("user_id", 0);
    card.Remark = OptionalText(json, "remark");
    card.UserName = OptionalText(json, "user_name");
    card.Gender = json.value("gender", 0);
    card.AvatarFileName = OptionalText(json, "avatar_filename");
    card.CharacterFilename = OptionalText(json, "character_filename");
    return card;
}

// The record is created and destroyed within each iteration, so allocating and freeing its texts
// is timed, as it is in DecodeRival.
template <class T>
void DecodeQuen(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto result = QuenFramework::Network::Json::Decode<T>(text);
        if (!result) state.SkipWithError("refused");
        benchmark::DoNotOptimize(result);
    }
    // Counts input text, not the size of the struct, so both sides' rates rest on the same bytes.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

template <class Rival>
void DecodeRival(benchmark::State& state, const std::string& text, Rival rival) {
    for (auto _ : state) {
        auto record = rival(text);
        if (!record) state.SkipWithError("refused");
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The variable exists for its initialiser, which registers the benchmarks before main starts. It
// must stay below HonorText and CardText, since variables in one file are initialised in order and
// the texts are read here.
const bool registered = [] {
    benchmark::RegisterBenchmark("HostRecord/UserHonor/Quen", DecodeQuen<UserHonor>, HonorText);
    benchmark::RegisterBenchmark("HostRecord/UserHonor/NlohmannValue", DecodeRival<decltype(&RivalHonor)>, HonorText, &RivalHonor);
    benchmark::RegisterBenchmark("HostRecord/UserCard/Quen", DecodeQuen<UserCard>, CardText);
    benchmark::RegisterBenchmark("HostRecord/UserCard/NlohmannValue", DecodeRival<decltype(&RivalCard)>, CardText, &RivalCard);
    return true;
}();

} // namespace
