// The vegetables the farm can show: the vegetable file of the crop bundle (18), read when the
// scene's managers start; the farm world makes crop models from it, the farm timer asks it before
// idle animations and crop icon paths are built from it.
//
//   if (const auto* res = FarmVegetableConfig::Get().GetVegetableRes(land.VegID)) ... res->resName ...
#pragma once

#include "farm/Modules/Farm/FarmVegetableFile.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <memory>

namespace Modules::Farm {

class FarmVegetableConfig final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    static constexpr int32_t FarmVegetableBundle = 18;

    [[nodiscard]] static FarmVegetableConfig& Get();

    void OnStart() override;
    void OnDestroy() override;

    // Null when the file has no such vegetable.
    [[nodiscard]] const FarmVegetableRes* GetVegetableRes(int32_t vegID) const;
    [[nodiscard]] bool DisableRandomAnimaiton(int32_t vegID) const;
    // The crop bundle; null while it is not loaded.
    [[nodiscard]] std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> AssetBundle() const;

private:
    std::shared_ptr<const FarmVegetableFile> _file = std::make_shared<FarmVegetableFile>();
};

} // namespace Modules::Farm
