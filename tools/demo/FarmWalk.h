// The demo's walk through the farm, played on the farm host once the home page has its lands:
// harvest the ripe crops, spray the pests, visit a friend's farm through the friend strip, steal
// a ripe crop there and come back home, each step once the one before has landed. It prints what
// the user does and what the home page then shows (the top screen, the curtain).
#pragma once

#include <cstdint>

namespace QuenGame::Farm {
class FarmViewController;
}
#include <string>

namespace QuenDemo {

class FarmWalk final {
public:
    explicit FarmWalk(int32_t friendID) : _friendID(friendID) {}

    // One frame of the walk; nothing outside the farm scene.
    void Frame();
    [[nodiscard]] bool Done() const { return _step == Step::Done; }

private:
    enum class Step { WaitForLands, Harvest, Spray, Visit, Steal, Return, Done };

    void Walk(QuenGame::Farm::FarmViewController& home);
    void Describe();

    int32_t _friendID;
    Step _step = Step::WaitForLands;
    int32_t _harvestLand = 0;  // the ripe land the user tapped
    int32_t _pestLand = 0;     // a land with pests
    int32_t _stealLand = 0;    // the friend's ripe land the user tapped
    std::string _home;         // what the home page showed last
    std::string _topBar;       // what the top bar showed last
    static constexpr int ReadingFrames = 30;  // frames a popup stays before the user closes it
    int _popupFrames = 0;                     // frames the current popup has been read
};

} // namespace QuenDemo
