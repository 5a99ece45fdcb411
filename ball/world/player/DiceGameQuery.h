// What the avatars' state behaviours ask of the room's dice game: whether a user plays in it and
// whether his game has started. The dice game fills the two questions while it runs and empties
// them when it stops; unanswered, nobody plays. One per engine.
//
//   auto& dice = DiceGameQuery::Current();
//   dice.IsJoined = [this](int32_t user) { return IsJoined(user); };   // the dice game, at its start
//   if (dice.Joined(0)) ...                                            // the own user plays
#pragma once

#include <cstdint>
#include <functional>

namespace Modules::MaskedBall {

class DiceGameQuery final {
public:
    // userID 0 stands for the own user.
    std::function<bool(int32_t userID)> IsJoined;  // a game member with InGame
    std::function<bool(int32_t userID)> IsInGame;  // joined, and the game has started

    [[nodiscard]] static DiceGameQuery& Current();

    [[nodiscard]] bool Joined(int32_t userID) const { return IsJoined && IsJoined(userID); }
    [[nodiscard]] bool InGame(int32_t userID) const { return IsInGame && IsInGame(userID); }
    void Clear() {
        IsJoined = nullptr;
        IsInGame = nullptr;
    }
};

} // namespace Modules::MaskedBall
