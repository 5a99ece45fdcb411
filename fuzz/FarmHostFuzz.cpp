// The farm host's starting state from a scenario's "farm" object, which tests and users write by
// hand: any JSON either reads as a state or is refused with a ScenarioError naming what is
// wrong, and a state that reads answers the backpack requests without failing.
#include "tools/host_peer/FarmHost.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace QuenTools::Host;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto json = Json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (json.is_discarded()) return 0;
    FarmHost::State state;
    try {
        state = FarmHost::Parse(&json, 10001);
    } catch (const ScenarioError& error) {
        if (std::string_view(error.what()).empty()) __builtin_trap();
        return 0;
    }
    FarmHost farm(std::move(state));
    farm.SetClock([] { return 30.0; });
    (void)farm.Answer("getGiftBackpackList", Json::object());
    (void)farm.Answer("buyBackpackProduct", {{"_productID", 7001}, {"_getType", 1}, {"_getValue", 4}});
    (void)farm.Answer("getGiftBackpackList", Json::object());
    return 0;
}
