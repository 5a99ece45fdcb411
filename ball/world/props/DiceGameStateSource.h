// How the room's props see the dice game's state without depending on the game itself: the dice
// game's manager implements this and registers itself in FeatureRegistry<IDiceGameStateSource>
// while it runs. With none registered, the dice game counts as in its Default state.
//
//   class DiceGameManager final : public SceneBusinessManager, public IDiceGameStateSource { ... };
//   FeatureRegistry<IDiceGameStateSource>::Register(this);     // OnStart
//   FeatureRegistry<IDiceGameStateSource>::Unregister(this);   // OnStop
#pragma once

#include <cstdint>

namespace Modules::MaskedBall {

class IDiceGameStateSource {
public:
    // The values of the dice game's state: Default 0, Join 1, Start 2, Finish 3.
    static constexpr int32_t Default = 0;
    static constexpr int32_t Join = 1;
    static constexpr int32_t Start = 2;
    static constexpr int32_t Finish = 3;

    virtual ~IDiceGameStateSource() = default;
    [[nodiscard]] virtual int32_t DiceGameStateValue() const = 0;
};

// The registered dice game's state value, Default when none runs.
[[nodiscard]] int32_t CurrentDiceGameState();

} // namespace Modules::MaskedBall
