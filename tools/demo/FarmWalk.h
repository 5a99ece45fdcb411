// The demo's walk through the farm, played on the farm host once the home page has its lands:
// harvest the ripe crops, spray the pests, visit a friend's farm through the friend strip, steal
// a ripe crop there, come back home and plant an empty land from the seed list, each step once the
// one before has landed. It prints what the user does and what the home page then shows (the top
// screen, the curtain).
#pragma once

#include <cstdint>

namespace QuenGame::Farm {
class FarmViewController;
namespace Vegetables {
class VegetablesViewController;
}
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
    enum class Step { WaitForLands, Harvest, Spray, Visit, Steal, Return, Plant, Planted, Done };

    void Walk(QuenGame::Farm::FarmViewController& home);
    void Describe();
    void Swipe(QuenGame::Farm::Vegetables::VegetablesViewController& seeds);

    int32_t _friendID;
    Step _step = Step::WaitForLands;
    int32_t _harvestLand = 0;  // the ripe land the user tapped
    int32_t _pestLand = 0;     // a land with pests
    int32_t _stealLand = 0;    // the friend's ripe land the user tapped
    int32_t _plantLand = 0;    // the own empty land the user plants
    std::string _home;         // what the home page showed last
    std::string _topBar;       // what the top bar showed last
    static constexpr int ReadingFrames = 30;  // frames a popup stays before the user closes it
    int _popupFrames = 0;                     // frames the current popup has been read
    int _waitFrames = 0;                      // frames the walk has waited for its step to land
    int _swipeFrame = 0;                      // the frame of the swipe under way, 0 for none
    bool _swiped = false;                     // the seed list was swiped once
};

} // namespace QuenDemo
