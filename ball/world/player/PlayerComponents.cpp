/*
 * Fills two registries: the one passed in gets the component types, and the current state machine
 * behaviour registry gets the types that animator controllers ask for by name. The second is
 * fetched at the time of the call, so it must already be the one the controllers will use. The
 * call has to come before anything looks these names up.
 */
#include "ball/world/player/PlayerComponents.h"

#include "ball/world/player/CurveTrailMove.h"
#include "ball/world/player/MaskedBallAnimatorCtrl.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerCircleRender.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerSMBCallBackDrink.h"
#include "ball/world/player/PlayerSMBCallBackFollow.h"
#include "ball/world/player/PlayerSMBDrink.h"
#include "ball/world/player/PlayerSMBGuess.h"
#include "ball/world/player/PlayerSMBSendFlower.h"
#include "ball/world/player/PlayerSMBSit.h"
#include "ball/world/player/PlayerSMBStand.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "engine/Animation/StateMachineBehaviourRegistry.h"
#include "uikit/UIKitComponents.h"

namespace Modules::MaskedBall {

namespace {

template <class T>
void RegisterBehaviour(TesselEngine::StateMachineBehaviourRegistry& behaviours, const char* name) {
    // Skips a name that is already taken, so a repeated call does not register a state behaviour
    // twice and the first registration stays in force.
    if (!behaviours.IsRegistered(name)) behaviours.Register<T>(name);
}

} // namespace

void RegisterPlayerComponents(TesselEngine::ComponentRegistry& registry) {
    PlayerBehavior::Register(registry);
    PlayerTransformCtrl::Register(registry);
    PlayerFollow::Register(registry);
    PlayerCircleRender::Register(registry);
    CurveTrailMove::Register(registry);
    MaskedBallAnimatorCtrl::Register(registry);
    // The head plate's chat bubble is rich text with emoji pictures.
    QuenFramework::UI::RegisterUIKitComponents(registry);
    // The skeletons' controllers name the state behaviours by type.
    auto& behaviours = TesselEngine::StateMachineBehaviourRegistry::Current();
    // The string is the lookup key and is not derived from the type, so renaming a class must
    // leave its string as the controllers have it.
    RegisterBehaviour<PlayerSMBSit>(behaviours, "PlayerSMBSit");
    RegisterBehaviour<PlayerSMBStand>(behaviours, "PlayerSMBStand");
    RegisterBehaviour<PlayerSMBCallBackFollow>(behaviours, "PlayerSMBCallBackFollow");
    RegisterBehaviour<PlayerSMBCallBackDrink>(behaviours, "PlayerSMBCallBackDrink");
    RegisterBehaviour<PlayerSMBDrink>(behaviours, "PlayerSMBDrink");
    RegisterBehaviour<PlayerSMBGuess>(behaviours, "PlayerSMBGuess");
    RegisterBehaviour<PlayerSMBSendFlower>(behaviours, "PlayerSMBSendFlower");
}

} // namespace Modules::MaskedBall
