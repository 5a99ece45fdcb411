/*
 * Looks the source up again on each call and keeps no pointer, so a game that starts or stops in
 * between is noticed.
 */
#include "ball/world/props/DiceGameStateSource.h"

#include "comm/API/Handlers/FeatureRegistry.h"

namespace Modules::MaskedBall {

int32_t CurrentDiceGameState() {
    const auto* source = QuenFramework::API::Handlers::FeatureRegistry<IDiceGameStateSource>::Get();
    return source != nullptr ? source->DiceGameStateValue() : IDiceGameStateSource::Default;
}

} // namespace Modules::MaskedBall
