// Gathers, before the dress-up scene loads, what showing one user's avatar needs: the user's
// card, the outfit configs of the user's gender and the outfits the user wears now; for the
// signed-in user also the style tabs and the face suits. Success is reported once, when all of
// them are in; a failed request reports Failed each time one fails.
//
//   auto preloader = std::make_shared<CharacterDataPreloader>(params);
//   preloader->LoadData([](int32_t state) { ... });   // Success 0, Failed 1
#pragma once

#include "character/outfits/CharacterPreloadData.h"
#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "framework/Core/EventMessageHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Modules::Character {

class CharacterDataPreloader final : public QuenFramework::Core::EventMessageHandler,
                                     public QuenFramework::Scenes::Splash::IDataPreloader,
                                     public CharacterPreloadData,
                                     public std::enable_shared_from_this<CharacterDataPreloader> {
public:
    using OpenSceneParams = QuenFramework::API::FromNative::Model::Init::OpenSceneParams;
    enum class State : int32_t { Success = 0, Failed = 1 };

    // Listens to the current-outfit answers (event 1500003) for as long as it lives.
    explicit CharacterDataPreloader(OpenSceneParams param);

    std::optional<QuenFramework::API::CppResponse::Model::Character::OutfitInfoList> CurOutfitinfo;
    OpenSceneParams Param;

    // Asks for the user's card; everything else follows from its arrival.
    void LoadData(std::function<void(int32_t state)> callback) override;
    // A later completion reports nothing.
    void OnTimeout() override;
    [[nodiscard]] bool IsFinished() const { return _isFinished; }
    // The user whose avatar the scene shows: Param's, or the signed-in user for 0.
    [[nodiscard]] int32_t UserID() const;

    void HandleEventMessage(const QuenFramework::Core::EventMessage& eventMsg) override;

private:
    void OnUserCard(int32_t userID, int32_t gender);
    void Report(State state);
    void CheckFinished();

    std::function<void(int32_t state)> _callback;
    bool _isFinished = false;
    bool _isMaster = false;  // the shown user is the signed-in one: tabs and suits are needed too
    bool _hasCard = false;
};

} // namespace Modules::Character
