// What the room avatar's state behaviours share: who the own member is, the room manager while
// the room runs, the wine row of a member and the templates of the room's configuration bundle.
#pragma once

#include "ball/world/config/MaskedBallConfigNodes.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"

#include <cstdint>
#include <string>

namespace TesselEngine {
class GameObject;
class Transform;
} // namespace TesselEngine

namespace Modules::MaskedBall {

class MaskedBallManager;

namespace SMBSupport {

using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

// The member is the signed-in user.
[[nodiscard]] bool IsOwnMember(const MaskedBallMemberInfo& info);
// The room's manager while the masked-ball scene runs; null outside it.
[[nodiscard]] MaskedBallManager* Room();
// The member holds a glass with wine left.
[[nodiscard]] bool HasWine(const MaskedBallMemberInfo& info);
// The wine's row of the room's tables; null when the room or the row is missing.
[[nodiscard]] const XmlWineNode::WineInfo* WineRow(int32_t wineID);
// A template of the room's configuration bundle; null when the bundle or the entry is missing.
[[nodiscard]] const TesselEngine::GameObject* ConfigTemplate(const std::string& path);
// Plays every particle system under root, inactive ones included.
void PlayParticles(TesselEngine::Transform* root);

} // namespace SMBSupport
} // namespace Modules::MaskedBall
