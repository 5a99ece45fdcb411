// The user manager against the host peer: concurrent asks for one user make one host request,
// the host's answer reaches every waiter in order, cached records answer at once, and a wait
// ends unanswered 5 s after the request while the late answer still fills the cache.
#include "comm/Modules/Foundation/UserManager.h"
#include "framework/Core/Exceptions.h"
#include "tests/comm/support/GlobalManagerHostFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

using QuenFramework::Modules::Foundation::UserManager;
using GlobalManagerTest::Id;
namespace Host = QuenTools::Host;

namespace {

using Note = std::function<void(std::string)>;

// One kind of lookup: how it is asked, what goes to the host, how the host answers.
struct Kind {
    // Also a key: the first test looks up its expected text by this name, and the time-limit test
    // compares it with "account state" to know which kind is not cached.
    const char* name;
    std::function<void(UserManager&, int32_t id, Note note)> ask;
    Host::FramePredicate request;
    // The exact frame text expected at the host. It is compared as a whole string, so field order
    // and the escaping of the inner JSON count.
    std::function<std::string(int32_t id)> envelope;
    std::function<void(Host::HostPeer&, int32_t id, int result)> answer;
};

// Tests pick kinds by position: 0 is the card, 1 the honor, 2 the account state. Add new kinds at
// the end, or those indexes point at the wrong lookup.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"card",
         [](UserManager& users, int32_t id, Note note) {
             // The note is the result code, a space and one field of the record, such as "0 Leo";
             // a card without a name gives "0 ?" instead of throwing. The final false lets a
             // cached card answer.
             users.GetUserCard(id, [note](int32_t result, const auto& card) { note(Id(result) + " " + card.UserName.value_or("?")); }, false);
         },
         Host::IsToNativeOp("syncUserCard"),
         [](int32_t id) { return R"({"op_name":"syncUserCard","data":"{\"user_id\":)" + Id(id) + R"(}"})"; },
         [](Host::HostPeer& peer, int32_t id, int result) {
             peer.SendFromNativeOp("onSyncUserCard", result, {{"user_id", id}, {"user_name", "Leo"}});
         }},
        {"honor",
         [](UserManager& users, int32_t id, Note note) {
             users.GetUserHonor(id, [note](int32_t result, const auto& honor) { note(Id(result) + " " + std::to_string(honor.Wealth)); }, false);
         },
         Host::IsToNativeOp("syncUserHonor"),
         [](int32_t id) { return R"({"op_name":"syncUserHonor","data":"{\"user_id\":)" + Id(id) + R"(}"})"; },
         [](Host::HostPeer& peer, int32_t id, int result) {
             peer.SendFromNativeOp("onSyncUserHonor", result, {{"user_id", id}, {"wealth", 5000}});
         }},
        {"account state",
         [](UserManager& users, int32_t id, Note note) {
             users.QueryUserAccountState(id, [note](int32_t result, const auto& state) {
                 note(Id(result) + " " + std::to_string(static_cast<int>(state.State)));
             });
         },
         Host::IsRequest("queryUserAccountState"),
         [](int32_t id) { return R"({"func":"queryUserAccountState","json":"{\"_beQueryID\":)" + Id(id) + R"(}"})"; },
         [](Host::HostPeer& peer, int32_t id, int result) { peer.SendCppResponse("onQueryUserAccountState", result, {{"_beQueryID", id}}); }},
    };
    return kinds;
}

class UserManagerHost : public GlobalManagerTest::GlobalManagerHost {
protected:
    // Settling after the answer matters most to the tests that expect no note: an empty list
    // proves nothing until the answer has been handled.
    void AnswerAndSettle(const Kind& kind, int32_t id, int result) {
        kind.answer(peer, id, result);
        Settle();
    }
};

// The list is held by reference and must outlive every callback still waiting; the label is
// copied. A card answer for "first" is stored as "first: 0 Leo".
Note Into(std::vector<std::string>& notes, std::string who) {
    return [&notes, who](std::string text) { notes.push_back(who + ": " + text); };
}

} // namespace

TEST_F(UserManagerHost, ConcurrentAsksForOneUserMakeOneRequestAndTheAnswerReachesEveryWaiterInOrder) {
    // What each kind's note says for result 0 and the fields its answer sends. The account state's
    // 1 is the number behind State::Normal.
    const std::map<std::string, std::string> answered = {{"card", "0 Leo"}, {"honor", "0 5000"}, {"account state", "0 1"}};
    int32_t id = 40;
    for (const auto& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        notes.clear();
        ++id;
        for (const char* who : {"first", "second", "third"}) kind.ask(*users, id, Into(notes, who));
        // A second user, asked last, shows that sharing is per user: three asks for id plus one
        // for id + 100 give two requests, not one or four.
        kind.ask(*users, id + 100, Into(notes, "other user"));
        const auto sent = Sent(kind.request);
        ASSERT_EQ(sent.size(), 2u);
        // The second to last frame is the shared one, because the other user's request went out
        // after it.
        EXPECT_EQ(sent[sent.size() - 2], kind.envelope(id));
        EXPECT_TRUE(notes.empty());

        AnswerAndSettle(kind, id, 0);
        const std::string text = answered.at(kind.name);
        // The whole list is compared, so this also shows that the answer for id did not reach the
        // waiter for id + 100.
        EXPECT_EQ(notes, (std::vector<std::string>{"first: " + text, "second: " + text, "third: " + text}));
    }
}

TEST_F(UserManagerHost, CachedRecordsAnswerAtOnceUnlessTheAskForcesARequest) {
    const Kind& card = Kinds()[0];
    card.ask(*users, 42, Into(notes, "before"));
    AnswerAndSettle(card, 42, 0);
    ASSERT_EQ(users->TryGetUserCard(42)->UserName, "Leo");
    EXPECT_FALSE(users->TryGetUserCard(43).has_value());
    // Cards and honors are cached apart: the card answer for user 42 leaves no honor for the same
    // user.
    EXPECT_FALSE(users->TryGetUserHonor(42).has_value());

    notes.clear();
    users->GetUserCard(42, [this](int32_t result, const auto& c) { notes.push_back(Id(result) + " " + *c.UserName); }, false);
    EXPECT_EQ(notes, (std::vector<std::string>{"0 Leo"}));  // inside the call, no host round trip
    users->GetUserCard(42, nullptr, false);                  // no callback: nothing to do
    // Still the one request from the "before" ask, so neither ask above went to the host.
    EXPECT_EQ(Sent(card.request).size(), 1u);

    // Forced: asks the host again; a non-zero result still replaces the cached card.
    notes.clear();
    users->GetUserCard(42, [this](int32_t result, const auto& c) { notes.push_back(Id(result) + " " + *c.UserName); }, true);
    EXPECT_EQ(Sent(card.request).size(), 2u);
    // Sent by hand because the kind's own answer uses the name "Leo"; a new name is needed to see
    // the cached card change.
    peer.SendFromNativeOp("onSyncUserCard", 5, {{"user_id", 42}, {"user_name", "Leona"}});
    ASSERT_TRUE(PumpUntil([&] { return !notes.empty(); }));
    EXPECT_EQ(notes, (std::vector<std::string>{"5 Leona"}));
    EXPECT_EQ(users->TryGetUserCard(42)->UserName, "Leona");
}

TEST_F(UserManagerHost, AWaitEndsUnansweredFiveSecondsAfterTheRequest) {
    struct Case {
        const char* name;
        // Seconds between the ask and the host's answer; 4.5 and 6.0 lie on either side of the 5 s
        // limit.
        double answerAfter;
        bool waitersCalled;
    };
    const Case cases[] = {{"answer within the time limit", 4.5, true}, {"answer after it", 6.0, false}};
    // Runs from 61 to 66 over two cases and three kinds. With a repeated id, a card cached in the
    // first case would answer the second at once.
    int32_t id = 60;
    for (const auto& c : cases) {
        for (const auto& kind : Kinds()) {
            SCOPED_TRACE(std::string(c.name) + ", " + kind.name);
            notes.clear();
            ++id;
            kind.ask(*users, id, Into(notes, "waiter"));
            // Counted after the first ask, so its request is included and a rise by one can come
            // only from the ask made further down.
            const size_t before = Sent(kind.request).size();
            AdvanceAndSettle(c.answerAfter);
            AnswerAndSettle(kind, id, 0);
            EXPECT_EQ(notes.size(), c.waitersCalled ? 1u : 0u);

            // Cards and honors are cached either way; the account state never is, so asking
            // again goes to the host.
            notes.clear();
            kind.ask(*users, id, Into(notes, "again"));
            const bool cached = std::string(kind.name) != "account state";
            // Checked with no settling in between: a cached record has to call back inside the ask
            // itself.
            EXPECT_EQ(notes.size(), cached ? 1u : 0u);
            EXPECT_EQ(Sent(kind.request).size(), before + (cached ? 0 : 1));
        }
    }
}

TEST_F(UserManagerHost, TheAccountStateFollowsTheHostsResultCode) {
    struct Case {
        int result;
        QuenFramework::API::CppResponse::Model::App::AccountState state;
    };
    using State = QuenFramework::API::CppResponse::Model::App::AccountState;
    // The last code, 7, stands for a result without a state of its own, which ends up as Unnormal.
    const Case cases[] = {{0, State::Normal}, {1020028, State::Forbidden}, {1020010, State::NoExists}, {1020058, State::Cancellation}, {7, State::Unnormal}};
    const Kind& accountState = Kinds()[2];
    int32_t id = 80;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        notes.clear();
        accountState.ask(*users, ++id, Into(notes, "asker"));
        (void)Sent(accountState.request);
        AnswerAndSettle(accountState, id, c.result);
        // The waiter gets the host's raw code next to the state derived from it, so both are
        // checked.
        EXPECT_EQ(notes, (std::vector<std::string>{"asker: " + Id(c.result) + " " + std::to_string(static_cast<int>(c.state))}));
    }
}

TEST_F(UserManagerHost, AsksFromOtherThreadsContinueOnTheMainThreadAndAnswersMustComeFromIt) {
    const Kind& card = Kinds()[0];
    // Even without a callback this ask leads to a request, since user 77 is not cached. Joining
    // first means the empty check below runs after the ask has returned.
    std::thread([&] { users->GetUserCard(77, nullptr, false); }).join();
    EXPECT_TRUE(Sent(card.request).empty());
    // The ask made on the other thread goes out during this engine step, not before it.
    engine->Step(0);
    EXPECT_EQ(Sent(card.request), (std::vector<std::string>{card.envelope(77)}));

    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case offMain[] = {
        {"card answer", [&] { users->OnSyncUserCard(0, HostCallTest::Card(77, "Leo")); }},
        {"honor answer", [&] { users->OnSyncUserHonor(0, {}); }},
        {"account-state answer", [&] { users->OnQueryUserAccountState(0, {}); }},
        {"clear", [&] { users->Clear(); }},
    };
    for (const auto& c : offMain) {
        SCOPED_TRACE(c.name);
        std::string error;
        // The exception has to be caught inside the thread, as one leaving a thread function ends
        // the whole process. If nothing is thrown, error stays empty and the comparison fails.
        std::thread([&] {
            try {
                c.call();
            } catch (const QuenFramework::InvalidOperationException& e) {
                error = e.what();
            }
        }).join();
        EXPECT_EQ(error, "MUST be called from MainThread");
    }
    // The refused card answer was for this user, so the thread check comes before the cache is
    // written.
    EXPECT_FALSE(users->TryGetUserCard(77).has_value());
}

TEST_F(UserManagerHost, ClearForgetsTheWaitersAndBothCaches) {
    const Kind& card = Kinds()[0];
    const Kind& honor = Kinds()[1];
    card.ask(*users, 51, Into(notes, "cached"));
    honor.ask(*users, 51, Into(notes, "cached"));
    AnswerAndSettle(card, 51, 0);
    AnswerAndSettle(honor, 51, 0);
    card.ask(*users, 52, Into(notes, "pending card"));
    honor.ask(*users, 52, Into(notes, "pending honor"));
    // Drops the two notes of user 51, so that a note found later can only come from the waiters of
    // user 52.
    notes.clear();

    users->Clear();
    EXPECT_FALSE(users->TryGetUserCard(51).has_value());
    EXPECT_FALSE(users->TryGetUserHonor(51).has_value());
    // Both requests were already out when Clear ran; their answers now arrive with no one waiting.
    AnswerAndSettle(card, 52, 0);
    AnswerAndSettle(honor, 52, 0);
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(users->TryGetUserCard(52).has_value());  // a late answer still fills the cache
}
