// Server endpoint addresses by environment, and the error before the host set one.
#include "framework/Core/Exceptions.h"
#include "framework/Server.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using QuenFramework::Server;
using QuenFramework::ServerSettings;
using QuenFramework::UninitializedException;

namespace {

// Ties a getter on Server to the settings member it must read from, so the tests can loop over the
// table below and compare the two sides.
struct Endpoint {
    const char* name;
    std::function<const std::string&(const Server&)> read;
    // A pointer to member holds no address of its own. It is applied to whatever ServerSettings a
    // test builds, as in settings.*endpoint.origins.
    ServerSettings::Origins ServerSettings::*origins;
};

const Endpoint endpoints[] = {
    {"Ws", &Server::Ws, &ServerSettings::ws},
    {"Wds", &Server::Wds, &ServerSettings::wds},
    {"WdsCdn", &Server::WdsCdn, &ServerSettings::wdsCdn},
    {"Cdn", &Server::Cdn, &ServerSettings::cdn},
    {"Uws", &Server::Uws, &ServerSettings::uws},
    {"Uwds", &Server::Uwds, &ServerSettings::uwds},
    {"Uwus", &Server::Uwus, &ServerSettings::uwus},
    {"UwdsCdn", &Server::UwdsCdn, &ServerSettings::uwdsCdn},
    {"Client", &Server::Client, &ServerSettings::client},
    {"Log", &Server::Log, &ServerSettings::log},
};

} // namespace

TEST(Server, AddressesAreRefusedUntilTheEnvironmentIsSet) {
    Server server;
    EXPECT_EQ(server.Env(), Server::ServerEnv::Unknown);
    for (const auto& endpoint : endpoints) {
        SCOPED_TRACE(endpoint.name);
        // The try block is used instead of EXPECT_THROW because the message text is checked too.
        // Reaching the line after the read means the getter returned without an error.
        try {
            (void)endpoint.read(server);
            ADD_FAILURE() << "no error";
        } catch (const UninitializedException& e) {
            EXPECT_STREQ(e.what(), "Please call after initializing App.Current.ServerEnv");
        }
    }
    EXPECT_THROW((void)server.IsProductionEnv(), UninitializedException);
}

TEST(Server, EnvironmentTwoSelectsProductionAndAnyOtherValueTest) {
    const ServerSettings settings;
    struct Case { int env; bool production; };
    // Only 2 expects production. The values 1, 7 and -3 expect the test origins, so an odd number
    // must neither throw nor reach production.
    const Case cases[] = {{1, false}, {2, true}, {7, false}, {-3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env);
        // A new Server for each row keeps the environment set by one row from leaking into the
        // next.
        Server server(settings);
        server.SetEnv(static_cast<Server::ServerEnv>(c.env));
        EXPECT_EQ(server.IsProductionEnv(), c.production);
        for (const auto& endpoint : endpoints) {
            SCOPED_TRACE(endpoint.name);
            const auto& origins = settings.*endpoint.origins;
            EXPECT_EQ(endpoint.read(server), c.production ? origins.production : origins.test);
        }
    }
}

TEST(Server, DefaultOriginsAreDistinctHttpsWithoutTrailingSlash) {
    const ServerSettings settings;
    // The set spans both origins of the whole table: ten endpoints with two origins each make
    // twenty inserts, and a repeated address fails on its second insert.
    std::set<std::string> seen;
    for (const auto& endpoint : endpoints) {
        SCOPED_TRACE(endpoint.name);
        for (const auto& origin : {(settings.*endpoint.origins).production, (settings.*endpoint.origins).test}) {
            // Searching backwards from position 0 can match only at the start, so the result is 0
            // for the prefix and npos otherwise.
            EXPECT_EQ(origin.rfind("https://", 0), 0u) << origin;
            EXPECT_NE(origin.back(), '/') << origin;
            EXPECT_TRUE(seen.insert(origin).second) << origin;
        }
    }
}
