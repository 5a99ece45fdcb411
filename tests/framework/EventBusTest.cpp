// The event bus as receivers use it: registration rules, delivery order, snapshots, nesting,
// posts from worker threads and the main-thread contract.
#include "tests/framework/support/LoadedModule.h"

#include "framework/Core/EventMessageHandler.h"
#include "framework/Core/Exceptions.h"
#include "framework/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using QuenFramework::ArgumentNullException;
using QuenFramework::InvalidOperationException;
using QuenFramework::Core::EventMessage;
using QuenFramework::Core::EventMessageHandler;

namespace {

// Writes "name:type" to a shared journal for every message, then runs its reaction.
class Recorder final : public EventMessageHandler {
public:
    // Keeps a reference to the journal, so the journal must outlive the recorder. The tests
    // declare it first, which means it is destroyed last.
    Recorder(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}

    // May be set, replaced or cleared between posts; while it is empty the recorder only writes to
    // the journal.
    std::function<void(const EventMessage&)> reaction;

    void HandleEventMessage(const EventMessage& message) override {
        // The entry is written before the reaction runs, so a handler that throws or posts again
        // still appears, and ahead of whatever its reaction causes.
        _journal.push_back(_name + ":" + std::to_string(message.Type));
        if (reaction) reaction(message);
    }

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

using Journal = std::vector<std::string>;

class EventBusTest : public QuenTest::LoadedModuleTest {
protected:
    // Static, so thread lambdas without captures can call it. It posts on the calling thread, and
    // that thread decides whether delivery is immediate or queued.
    static void Post(int type, std::any data = {}) { Bus().Post(EventMessage(type, std::move(data))); }
};

} // namespace

TEST_F(EventBusTest, RegisteringTwiceDeliversOnceAndUnregisteringStopsDelivery) {
    Journal journal;
    Recorder handler("h", journal);
    handler.RegisterEventMessage(1);
    // The repeat is ignored rather than counted: one post gives one entry, and the single
    // unregister below is enough to end delivery.
    handler.RegisterEventMessage(1);
    Post(1);
    EXPECT_EQ(journal, (Journal{"h:1"}));

    handler.UnRegisterEventMessage(1);
    Post(1);
    EXPECT_EQ(journal, (Journal{"h:1"}));

    handler.RegisterEventMessage(1);
    Post(1);
    EXPECT_EQ(journal, (Journal{"h:1", "h:1"}));
}

TEST_F(EventBusTest, DeliversToTheHandlersOfTheIdInRegistrationOrder) {
    Journal journal;
    Recorder a("a", journal), b("b", journal), c("c", journal);
    // Registered in a different order from the declarations, so the expected "b" before "a" can
    // only come from the order of registration.
    b.RegisterEventMessage(5);
    a.RegisterEventMessage(5);
    c.RegisterEventMessage(6);
    std::string payload;
    // any_cast needs the exact stored type. The posts therefore pass a std::string; a bare literal
    // would be stored as const char* and the cast would throw.
    a.reaction = [&](const EventMessage& m) { payload = std::any_cast<std::string>(m.Data); };

    // A post without handlers is dropped without error, and it is not kept for anyone either: only
    // the later post shows up in the journal.
    Post(7, std::string("nobody listens"));
    EXPECT_TRUE(journal.empty());
    Post(5, std::string("hello"));
    EXPECT_EQ(journal, (Journal{"b:5", "a:5"}));
    EXPECT_EQ(payload, "hello");
}

TEST_F(EventBusTest, HandlersChangedDuringDeliveryDoNotChangeThatDelivery) {
    Journal journal;
    Recorder first("first", journal), second("second", journal), late("late", journal);
    first.RegisterEventMessage(1);
    second.RegisterEventMessage(1);
    // Delivery goes by the handlers registered when the post began. The one removed here still
    // gets the current message, and the one added has to wait for the next.
    first.reaction = [&](const EventMessage&) {
        second.UnRegisterEventMessage(1);
        late.RegisterEventMessage(1);
    };
    Post(1);
    EXPECT_EQ(journal, (Journal{"first:1", "second:1"}));

    // Otherwise the second post would repeat the registration changes; this way it only shows
    // their result.
    first.reaction = nullptr;
    journal.clear();
    Post(1);
    EXPECT_EQ(journal, (Journal{"first:1", "late:1"}));
}

TEST_F(EventBusTest, MainThreadPostIsDeliveredBeforeItReturnsAndNestedPostsAtOnce) {
    Journal journal;
    Recorder outer("outer", journal), inner("inner", journal);
    outer.RegisterEventMessage(1);
    inner.RegisterEventMessage(2);
    outer.reaction = [&](const EventMessage&) {
        // The nested post runs its handlers to the end before it returns, so inner's entry comes
        // before outer's next line. A handler that posts must expect other handlers to run in the
        // middle of its own work.
        Post(2);
        journal.push_back("outer returned from post");
    };
    Post(1);
    journal.push_back("post returned");
    EXPECT_EQ(journal, (Journal{"outer:1", "inner:2", "outer returned from post", "post returned"}));
}

TEST_F(EventBusTest, WorkerPostsAreDeliveredInTheNextPassInPostingOrder) {
    Journal journal;
    Recorder handler("h", journal);
    handler.RegisterEventMessage(1);
    handler.RegisterEventMessage(2);
    std::vector<int> payloads;
    handler.reaction = [&](const EventMessage& m) {
        // Handlers run on the main thread even for worker posts, so journal and payloads need no
        // lock.
        EXPECT_TRUE(QuenFramework::MainThreadDispatcher::IsMainThread());
        payloads.push_back(std::any_cast<int>(m.Data));
    };

    std::thread worker([] {
        // The types alternate 1, 2, 1, 2, 1 while the payload counts up, so messages grouped by id
        // would show up as a wrong order.
        for (int i = 0; i < 5; ++i) Post(1 + i % 2, i);
    });
    worker.join();
    // All five posts have been made by now, yet nothing has been delivered: off the main thread
    // Post only queues, and the next engine step delivers.
    EXPECT_TRUE(journal.empty());

    engine->Step();
    EXPECT_EQ(payloads, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(journal, (Journal{"h:1", "h:2", "h:1", "h:2", "h:1"}));
}

TEST_F(EventBusTest, RefusesRegistrationChangesOffTheMainThread) {
    Journal journal;
    Recorder handler("h", journal);
    handler.RegisterEventMessage(1);

    struct Case { const char* name; std::function<void()> call; };
    const Case cases[] = {
        {"register", [&] { Bus().Register(2, &handler); }},
        {"unregister one id", [&] { Bus().Unregister(1, &handler); }},
        {"unregister every id", [&] { Bus().Unregister(&handler); }},
        {"unregister all", [&] { Bus().UnregisterAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::thread worker([&] {
            // The exception has to be caught inside the worker, because one that leaves a
            // std::thread function ends the process. If nothing is thrown, error stays empty and
            // the comparison fails.
            try {
                c.call();
            } catch (const InvalidOperationException& e) {
                error = e.what();
            }
        });
        worker.join();
        EXPECT_EQ(error, "MUST be called from MainThread");
    }

    // The refused calls must have changed nothing: the handler still listens to 1 and was never
    // added for 2.
    Post(1);
    Post(2);
    EXPECT_EQ(journal, (Journal{"h:1"}));
}

TEST_F(EventBusTest, RejectsANullHandlerBeforeTheThreadCheck) {
    const std::function<void()> calls[] = {
        [] { Bus().Register(1, nullptr); },
        [] { Bus().Unregister(1, nullptr); },
    };
    for (const auto& call : calls) {
        std::string param;
        // On a worker thread both rules are broken at once, so getting the null error proves that
        // check comes first. The other exception is not caught here and would end the process.
        std::thread worker([&] {
            try {
                call();
            } catch (const ArgumentNullException& e) {
                param = e.ParamName();
            }
        });
        worker.join();
        EXPECT_EQ(param, "handler");
    }
}

TEST_F(EventBusTest, AThrowingHandlerEndsThatMessagesDelivery) {
    Journal journal;
    Recorder thrower("thrower", journal), after("after", journal);
    thrower.RegisterEventMessage(1);
    after.RegisterEventMessage(1);
    thrower.reaction = [](const EventMessage&) { throw std::runtime_error("handler failed"); };

    // On the main thread the exception passes through Post to the poster, and the handlers later
    // in the order do not get the message.
    EXPECT_THROW(Post(1), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"thrower:1"}));
}

TEST_F(EventBusTest, UnregisteringAllIdsOfAHandler) {
    Journal journal;
    Recorder handler("h", journal), other("other", journal);
    handler.RegisterEventMessage(1);
    handler.RegisterEventMessage(2);
    other.RegisterEventMessage(2);
    // Removes this handler from both of its ids and leaves other registered for 2. It can register
    // again afterwards, as the last post shows.
    handler.UnRegisterAllEventMessage();
    Post(1);
    Post(2);
    EXPECT_EQ(journal, (Journal{"other:2"}));

    handler.RegisterEventMessage(1);
    Post(1);
    EXPECT_EQ(journal, (Journal{"other:2", "h:1"}));
}

TEST_F(EventBusTest, AHandlerThatDiesWhileRegisteredIsNoLongerCalled) {
    Journal journal;
    Recorder survivor("survivor", journal);
    {
        // Destroyed at the end of the block without unregistering. Recorder has no destructor code
        // of its own, so the removal has to happen beneath it; a pointer left in the bus would be
        // called after the object is gone.
        Recorder shortLived("short", journal);
        shortLived.RegisterEventMessage(1);
        survivor.RegisterEventMessage(1);
    }
    Post(1);
    EXPECT_EQ(journal, (Journal{"survivor:1"}));
}
