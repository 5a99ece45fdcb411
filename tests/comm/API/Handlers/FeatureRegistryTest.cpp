// The one registry through which host handlers reach feature managers: one implementation per
// interface, a second one refused, main thread only, and nothing kept past its engine.
#include "comm/API/Handlers/FeatureRegistry.h"

#include "engine/Threading/Thread.h"
#include "framework/Core/Exceptions.h"
#include "tests/framework/support/LoadedModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using QuenFramework::InvalidOperationException;
using QuenFramework::API::Handlers::FeatureRegistry;

struct IGreeter {
    virtual ~IGreeter() = default;
    [[nodiscard]] virtual std::string Greet() const = 0;
};
struct Greeter final : IGreeter {
    explicit Greeter(std::string name) : name(std::move(name)) {}
    [[nodiscard]] std::string Greet() const override { return "hello from " + name; }
    std::string name;
};
struct IOther {
    virtual ~IOther() = default;
};
struct Other final : IOther {};

using Greeters = FeatureRegistry<IGreeter>;

class FeatureRegistryTest : public QuenTest::LoadedModuleTest {};

TEST_F(FeatureRegistryTest, HoldsOneImplementationPerInterfaceUntilItTakesItselfOff) {
    Greeter farm("farm");
    Greeter late("late");
    Other other;
    EXPECT_EQ(Greeters::Get(), nullptr);
    Greeters::Register(&farm);
    FeatureRegistry<IOther>::Register(&other);
    ASSERT_EQ(Greeters::Get(), &farm);
    EXPECT_EQ(Greeters::Get()->Greet(), "hello from farm");
    EXPECT_EQ(FeatureRegistry<IOther>::Get(), &other) << "each interface has its own place";

    Greeters::Register(&farm);  // the holder again: nothing changes
    EXPECT_EQ(Greeters::Get(), &farm);
    EXPECT_THROW(Greeters::Register(&late), InvalidOperationException) << "a second live implementation is refused";
    EXPECT_EQ(Greeters::Get(), &farm);

    Greeters::Unregister(&late);  // a stop of one that never held the place takes nothing off
    EXPECT_EQ(Greeters::Get(), &farm);
    Greeters::Unregister(&farm);
    EXPECT_EQ(Greeters::Get(), nullptr);
    Greeters::Register(&late);
    EXPECT_EQ(Greeters::Get(), &late) << "the place is free again once its holder left";
    EXPECT_THROW(Greeters::Register(nullptr), QuenFramework::ArgumentNullException);
}

TEST_F(FeatureRegistryTest, IsUsedOnTheMainThreadOnly) {
    Greeter farm("farm");
    Greeters::Register(&farm);
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    Greeter other("other");
    const Case cases[] = {
        {"Get", [] { (void)Greeters::Get(); }},
        {"Register", [&] { Greeters::Register(&other); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool refused = false;
        TesselEngine::NamedThread worker("FeatureRegistryTestWorker", [&] {
            try {
                c.call();
            } catch (const InvalidOperationException& error) {
                refused = std::string(error.what()) == "MUST be called from MainThread";
            }
        });
        worker.Join();
        EXPECT_TRUE(refused);
    }
    EXPECT_EQ(Greeters::Get(), &farm);
}

// A registration lives with its engine: a later engine of the same process starts empty, and a
// manager that outlives its engine takes itself off without harm.
TEST_F(FeatureRegistryTest, NothingOutlivesTheEngine) {
    auto farm = std::make_unique<Greeter>("farm");
    Greeters::Register(farm.get());
    TearDown();
    EXPECT_EQ(Greeters::Get(), nullptr) << "no engine, no registration";
    Greeters::Register(farm.get());
    EXPECT_EQ(Greeters::Get(), nullptr) << "nothing is kept without an engine";
    Greeters::Unregister(farm.get());
    SetUp();
    EXPECT_EQ(Greeters::Get(), nullptr) << "the next engine starts empty";
    Greeter next("next");
    Greeters::Register(&next);
    EXPECT_EQ(Greeters::Get(), &next);
}

} // namespace
