// The model store: get-or-create by type and number, and removal of one, of a type or of all,
// which destroys the models' objects.
#include "farm/QuenGame/CreatureContainer.h"

#include "engine/Objects/GameObject.h"
#include "farm/support/FarmSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class Crop final : public QuenFramework::Model::Creature {};
class Pest final : public QuenFramework::Model::Creature {};

// A model object for the creature, as a loaded template would give it.
TesselEngine::Ref<TesselEngine::GameObject> GiveModel(QuenFramework::Model::Creature& creature, const char* name) {
    auto* object = TesselEngine::GameObject::Create(name);
    creature.Model().SetGameObject(object);
    return object;
}

} // namespace

// In the farm scene, on the process's one engine.
using CreatureContainerTest = QuenFarmTest::FarmSceneTest;

TEST_F(CreatureContainerTest, CreatesOncePerTypeAndNumber) {
    QuenGame::CreatureContainer container;
    auto* crop = container.CreateCreature<Crop>(3);
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->ID(), 3u);
    EXPECT_EQ(container.CreateCreature<Crop>(3), crop) << "get-or-create";
    EXPECT_EQ(container.GetCreature<Crop>(3), crop);
    EXPECT_EQ(container.GetCreature<Crop>(4), nullptr);
    EXPECT_EQ(container.GetCreature<Pest>(3), nullptr) << "another type, another table";
    EXPECT_NE(static_cast<void*>(container.CreateCreature<Pest>(3)), static_cast<void*>(crop));
    EXPECT_EQ(container.AllCreatedCreature().size(), 2u);
}

TEST_F(CreatureContainerTest, RemovalDestroysTheModels) {
    ASSERT_TRUE(OpenFarm());
    QuenGame::CreatureContainer container;
    auto one = GiveModel(*container.CreateCreature<Crop>(1), "crop1");
    auto two = GiveModel(*container.CreateCreature<Crop>(2), "crop2");
    auto pest = GiveModel(*container.CreateCreature<Pest>(2), "pest2");

    container.RemoveCreature<Crop>(1);
    EXPECT_EQ(container.GetCreature<Crop>(1), nullptr);
    EXPECT_NE(one.Get(), nullptr) << "gone at the end of the frame";
    engine->Step(0);
    EXPECT_EQ(one.Get(), nullptr);
    container.RemoveCreature<Crop>(1);  // nothing stored: nothing happens

    container.RemoveCreatureImmediate<Pest>(2);
    EXPECT_EQ(pest.Get(), nullptr) << "at once";

    auto three = GiveModel(*container.CreateCreature<Crop>(3), "crop3");
    container.RemoveCreatures<Crop>();
    EXPECT_EQ(container.GetCreature<Crop>(2), nullptr);
    EXPECT_EQ(container.GetCreature<Crop>(3), nullptr);
    auto again = GiveModel(*container.CreateCreature<Pest>(5), "pest5");
    container.RemoveAllCreatures();
    EXPECT_TRUE(container.AllCreatedCreature().empty());
    engine->Step(0);
    EXPECT_EQ(two.Get(), nullptr);
    EXPECT_EQ(three.Get(), nullptr);
    EXPECT_EQ(again.Get(), nullptr);
}
