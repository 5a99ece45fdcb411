/*
 * Lookups without state of their own, shared by the avatar's state behaviours. The scene
 * controller and the configuration bundle are fetched anew on each call, and absence comes back as
 * null, so callers test the result and need not track the scene's lifetime.
 */
#include "ball/world/player/PlayerSMBSupport.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "framework/GlobalManagerCenter.h"

namespace Modules::MaskedBall::SMBSupport {

bool IsOwnMember(const MaskedBallMemberInfo& info) {
    using QuenFramework::Modules::Foundation::MasterManager;
    // Without a master manager nobody counts as the own member, so code reserved for that member
    // is skipped.
    const auto* master = MasterManager::TryGet();
    return master != nullptr && master->UserID() == info.MaskedID;
}

MaskedBallManager* Room() {
    auto* controller = MaskedBallSceneController();
    if (controller == nullptr) return nullptr;
    return &controller->Get<MaskedBallManager>();
}

// Both parts are needed: WineID 5 with WineCnt 0 is an emptied glass and gives false.
bool HasWine(const MaskedBallMemberInfo& info) { return info.WineID != 0 && info.WineCnt > 0; }

const XmlWineNode::WineInfo* WineRow(int32_t wineID) {
    auto* controller = MaskedBallSceneController();
    if (controller == nullptr) return nullptr;
    return controller->Get<MaskedBallConfigManager>().TryGetWineXmlConfig(wineID);
}

const TesselEngine::GameObject* ConfigTemplate(const std::string& path) {
    const auto bundle = LoadedBundle(MaskedBallConfigBundle);
    if (bundle == nullptr) return nullptr;
    // This is the template itself, handed out as const; callers instantiate a copy to show it.
    return bundle->LoadGameObject(path);
}

void PlayParticles(TesselEngine::Transform* root) {
    if (root == nullptr) return;
    for (auto* particles : root->gameObject()->GetComponentsInChildren<TesselEngine::ParticleSystem>(true)) particles->Play();
}

} // namespace Modules::MaskedBall::SMBSupport
