// The pet badge over the farm (every pet): the pet's avatar or, while it is away, the image of
// where it is; for an SVGA pet at home its energy bar; the unread-diary badge on the own farm.
// A press opens the pet page.
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

#include <string>

namespace QuenGame::Farm::Pet {

class PetAvatarView final : public QuenFramework::Scenes::UI::SceneView {
public:
    using PetInfo = QuenFramework::API::CppResponse::Model::Pet::PetInfo;
    using PetStateInfo = QuenFramework::API::CppResponse::Model::Pet::PetStateInfo;

    static constexpr const char* Template = "Overlay/PetAvatarView";
    static constexpr TesselEngine::Color HungryFill{1, 0.3529412f, 0, 1};
    static constexpr TesselEngine::Color FedFill{0, 0.7882353f, 0.043137256f, 1};

    explicit PetAvatarView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::Button* PetButton() const { return _petButton.Get(); }
    [[nodiscard]] TesselEngine::Slider* EnergyProgressSlider() const { return _energySlider.Get(); }
    [[nodiscard]] TesselEngine::Text* EnergyText() const { return _energyText.Get(); }
    [[nodiscard]] TesselEngine::Image* EnergyProgressImage() const { return _energyFill.Get(); }
    [[nodiscard]] TesselEngine::Image* RedbadgeImage() const { return _redBadge.Get(); }
    // What the avatar image was last asked to show: a web address or a pet texture path.
    [[nodiscard]] const std::string& AvatarSource() const { return _avatarSource; }

    void Refresh(const PetInfo& info);
    void RefreshEngryProgress(const PetStateInfo& state, const PetInfo& info);
    void RefreshAvatarView(const PetStateInfo& state, const PetInfo& info);
    void RefreshRedBadge();

private:
    TesselEngine::Ref<TesselEngine::Button> _petButton;
    TesselEngine::Ref<TesselEngine::Image> _avatarImage;
    TesselEngine::Ref<TesselEngine::Slider> _energySlider;
    TesselEngine::Ref<TesselEngine::Image> _energyFill;
    TesselEngine::Ref<TesselEngine::Text> _energyText;
    TesselEngine::Ref<TesselEngine::Image> _redBadge;
    std::string _avatarSource;
};

} // namespace QuenGame::Farm::Pet
