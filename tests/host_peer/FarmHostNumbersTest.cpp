// Numbers in a farm scenario that the host's integers cannot hold: refused as the scenario's
// mistake, naming the field, never converted out of range. The first two inputs are what the
// fuzzer found; they are kept byte for byte as seeds of its corpus.
#include "tools/host_peer/FarmHost.h"
#include "tools/host_peer/Scenario.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace QuenTools::Host;

namespace {

constexpr std::int32_t Master = 10001;

std::string Seed(const std::string& name) {
    std::ifstream file(std::string(FUZZ_CORPUS_DIR) + "/FarmHost/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(FarmHostNumbers, NumbersPastTheirFieldsWidthAreRefusedByName) {
    struct Case {
        const char* name;
        std::string farm;
        const char* field;  // the refused field, or null when the farm reads
    };
    const Case cases[] = {
        {"fuzz seed: backpack count", Seed("count_past_int64.json"), "farm.backpack[0].count is out of range"},
        {"fuzz seed: farm user id", Seed("user_id_past_int64.json"), "farm.farms[0].user_id is out of range"},
        {"user id past int64 as unsigned", R"({"farms": [{"user_id": 18446744073709551615}]})", "farm.farms[0].user_id is out of range"},
        {"experience below int64", R"({"farms": [{"user_id": 1, "exp": -9.3e18}]})", "farm.farms[0].exp is out of range"},
        {"land star past int64", R"({"farms": [{"user_id": 1, "lands": [{"land_id": 1, "unlock_star": 1e300}]}]})",
         "farm.farms[0].lands[0].unlock_star is out of range"},
        {"backpack product past int32", R"({"backpack": [{"product_id": 2147483648}]})", "farm.backpack[0].product_id is out of range"},
        {"backpack seconds past int32", R"({"backpack": [{"product_id": 1, "left": 1e300}]})", "farm.backpack[0].left is out of range"},
        {"backpack id past int64", R"({"backpack": [{"backpack_id": 9223372036854775808}]})", "farm.backpack[0].backpack_id is out of range"},
        {"largest int64 reads", R"({"farms": [{"user_id": 1, "exp": 9223372036854775807}]})", nullptr},
        {"largest product id reads", R"({"backpack": [{"product_id": 2147483647, "count": 9.2e18, "left": 2147483647}]})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json farm = Json::parse(c.farm);
        if (c.field == nullptr) {
            EXPECT_NO_THROW((void)FarmHost::Parse(&farm, Master));
            continue;
        }
        try {
            (void)FarmHost::Parse(&farm, Master);
            ADD_FAILURE() << "read without error";
        } catch (const ScenarioError& error) {
            EXPECT_EQ(std::string(error.what()), c.field);
        }
    }
}

} // namespace
