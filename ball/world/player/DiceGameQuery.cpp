/*
 * Looks up the one query object among the current engine's services.
 */
#include "ball/world/player/DiceGameQuery.h"

#include "engine/Engine.h"

namespace Modules::MaskedBall {

DiceGameQuery& DiceGameQuery::Current() { return TesselEngine::Engine::Current().Service<DiceGameQuery>(); }

} // namespace Modules::MaskedBall
