// Gathers, before the masked-ball scene loads, what the room needs at once: the signed-in user's
// card, the outfit configs of both genders (every avatar in the room may be of either) and the
// outfits the user wears now, which the join request carries. Success is reported once, when all
// of them are in; a failed config list reports Failed each time one fails.
//
//   auto preloader = std::make_shared<MaskedBallDataPreloader>(params);
//   preloader->LoadData([](int32_t state) { ... });   // Success 0, Failed 1
#pragma once

#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/API/Http/Model/OutfitWebModels.h"
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "framework/Core/EventMessageHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Modules::MaskedBall {

class MaskedBallDataPreloader final : public QuenFramework::Core::EventMessageHandler,
                                      public QuenFramework::Scenes::Splash::IDataPreloader,
                                      public std::enable_shared_from_this<MaskedBallDataPreloader> {
public:
    using OpenSceneParams = QuenFramework::API::FromNative::Model::Init::OpenSceneParams;
    using OutfitInfoList = QuenFramework::API::CppResponse::Model::Character::OutfitInfoList;
    using OutfitConfig = QuenFramework::API::Http::Model::OutfitConfig;
    enum class State : int32_t { Success = 0, Failed = 1 };

    // Listens to the current-outfit answers (event 1500003) for as long as it lives.
    explicit MaskedBallDataPreloader(OpenSceneParams param);

    std::optional<OutfitInfoList> CurOutfitinfo;
    std::vector<OutfitConfig> ConfigList;  // both genders', in the order their replies came
    OpenSceneParams Param;

    // Asks for the user's card; everything else follows from its arrival.
    void LoadData(std::function<void(int32_t state)> callback) override;
    // A later completion reports nothing.
    void OnTimeout() override;
    [[nodiscard]] bool IsFinished() const { return _isFinished; }

    void HandleEventMessage(const QuenFramework::Core::EventMessage& eventMsg) override;

private:
    void OnUserCard();
    void RequestConfigList(int32_t gender);
    void CheckFinished();
    void Report(State state);

    std::function<void(int32_t state)> _callback;
    bool _isFinished = false;
    bool _isGender1Finished = false;
    bool _isGender2Finished = false;
};

} // namespace Modules::MaskedBall
