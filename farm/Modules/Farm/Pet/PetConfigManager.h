// The pet configuration of the farm: the SVGA pets' file of bundle PetSvga (33) and the 3D
// pets' file of bundle Pet (19), read into one table by pet type when the farm scene has loaded
// (a type in both files is a 3D pet). Level lookups take the entry of the level's decimal text,
// else the entry of the section's last level.
//
//   <conifgs>
//     <pet type="1" name="Dog">
//       <tips><tip key="hungry" text="..."/></tips>
//       <prefabs><p level="1" src="farm_pet_dog_01"/></prefabs>
//       <patrol originPos="0,0,0" rotation="0,180,0" isLookAt="1"><p position="2,0,1" rotation="0,0,0"/></patrol>
//     </pet>
//   </conifgs>
#pragma once

#include "comm/API/CppResponse/Model/Pet/State.h"
#include "farm/Modules/Farm/Pet/PetConfigInfo.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Modules::Farm::Pet {

using State = QuenFramework::Modules::Farm::Pet::State;

class PetConfigManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    static constexpr int32_t PetBundle = 19;
    static constexpr int32_t PetSvgaBundle = 33;

    [[nodiscard]] static PetConfigManager& Get();

    // The bundles; null while they are not loaded.
    [[nodiscard]] static std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> AssetBundle();
    [[nodiscard]] static std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> SvgaAssetBundle();

    void OnCreate() override;
    void OnStart() override;

    // Reads one file's text into the table. A text that does not load is logged and read as an
    // empty document. XmlSyntaxException without the root element or a required attribute,
    // FormatException for a "type" that is not an integer; types read before stay.
    static void ParseXmlConfig(std::string_view text, bool is3DPet, std::map<int32_t, PetConfigInfo>& configs);
    // The same into this manager's table.
    void ParseXmlConfigAsset(std::string_view text, bool is3DPet) { ParseXmlConfig(text, is3DPet, _configs); }

    // The lookups below throw InvalidOperationException "<operation> Please check pet config
    // type=<type>" for a type the table lacks, and KeyNotFoundException for a level that neither
    // the section nor its last level has.
    [[nodiscard]] bool IsSvgaPet(int32_t type) const;
    // "" for a type the table lacks or an energy that is neither Default nor Hungry.
    [[nodiscard]] std::string GetSvgaRes(int32_t type, int32_t level, State::Energy energy) const;
    [[nodiscard]] const PetConfigPatrol& GetPatrolConfig(int32_t type) const;
    // Only for 3D pets ("GetPrefabRes Please check pet config type=<type>" for an SVGA pet).
    [[nodiscard]] std::string GetPrefabRes(int32_t type, int32_t level) const;
    [[nodiscard]] std::string GetFoodRes(int32_t type, int32_t level) const;
    [[nodiscard]] std::string GetTravelingRes(int32_t type, int32_t level) const;
    // "" when the section has no tip for the action.
    [[nodiscard]] std::string GetTips(int32_t type, State::Action action) const;
    [[nodiscard]] PetConfigShowPosition::PositionInfo GetShowPostion(int32_t type, int32_t level) const;
    // Whether the table has the type (callers that must not throw ask first).
    [[nodiscard]] bool HasType(int32_t type) const { return _configs.contains(type); }

    [[nodiscard]] const std::map<int32_t, PetConfigInfo>& Configs() const { return _configs; }

private:
    template <class T>
    [[nodiscard]] std::string GetConfigRes(int32_t type, int32_t level) const;
    [[nodiscard]] const PetConfigInfo& Info(int32_t type, const char* operation) const;
    void ReadFile(const std::shared_ptr<QuenFramework::Asset::AssetBundleProxy>& bundle, const std::string& path, bool is3DPet);

    std::map<int32_t, PetConfigInfo> _configs;
};

} // namespace Modules::Farm::Pet
