// The web peer's scenario files, which tests and users write by hand: any text either reads as
// routes and file mounts or is refused with an error naming what is wrong, and every route of a
// scenario that reads can be matched against a request.
#include "tools/web_peer/Scenario.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

using namespace QuenTools::Web;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Scenario scenario;
    try {
        scenario = Scenario::Parse(text, "/nonexistent");
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).empty()) __builtin_trap();
        return 0;
    }
    for (const auto& route : scenario.Routes) {
        if (route.Path.empty() || route.Path.front() != '/') __builtin_trap();
        (void)route.Matches("GET", route.Path, R"({"id":1})");
    }
    return 0;
}
