// The manager registry across one load: creation in registration order, data init, reverse
// destruction, lookups before and after, and the locator underneath.
#include "tests/framework/support/LoadedModule.h"

#include "framework/Core/Exceptions.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/GlobalManagerCenter.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using QuenFramework::ArgumentException;
using QuenFramework::GlobalManagerCenter;
using QuenFramework::KeyNotFoundException;
using QuenFramework::Core::EventMessage;
using QuenFramework::Core::ServiceLocator;

namespace {

std::vector<std::string> calls;

template <int N>
class TestManager final : public GlobalManagerCenter::GlobalManager {
public:
    int messages = 0;
    void OnInitData() override {
        calls.push_back("init " + std::to_string(N));
        RegisterEventMessage(900 + N);
    }
    void OnDestroy() override {
        calls.push_back("destroy " + std::to_string(N));
        GlobalManager::OnDestroy();
    }
    void HandleEventMessage(const EventMessage&) override { ++messages; }
};

// Swaps the process's registered types for the test's own and puts them back afterwards.
class GlobalManagerCenterTest : public QuenTest::LoadedModuleTest {
protected:
    void SetUp() override {
        LoadedModuleTest::SetUp();
        _saved = std::move(GlobalManagerCenter::ManagerTypes);
        GlobalManagerCenter::ManagerTypes.clear();
        calls.clear();
    }
    void TearDown() override {
        GlobalManagerCenter::Managers.Clear();
        GlobalManagerCenter::ManagerTypes = std::move(_saved);
        LoadedModuleTest::TearDown();
    }

private:
    std::vector<GlobalManagerCenter::ManagerType> _saved;
};

} // namespace

TEST_F(GlobalManagerCenterTest, CreatesInitsAndDestroysInOrderEachLoad) {
    QuenTest::LogCapture log;
    GlobalManagerCenter::Register<TestManager<1>>();
    GlobalManagerCenter::Register<TestManager<2>>();
    GlobalManagerCenter::Register<TestManager<3>>();
    EXPECT_TRUE(log.Contains("GlobalManagerCenter.Register: TestManager<2>"));

    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        calls.clear();
        GlobalManagerCenter::CreateManagers();
        auto* firstOfThisLoad = &GlobalManagerCenter::Get<TestManager<1>>();
        GlobalManagerCenter::InitManagerData();
        GlobalManagerCenter::DestroyManagers();
        EXPECT_EQ(calls, (std::vector<std::string>{"init 1", "init 2", "init 3", "destroy 3", "destroy 2", "destroy 1"}));
        EXPECT_NE(firstOfThisLoad, nullptr);
    }
    EXPECT_TRUE(log.Contains("GlobalManagerCenter.CreateManagers -> TestManager<3> Created"));
    EXPECT_TRUE(log.Contains("GlobalManagerCenter.InitManagerData -> TestManager<1>.OnInitData"));
    EXPECT_TRUE(log.Contains("GlobalManagerCenter.ClearManagerData -> TestManager<3>.OnDestroy"));
}

TEST_F(GlobalManagerCenterTest, LookupFailsBeforeCreationAndAfterDestruction) {
    GlobalManagerCenter::Register<TestManager<1>>();
    EXPECT_THROW((void)GlobalManagerCenter::Get<TestManager<1>>(), KeyNotFoundException);
    GlobalManagerCenter::CreateManagers();
    EXPECT_NO_THROW((void)GlobalManagerCenter::Get<TestManager<1>>());
    EXPECT_THROW((void)GlobalManagerCenter::Get<TestManager<2>>(), KeyNotFoundException);
    GlobalManagerCenter::DestroyManagers();
    EXPECT_THROW((void)GlobalManagerCenter::Get<TestManager<1>>(), KeyNotFoundException);
}

TEST_F(GlobalManagerCenterTest, OnDestroyLetsGoOfTheManagersEvents) {
    GlobalManagerCenter::Register<TestManager<1>>();
    GlobalManagerCenter::CreateManagers();
    GlobalManagerCenter::InitManagerData();
    auto& manager = GlobalManagerCenter::Get<TestManager<1>>();
    Bus().Post(EventMessage(901, {}));
    EXPECT_EQ(manager.messages, 1);

    manager.OnDestroy();
    Bus().Post(EventMessage(901, {}));
    EXPECT_EQ(manager.messages, 1);
    GlobalManagerCenter::DestroyManagers();
}

TEST(ServiceLocator, KeepsOneInstancePerTypeInInsertionOrder) {
    struct Base {
        explicit Base(int v) : value(v) {}
        virtual ~Base() = default;
        int value;
    };
    struct A final : Base { A() : Base(1) {} };
    struct B final : Base { B() : Base(2) {} };
    struct C final : Base { C() : Base(3) {} };

    ServiceLocator<Base> locator;
    locator.Add(typeid(B), std::make_unique<B>());
    locator.Add(typeid(A), std::make_unique<A>());
    EXPECT_THROW(locator.Add(typeid(B), std::make_unique<C>()), ArgumentException);
    locator.Add(typeid(C), std::make_unique<C>());

    EXPECT_EQ(locator.Get(typeid(B)).value, 2);
    std::vector<int> forward, backward;
    locator.ForEach([&](Base& s) { forward.push_back(s.value); });
    locator.ReverseForEach([&](Base& s) { backward.push_back(s.value); });
    EXPECT_EQ(forward, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(backward, (std::vector<int>{3, 1, 2}));

    locator.Clear();
    EXPECT_THROW((void)locator.Get(typeid(A)), KeyNotFoundException);
    int left = 0;
    locator.ForEach([&](Base&) { ++left; });
    EXPECT_EQ(left, 0);
}
