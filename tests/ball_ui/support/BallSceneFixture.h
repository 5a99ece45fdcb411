// The party room booted for real: the module loads, the splash connects to the host peer, whose
// ball host keeps the room (seats, members, cards) and whose character host keeps the users'
// outfits, the user agrees to the download, the room's data preloader fetches the card, both
// genders' outfit configs and the worn outfits, and the loading scene opens "MaskedBallScene".
// The room peer plays the room server of the channel the join answer names.
#pragma once

#include "ball/ui/MaskedBallScene.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/world/room/MaskedBallDataPreloader.h"
#include "character/outfits/CharacterConfigManager.h"
#include "tests/e2e/support/E2eSupport.h"
#include "tools/room_peer/RoomPeer.h"
#include "tools/web_peer/BallServer.h"
#include "tools/web_peer/CharacterServer.h"
#include "PackedAssetsDirs.h"

#include <string>
#include <vector>

namespace QuenBallTest {

using namespace QuenE2e;
using namespace ::Modules::MaskedBall;
using Host::Json;

inline constexpr int32_t Master = 10001;  // the signed-in user of ball_host.json, male

class BallSceneTest : public ModuleBoot {
protected:
    void SetUp() override {
        catalogue = Web::CharacterCatalogue::Load(QUEN_CHARACTER_OUTFITS_DIR);
        Web::ServeCharacterCatalogue(web, catalogue);
        Web::ServeBallWineList(web);
        ModuleBoot::SetUp();
        host.Character()->SetCatalogue(catalogue.Outfits);
        room.Start();
        host.Ball()->SetRoomServer("127.0.0.1", room.Port());
        MaskedBallScene::Register();
    }
    void TearDown() override {
        ModuleBoot::TearDown();
        room.Stop();
        SceneFeatureRegistry::Unregister(SceneType::MaskedBall);
    }

    static bool InRoom() {
        return SceneControllerManager::Get<MaskedBallSceneController>() != nullptr &&
               TesselEngine::SceneManager::GetActiveScene().name() == "MaskedBallScene" &&
               !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
    }

    // Boots into the room.
    bool OpenRoom() {
        LoadModule();
        if (!StepUntil([] { return InRoom() || QuestionShown(); })) return false;
        if (QuestionShown()) ClickDownload();
        return StepUntil(InRoom);
    }

    // The module's requests of that name, their payloads in order.
    [[nodiscard]] std::vector<Json> Requests(const std::string& func) const {
        std::vector<Json> payloads;
        for (const auto& frame : host.Frames()) {
            if (frame.IsBridgeData(Host::BridgeType::CppRequest) && frame.Name() == func) payloads.push_back(frame.Payload);
        }
        return payloads;
    }
    bool WaitForRequests(const std::string& func, size_t count) {
        return StepUntil([&] { return Requests(func).size() >= count; });
    }

    Web::CharacterCatalogue catalogue;
    QuenTools::Room::RoomPeer room;
};

} // namespace QuenBallTest
