// The pet page: one pet's show (an SVGA animation, or the live 3D pet turned by dragging), its
// name, id, introduction, counts, level and group badges, the energy bar with the feed button for
// an SVGA pet at home, a speech tip, and buttons for the diary, the pet store, the help page and,
// for a pet travelling in a chat room, joining that room. Popped up from the pet badge on the
// farm with the pet's PetInfo.
//
//   Popup<Pet::PetDetailViewController>(*PetManager::Get().GetPet());
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <memory>
#include <optional>

namespace QuenFramework::Scenes {
class SceneController;
}

namespace QuenGame::Farm::Pet {

class PetContentView;
class PetMessageTipView;
class PetShowStandbyView;

class PetDetailViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using PetInfo = QuenFramework::API::CppResponse::Model::Pet::PetInfo;
    using PetStateInfo = QuenFramework::API::CppResponse::Model::Pet::PetStateInfo;

    static constexpr int32_t JoinTypeFollowPet = 42;  // joining a chat room to follow a pet there
    static constexpr float TipX = -200;
    static constexpr float TipY = 107;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& sceneController);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

    void RefreshAllView();
    void RefreshPetInfo();
    void RefreshEnergyView();
    void RefreshRedBadge();
    void OpenPetStore();
    void OpenPetHelpIntro();
    void OpenPetDaily();
    void OnClickFeedPet();
    void OnPetClick();

    // The shown pet; empty when the page was opened without one.
    [[nodiscard]] const std::optional<PetInfo>& ShownPet() const { return _petInfo; }
    [[nodiscard]] bool IsOpenDaily() const { return _isOpenDaily; }
    [[nodiscard]] PetContentView* ContentView() const { return _contentView; }
    [[nodiscard]] PetShowStandbyView* ShowStandbyView() const { return _showStandbyView; }
    [[nodiscard]] PetMessageTipView* MessageTipView() const { return _messageTipView; }

protected:
    // param: the PetInfo to show.
    void OnCreate(const std::any& param) override;
    void OnResume() override;
    void OnPause() override;
    void OnDestroy() override;
    void OnApplicationPauseChanged(bool pause) override;

private:
    [[nodiscard]] static const std::optional<PetStateInfo>& _state();
    void Handle(const QuenFramework::Core::EventMessage& message);
    void Feed();

    std::optional<PetInfo> _petInfo;
    bool _isOpenDaily = false;
    // Owned as subviews of this controller.
    PetContentView* _contentView = nullptr;
    PetShowStandbyView* _showStandbyView = nullptr;
    PetMessageTipView* _messageTipView = nullptr;
    // Host answers and dialogs may come back after the page has closed.
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace QuenGame::Farm::Pet
