// The shown farm's pet on the home screen (a child of the home controller): the pet badge for
// every pet and, for a 3D pet, the hunger, tip and feed views that follow it. Reacts to the pet
// events and to steals; runs the feed (asked once per user and role) and diary buttons.
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "farm/QuenGame/Farm3DPet.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>

namespace QuenFramework::Scenes {
class SceneController;
}

namespace QuenGame::Farm::Pet {

class PetAvatarView;
class PetFeedView;
class PetHungerView;
class PetMessage3DTipView;

class PetViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& sceneController);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

    void RefreshPetAvatarState(const QuenFramework::API::CppResponse::Model::Pet::PetStateInfo& stateInfo);
    void Farm3DPetClose();
    void Farm3DPetInIt(QuenGame::Farm3DPet* farm3dPet, bool isOpem);
    void OnClickFeedPet();
    void OnClickOpenDaily();
    void OnPetViewClick();

    [[nodiscard]] PetAvatarView* AvatarView() const { return _petAvatarView; }
    [[nodiscard]] PetFeedView* FeedView() const { return _petFeedView; }
    [[nodiscard]] PetHungerView* HungerView() const { return _petHungerView; }
    [[nodiscard]] PetMessage3DTipView* TipView() const { return _messageTipView; }
    [[nodiscard]] QuenGame::Farm3DPet* Farm3dPet() const { return _farm3dPet; }

protected:
    void OnCreate(const std::any& param) override;

private:
    void Handle(const QuenFramework::Core::EventMessage& message);
    void Feed(int64_t petID);

    // Owned as subviews of this controller.
    PetFeedView* _petFeedView = nullptr;
    PetAvatarView* _petAvatarView = nullptr;
    PetMessage3DTipView* _messageTipView = nullptr;
    PetHungerView* _petHungerView = nullptr;
    QuenGame::Farm3DPet* _farm3dPet = nullptr;
};

} // namespace QuenGame::Farm::Pet
