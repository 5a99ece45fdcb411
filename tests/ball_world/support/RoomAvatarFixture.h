// Room avatars on the real outfit cache: the module loaded with the comm layer's services, the
// web peer playing the character web service (outfit configs and bundles) and the bundle server
// (the room's avatar, common-avatar and configuration bundles, packed from assets/), and a
// "MaskedBallScene" whose controller registers the room's outfit cache, avatar configs and room
// tables as the room's own controller does, with a "CameraControl" orbit camera and a floor.
#pragma once

#include "ball/world/actions/ActionManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerComponents.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/room/MaskedBallManager.h"
#include "character/avatar/CharacterXmlConfigManager.h"
#include "comm/Scenes/Splash/SplashSceneController.h"
#include "framework/AppContext.h"
#include "framework/Asset/AssetBundleRepository.h"
#include "framework/Storage/FileStorage.h"
#include "tests/character/support/OutfitFixture.h"
#include "tools/web_peer/AssetBundleServer.h"
#include "PackedAssetsDirs.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuenTest {

using Modules::MaskedBall::PlayerController;
using Modules::MaskedBall::PlayerDressUp;
using MemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;
using Outfit = QuenFramework::API::CppResponse::Model::Character::OutfitInfo;

inline constexpr int32_t MaskedBallAvatarBundle = 26;
inline constexpr int32_t CommonAvatarBundle = 24;
inline constexpr int32_t MaskedBallConfigBundle = 27;

// The room's scene as far as its avatars need it.
class RoomSceneController final : public QuenFramework::Scenes::SceneController {
public:
    static inline int loads = 0;
    // Set by tests whose avatars reach the room's seats and members.
    static inline bool withRoomManagers = false;
    std::string SceneName() const override { return "MaskedBallScene"; }

protected:
    void OnPreSceneLoad(const std::any&) override {
        auto* repository = QuenFramework::App::Current().AssetBundleRepository();
        for (int32_t bundle : {CommonAvatarBundle, MaskedBallAvatarBundle, MaskedBallConfigBundle}) repository->Load(bundle);
        Modules::MaskedBall::RegisterPlayerComponents(TesselEngine::ComponentRegistry::Current());
        RegisterManager<Modules::Character::CharacterConfigManager>();
        RegisterManager<Modules::Character::CharacterXmlConfigManager>();
        RegisterManager<Modules::MaskedBall::MaskedBallConfigManager>();
        if (withRoomManagers) {
            RegisterManager<Modules::MaskedBall::ActionManager>();
            RegisterManager<Modules::MaskedBall::MaskedBallManager>();
        }
    }
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) override { ++loads; }
};

class RoomAvatarFixture : public OutfitFixture {
public:
    static constexpr int32_t Own = 7;  // the signed-in user of the module's master data
    static constexpr int32_t Male = 1;
    static constexpr int32_t Female = 2;

    void SetUp() override {
        OutfitFixture::SetUp();
        // The splash registers the loading scene when the module starts; a module left loaded by
        // an earlier fixture in this process did not start in this engine.
        if (!TesselEngine::SceneManager::IsRegistered("LoadingScene")) QuenFramework::Scenes::Splash::SplashSceneController::RegisterScenes();
        TesselEngine::SceneManager::Register("MaskedBallScene", 23, [](TesselEngine::Scene) {
            TesselEngine::TemplateReader::Instantiate(R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})");
            TesselEngine::TemplateReader::Instantiate(
                R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})");
            TesselEngine::TemplateReader::Instantiate(R"({"name": "CameraControl", "components": [{"type": "OrbitCamera"}]})");
            TesselEngine::TemplateReader::Instantiate(
                R"({"name": "Floor", "components": [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [40, 1, 40]}]})");
        });
    }

    // Serves the catalogue and the room's bundles (routes a test added first win), gets the
    // room's bundles into the repository and enters the room's scene.
    void EnterRoom() {
        ServeCatalogue();
        QuenTools::Web::ServeAssetBundles(peer, QUEN_REMOTE_ASSET_BUNDLES_DIR);
        PrepareBundles();
        const int loadsBefore = RoomSceneController::loads;
        QuenFramework::App::Current().Load<RoomSceneController>();
        ASSERT_TRUE(StepUntil([&] {
            return RoomSceneController::loads > loadsBefore && TesselEngine::SceneManager::GetActiveScene().name() == "MaskedBallScene" &&
                   !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
        }));
        auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<RoomSceneController>();
        ASSERT_NE(controller, nullptr);
        std::filesystem::remove_all(controller->Get<CharacterConfigManager>().CacheDir());
    }

    [[nodiscard]] static CharacterConfigManager& RoomOutfits() {
        return CharacterConfigManager::FromController(*QuenFramework::Scenes::SceneControllerManager::Get<RoomSceneController>());
    }

    // A member record as the join answer gives it.
    [[nodiscard]] static std::shared_ptr<MemberInfo> Member(int32_t maskedID, int32_t gender, int32_t seat,
                                                            std::optional<std::vector<Outfit>> outfits = std::nullopt) {
        auto info = std::make_shared<MemberInfo>();
        info->MaskedID = maskedID;
        info->Gender = gender;
        info->SeatID = seat;
        info->MakedBallName = "mask" + std::to_string(maskedID);
        info->Position = {1.0f * seat, 0, 2};
        info->Rotation = {0, 90, 0};
        info->OutfitInfos = std::move(outfits);
        return info;
    }

    [[nodiscard]] static Outfit Wear(int32_t part, int32_t id) { return {1, part, id}; }

    // The first outfit of the catalogue for that gender and wear part.
    [[nodiscard]] int32_t CatalogueWear(int32_t gender, int32_t part) const {
        return catalogue.FirstOutfit(gender, 1, part).value("outfit_id", 0);
    }

    // Steps until the room's outfit cache has answered each of these outfits. The cache answers
    // the callers of one outfit in the order they asked, so the avatars made before asked first
    // and have been answered too.
    bool OutfitsAnswered(const std::vector<int32_t>& outfits) {
        auto answers = std::make_shared<Answers>();
        for (int32_t id : outfits) RoomOutfits().GetOutfitResource(id, answers->Callback());
        return StepUntil([&] { return answers->Count() == outfits.size(); });
    }

    // The outfit's bundle download answers 404 (added before EnterRoom, the route wins).
    void FailBundle(int32_t outfitID) {
        QuenTools::Web::Route route;
        route.Path = BundleUrlPath(outfitID);
        route.Status = 404;
        peer.AddRoute(route);
    }

private:
    void PrepareBundles() {
        auto& app = QuenFramework::App::Current();
        auto* repository = app.AssetBundleRepository();
        ASSERT_NE(repository, nullptr);
        using State = QuenFramework::Asset::AssetBundleRepository::State;
        State state = State::None;
        const auto token = repository->InitStateChangedEvent().Subscribe([&](State s, float, const std::string&) { state = s; });
        repository->Unload();
        using QuenFramework::Asset::AssetBundleSource;
        repository->Init(*app.GetContext(), QuenFramework::Storage::FileStorage::GetDirectory()->AssetBundles(),
                         {{CommonAvatarBundle, AssetBundleSource::Remote},
                          {MaskedBallAvatarBundle, AssetBundleSource::Remote},
                          {MaskedBallConfigBundle, AssetBundleSource::Remote}});
        const auto ended = [&] { return state == State::Success || state == State::Failure || state == State::UserCheck; };
        EXPECT_TRUE(StepUntil(ended));
        if (state == State::UserCheck) {
            state = State::None;
            repository->StartRemoteAssetBundleDownloadTask(*app.GetContext());
            EXPECT_TRUE(StepUntil(ended));
        }
        repository->InitStateChangedEvent().Unsubscribe(token);
        ASSERT_EQ(state, State::Success);
    }
};

} // namespace QuenTest
