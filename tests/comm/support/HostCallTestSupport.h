// Helpers of the host-request and host-operation tests: the parameter text a call puts in its
// envelope, a signed-in user, and a user manager stand-in that answers from a cache at once or
// holds its callbacks until the test answers, as the host would later.
#pragma once

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/IUserLookup.h"
#include "comm/API/HostCall.h"
#include "comm/API/HostLink.h"
#include "comm/Bridge/BridgeJson.h"
#include "engine/Time/Clock.h"
#include "support/WallClockOverride.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace HostCallTest {

using QuenFramework::API::HostCall;
using QuenFramework::API::Handlers::IUserLookup;

inline constexpr int32_t Self = 1001;

// Sets the wall clock so that the local clock reads `localMilliseconds` after 1970-01-01 00:00.
// A test that calls it holds a QuenTest::WallClockOverride, so that later tests read today again.
inline void SetLocalClock(int64_t localMilliseconds) {
    const int64_t offset = TesselEngine::Clock::LocalOffsetSeconds(localMilliseconds);
    TesselEngine::Clock::SetWallClock(localMilliseconds - offset * 1000);
}

// The text that travels in the envelope's "json" or "data".
inline std::string ParamsText(const HostCall& call) { return call.Params.is_null() ? "{}" : QuenFramework::Bridge::WriteJson(call.Params); }

struct Case {
    const char* request;
    HostCall call;
    std::string params;
};

inline void ExpectCalls(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(c.call.Name, c.request);
        EXPECT_EQ(ParamsText(c.call), c.params);
    }
}

// Stands in for the user manager until it exists: cached records answer inside the call, the
// others wait for Answer*.
class UserLookupStandIn final : public IUserLookup {
public:
    UserLookupStandIn() { QuenFramework::API::Handlers::FeatureRegistry<IUserLookup>::Register(this); }
    ~UserLookupStandIn() override { QuenFramework::API::Handlers::FeatureRegistry<IUserLookup>::Unregister(this); }
    UserLookupStandIn(const UserLookupStandIn&) = delete;
    UserLookupStandIn& operator=(const UserLookupStandIn&) = delete;

    void CacheCard(const UserCard& card) { _cards[card.UserID] = card; }
    void CacheHonor(const UserHonor& honor) { _honors[honor.UserID] = honor; }

    void GetUserCard(int32_t userID, GetUserCardCallback callback, bool) override {
        lookups.push_back("card " + std::to_string(userID));
        if (auto it = _cards.find(userID); it != _cards.end()) return callback(0, it->second);
        _cardWaiters.emplace_back(userID, std::move(callback));
    }
    void GetUserHonor(int32_t userID, GetUserHonorCallback callback, bool) override {
        lookups.push_back("honor " + std::to_string(userID));
        if (auto it = _honors.find(userID); it != _honors.end()) return callback(0, it->second);
        _honorWaiters.emplace_back(userID, std::move(callback));
    }
    [[nodiscard]] std::optional<UserCard> TryGetUserCard(int32_t userID) const override {
        auto it = _cards.find(userID);
        return it == _cards.end() ? std::nullopt : std::optional<UserCard>(it->second);
    }
    [[nodiscard]] std::optional<UserHonor> TryGetUserHonor(int32_t userID) const override {
        auto it = _honors.find(userID);
        return it == _honors.end() ? std::nullopt : std::optional<UserHonor>(it->second);
    }

    // The host's answer arrives: the record is cached and its waiters are called.
    void AnswerCard(int32_t result, const UserCard& card) {
        CacheCard(card);
        auto waiters = Take(_cardWaiters, card.UserID);
        for (auto& waiter : waiters) waiter(result, card);
    }
    void AnswerHonor(int32_t result, const UserHonor& honor) {
        CacheHonor(honor);
        auto waiters = Take(_honorWaiters, honor.UserID);
        for (auto& waiter : waiters) waiter(result, honor);
    }

    std::vector<std::string> lookups;  // in call order

private:
    template <class Callback>
    static std::vector<Callback> Take(std::vector<std::pair<int32_t, Callback>>& waiters, int32_t userID) {
        std::vector<Callback> taken;
        std::vector<std::pair<int32_t, Callback>> kept;
        for (auto& [id, callback] : waiters) {
            if (id == userID) taken.push_back(std::move(callback));
            else kept.emplace_back(id, std::move(callback));
        }
        waiters = std::move(kept);
        return taken;
    }

    std::map<int32_t, UserCard> _cards;
    std::map<int32_t, UserHonor> _honors;
    std::vector<std::pair<int32_t, GetUserCardCallback>> _cardWaiters;
    std::vector<std::pair<int32_t, GetUserHonorCallback>> _honorWaiters;
};

inline IUserLookup::UserCard Card(int32_t userID, std::string name) {
    IUserLookup::UserCard card;
    card.UserID = userID;
    card.UserName = std::move(name);
    return card;
}

inline IUserLookup::UserHonor Honor(int32_t userID, int64_t wealth, int64_t onlineMinutes, int32_t charm) {
    IUserLookup::UserHonor honor;
    honor.UserID = userID;
    honor.Wealth = wealth;
    honor.OnlineMinutes = onlineMinutes;
    honor.Charm = charm;
    return honor;
}

// Signs a user in for the test and out again after it.
class SignedIn final {
public:
    explicit SignedIn(int32_t userID = Self, int32_t gender = 2, int32_t version = 345) {
        QuenFramework::API::HostLink::SetSignedInUser({userID, gender, version});
    }
    ~SignedIn() { QuenFramework::API::HostLink::SetSignedInUser({}); }
    SignedIn(const SignedIn&) = delete;
    SignedIn& operator=(const SignedIn&) = delete;
};

} // namespace HostCallTest
