// The foundation managers as the module creates them: their registration order, the handler and
// lookup places they take while they live, the signed-in user's prefetch, the sensitive-word
// check and the login notice against the host peer.
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/Modules/Foundation/AppManager.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/SensitiveWordManager.h"
#include "comm/Modules/Foundation/TaskQueueManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"
#include "tests/comm/support/GlobalManagerHostFixture.h"

#include <gtest/gtest.h>

#include <vector>

using QuenFramework::GlobalManagerCenter;
using namespace QuenFramework::Modules::Foundation;
using namespace QuenFramework::API::Handlers;
using GlobalManagerTest::App;
using GlobalManagerTest::Guard;
namespace Host = QuenTools::Host;

namespace {

// Swaps the process's registered manager types for the given ones while it lives, with no
// managers alive before or after.
class RegisteredTypes final {
public:
    // The old list is copied before the body replaces it. Managers that already exist are
    // destroyed first, so a following CreateManagers starts from none.
    explicit RegisteredTypes(std::vector<GlobalManagerCenter::ManagerType> types) : _saved(GlobalManagerCenter::ManagerTypes) {
        GlobalManagerCenter::DestroyManagers();
        GlobalManagerCenter::ManagerTypes = std::move(types);
    }
    // Managers made from the swapped list go before the old list returns. As a destructor this
    // also runs when a failed ASSERT leaves the test early.
    ~RegisteredTypes() {
        GlobalManagerCenter::DestroyManagers();
        GlobalManagerCenter::ManagerTypes = _saved;
    }
    // A copy would destroy the managers and restore the list a second time at the end of its own
    // life.
    RegisteredTypes(const RegisteredTypes&) = delete;
    RegisteredTypes& operator=(const RegisteredTypes&) = delete;

private:
    std::vector<GlobalManagerCenter::ManagerType> _saved;
};

// Reads what the module registers, in its order, and puts the process's list back before
// returning. Nothing is created here; the result is meant to be handed to RegisteredTypes.
std::vector<GlobalManagerCenter::ManagerType> CommTypes() {
    const std::vector<GlobalManagerCenter::ManagerType> saved = GlobalManagerCenter::ManagerTypes;
    GlobalManagerCenter::ManagerTypes.clear();
    RegisterCommGlobalManagers();
    auto types = GlobalManagerCenter::ManagerTypes;
    GlobalManagerCenter::ManagerTypes = saved;
    return types;
}

// An event bus listener that keeps the message types in order of arrival and remembers whether one
// of them carried data.
class Recorder final : public QuenFramework::Core::IEventMessageHandler {
public:
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        messages.push_back(message.Type);
        // Once a message with data has come the flag stays false, so a single check at the end
        // covers all messages.
        withoutPayload = withoutPayload && !message.Data.has_value();
    }
    std::vector<int32_t> messages;
    // Also true when no message came at all, so the test has to count the messages too.
    bool withoutPayload = true;
};

using GlobalManagers = GlobalManagerTest::GlobalManagerHost;

} // namespace

TEST_F(GlobalManagers, CreatedManagersAnswerTheHostHandlersUntilTheyAreDestroyed) {
    // The fixture's own UserManager has to go first, because the one about to be created takes the
    // same two lookup places.
    users.reset();
    RegisteredTypes types(CommTypes());
    GlobalManagerCenter::CreateManagers();
    auto& userManager = GlobalManagerCenter::Get<UserManager>();
    // Addresses are compared, so each place must hold the very instance the center created. The
    // user manager fills two places, IUserLookup and UserManagerHandlers.
    EXPECT_EQ(QuenFramework::API::Handlers::FeatureRegistry<IUserLookup>::Get(), &userManager);
    EXPECT_EQ(QuenFramework::API::Handlers::FeatureRegistry<UserManagerHandlers>::Get(), &userManager);
    EXPECT_EQ(QuenFramework::API::Handlers::FeatureRegistry<AppManagerHandlers>::Get(), &GlobalManagerCenter::Get<AppManager>());
    EXPECT_EQ(QuenFramework::API::Handlers::FeatureRegistry<SensitiveWordManagerHandlers>::Get(),
              &GlobalManagerCenter::Get<::Modules::Foundation::SensitiveWordManager>());

    // Once the scene's assets are ready the user manager fetches the signed-in user.
    GlobalManagerCenter::Get<MasterManager>().SetUserID(1001);
    userManager.OnInitData();
    // The data field is JSON text inside JSON, hence the escaped quotes. Comparing with a list of
    // one also shows that the operation was sent exactly once.
    EXPECT_EQ(Sent(Host::IsToNativeOp("syncUserCard")), (std::vector<std::string>{R"({"op_name":"syncUserCard","data":"{\"user_id\":1001}"})"}));
    EXPECT_EQ(Sent(Host::IsToNativeOp("syncUserHonor")), (std::vector<std::string>{R"({"op_name":"syncUserHonor","data":"{\"user_id\":1001}"})"}));

    // Called here and not left to the destructor of types, so that the emptied places can be
    // checked. That destructor calls it once more, with no managers left.
    GlobalManagerCenter::DestroyManagers();
    EXPECT_EQ(QuenFramework::API::Handlers::FeatureRegistry<IUserLookup>::Get(), nullptr);
    EXPECT_EQ(QuenFramework::API::Handlers::FeatureRegistry<UserManagerHandlers>::Get(), nullptr);
    EXPECT_EQ(QuenFramework::API::Handlers::FeatureRegistry<AppManagerHandlers>::Get(), nullptr);
    EXPECT_EQ(QuenFramework::API::Handlers::FeatureRegistry<SensitiveWordManagerHandlers>::Get(), nullptr);
}

// Requests are shared by text: two checks of hello make one request, and bye gets its own. Only
// hello is answered, so its two callers are noted in call order and bye's caller is not.
TEST_F(GlobalManagers, ConcurrentChecksOfOneTextMakeOneRequestAndShareTheVerdict) {
    ::Modules::Foundation::SensitiveWordManager words;
    auto note = [this](std::string who) {
        // who is copied into the callback because note has returned long before the answer comes.
        // The text is read from the record, so result 1 for the first caller is noted as "first: 1
        // hello".
        return [this, who](int32_t result, const auto& info) { notes.push_back(who + ": " + GlobalManagerTest::Id(result) + " " + *info.CheckStr); };
    };
    words.CheckSensitiveWord("hello", note("first"));
    words.CheckSensitiveWord("hello", note("second"));
    words.CheckSensitiveWord("bye", note("other text"));
    EXPECT_EQ(Sent(Host::IsRequest("checkSensitiveWord")),
              (std::vector<std::string>{R"({"func":"checkSensitiveWord","json":"{\"_checkStr\":\"hello\"}"})",
                                        R"({"func":"checkSensitiveWord","json":"{\"_checkStr\":\"bye\"}"})"}));

    peer.SendCppResponse("onCheckSensitiveWord", 1, {{"_checkStr", "hello"}});
    Settle();
    EXPECT_EQ(notes, (std::vector<std::string>{"first: 1 hello", "second: 1 hello"}));
}

TEST_F(GlobalManagers, ALoginReplacesTheSessionOnlyOnceTheMasterDataHasArrived) {
    users.reset();
    RegisteredTypes types(CommTypes());
    GlobalManagerCenter::CreateManagers();
    auto& created = GlobalManagerCenter::Get<UserManager>();
    // The created manager leaves both places so that the replacement below can take them. It stays
    // alive in the center until types destroys it.
    QuenFramework::API::Handlers::FeatureRegistry<IUserLookup>::Unregister(&created);
    QuenFramework::API::Handlers::FeatureRegistry<UserManagerHandlers>::Unregister(&created);
    users = std::make_unique<UserManager>();  // for Settle, in the created one's place
    auto& master = GlobalManagerCenter::Get<MasterManager>();
    Recorder recorder;
    // The bus is given the address of a local object, so the recorder has to be unregistered
    // before the test ends.
    App::Current().EventBus()->Register(QuenFramework::Modules::EventMsgTypes::App::OnLogin, &recorder);

    struct Case {
        App::AppState state;
        bool replaced;
    };
    // In Initializing the login changes nothing: the session stays old, with no event and no log
    // line. In the two later states the session becomes new and one OnLogin event goes out.
    const Case cases[] = {{App::AppState::Initializing, false}, {App::AppState::BridgeInitialized, true}, {App::AppState::AllInitialized, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Session, recorder and log are reset for each case, so that a replacement in one cannot
        // pass for a replacement in the next.
        master.SetSessionID("old");
        recorder.messages.clear();
        log.Clear();
        App::Current().SetState(c.state);
        GlobalManagerCenter::Get<AppManager>().OnLogin(0, {"new"});
        EXPECT_EQ(master.SessionID(), c.replaced ? "new" : "old");
        EXPECT_EQ(recorder.messages.size(), c.replaced ? 1u : 0u);
        EXPECT_EQ(log.Contains("OnLogin Reset SessionID"), c.replaced);
    }
    EXPECT_TRUE(recorder.withoutPayload);
    App::Current().EventBus()->Unregister(&recorder);
}
