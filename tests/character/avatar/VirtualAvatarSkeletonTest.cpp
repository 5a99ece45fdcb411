// The dress-up skeletons as shipped: every animator state that the avatar's animator control can
// name for an outfit of the shipped catalogue, from the shipped animator and shoe rows, is a
// state of that gender's controller, so no request plays a state that does not exist.
#include "character/avatar/CharacterXmlConfigManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/Model/AnimatorCallBack.h"
#include "framework/Utils/ConvertUtils.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using Modules::Character::CharacterAnimConfig;
using Modules::Character::CharacterShoeTypeConfig;
using Modules::Character::CharacterXmlConfigManager;

std::string Shipped(const std::string& relative) {
    std::ifstream file(std::string(QUEN_ASSETS_DIR) + "/Bundles/Character/" + relative, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int Count(const std::string& written) { return QuenFramework::Utils::ConvertUtils::ToInt32(written, 0); }

// The names the control builds for one gender: the face-tab poses, the idle and appear families
// with their variations (the fallback "keep" with two), and the shoes' looks.
std::set<std::string> NamedStates(const CharacterXmlConfigManager& configs, const nlohmann::json& outfits, int gender, const std::string& folder) {
    std::set<std::string> names = {folder + "_MOD", "keep", "keep_1", "keep_2"};
    for (const auto& outfit : outfits) {
        if (outfit.value("character_id", 0) != gender || outfit.value("outfit_type", -1) != 1) continue;
        const int32_t id = outfit.value("outfit_id", 0);
        const int part = outfit.value("outfit_part", -1);
        CharacterShoeTypeConfig shoes;
        if (part == 4 && configs.TryGetAnimStateConfig(id, shoes) && !shoes.LookShoes.empty()) names.insert(shoes.LookShoes);
        CharacterAnimConfig row;
        if (part > 2 || !configs.TryGetAnimConfig(id, row)) continue;
        names.insert(folder + "_" + row.Mod);
        names.insert(row.AnimKeep);
        for (int i = 1; i <= Count(row.AnimKeepCount); ++i) names.insert(row.AnimKeep + "_" + std::to_string(i));
        for (int i = 1; i <= Count(row.AnimAppearCount); ++i) names.insert(row.AnimAppear + "_" + std::to_string(i));
    }
    return names;
}

TEST(VirtualAvatarSkeleton, EveryStateTheAnimatorControlNamesIsInTheController) {
    TesselEngine::Engine engine;
    auto& registry = TesselEngine::ComponentRegistry::Current();
    if (!registry.IsRegistered("AnimatorCallBack")) registry.Register<QuenFramework::Model::AnimatorCallBack>("AnimatorCallBack");
    CharacterXmlConfigManager configs;
    configs.ReadConfigs(Shipped("Avatar/Common/configs.xml"), Shipped("Avatar/Common/repel_configs.xml"));
    const auto outfits = nlohmann::json::parse(Shipped("Outfits/catalogue.json")).at("outfits");

    struct Gender {
        int id;
        const char* folder;
        const char* dir;
    };
    for (const Gender& g : {Gender{1, "male", "Male"}, Gender{2, "female", "Female"}}) {
        SCOPED_TRACE(g.dir);
        const auto skeleton = TesselEngine::TemplateReader::Parse(Shipped(std::string("Avatar/Character/") + g.dir + "/Prefab/Skeleton.prefab"));
        ASSERT_NE(skeleton, nullptr);
        const auto* animator = skeleton->GetComponent<TesselEngine::Animator>();
        ASSERT_NE(animator, nullptr);
        const auto names = NamedStates(configs, outfits, g.id, g.folder);
        EXPECT_GT(names.size(), 10u) << "the catalogue's rows name the appear, idle and shoes families";
        for (const auto& name : names) EXPECT_TRUE(animator->HasState(0, TesselEngine::Animator::StringToHash(name))) << name;
    }
}

} // namespace
