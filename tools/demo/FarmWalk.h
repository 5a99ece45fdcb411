// The demo's walk through the farm, played on the farm host once the home page has its lands:
// harvest the ripe crops, spray the pests, visit a friend's farm through the friend strip, steal
// a ripe crop there, come back home and plant an empty land from the seed list, fertilize, watch
// the new crop ripen and harvest it with its rewards and result popups, then meet the
// own pet (its badge, its patrol, its page opened from the badge, one feed) and buy in the shop,
// each step once the one before has landed. It prints what the user does and what the home page
// then shows (the top screen, the curtain, the pet and its page, the shop's products and the
// balance).
//
//     FarmWalk walk(20001);            // the friend it visits
//     while (!walk.Done()) { engine.Step(dt); walk.Frame(); }
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

namespace QuenFramework::Scenes::UI {
class SceneViewController;
}
namespace QuenGame::Farm {
class FarmViewController;
namespace Pet {
class PetDetailViewController;
}
namespace Vegetables {
class VegetablesViewController;
}
}

namespace QuenDemo {

class FarmWalk final {
public:
    // Lines go to out (stdout by default), which must outlive the walk.
    explicit FarmWalk(int32_t friendID, std::FILE* out = stdout) : _friendID(friendID), _out(out) {}

    // One frame of the walk; nothing outside the farm scene.
    void Frame();
    [[nodiscard]] bool Done() const { return _step == Step::Done; }

private:
    // In walking order: a step waits for the one before to land, acts, and moves to the next.
    enum class Step {
        WaitForLands, Harvest, Spray, Visit, Steal, Return, Plant, Planted,
        Fertilize,      // the bottom bar's fertilizer button
        Ripen,          // the planted crop grows until it is ripe, then a finger on it
        Harvested,      // its harvest is in: the crop gone, its result popups read and closed
        PetShown,       // the own pet's badge and hunger bar are up
        PetPatrol,      // the pet walks its patrol
        OpenPetPage,    // a finger on the pet's avatar badge
        PetPage,        // the pet page on top: what it shows is read, then its close button tapped
        PetPageClosed,  // the page closed, the home page back
        FeedPet,        // a finger on the pet, then on the feed button of its feed bar
        Fed,            // the feed's answer (after the ask-once question)
        OpenShop,       // the home bar's shop button
        ShopListed,     // the shop's products are listed; one the balance covers is bought
        Bought,         // the purchase-success popup
        ShopClosed,     // the shop closed, the home page back
        Done
    };

    void Walk(QuenGame::Farm::FarmViewController& home);
    void Describe();
    void Swipe(QuenGame::Farm::Vegetables::VegetablesViewController& seeds);
    void Next();
    // Moves to a step with fresh wait counters, as Next does for the next one.
    void GoTo(Step step);
    // The pet's steps on the home page; its page over the home page, false for any other
    // screen; what the page shows (FarmWalkPet.cpp).
    void WalkPet();
    bool OnPetPage(QuenFramework::Scenes::UI::SceneViewController& top);
    void ReadPetPage(const QuenGame::Farm::Pet::PetDetailViewController& page);
    // The shop's screens and the feed question over the home page; false for any other screen
    // (FarmWalkShop.cpp).
    bool OverHome(QuenFramework::Scenes::UI::SceneViewController& top);
    void ListShop(QuenFramework::Scenes::UI::SceneViewController& shop);
    // The figures a result popup shows, said once as it opens.
    void SayFigures(const QuenFramework::Scenes::UI::SceneViewController& popup);
    void Say(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Stopped(const std::exception& error);

    int32_t _friendID;
    std::FILE* _out;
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
    static constexpr double RipenMarginSeconds = 10;  // beyond the planted crop's own time left
    double _ripenBy = -1;                     // game time by which the planted crop should be ripe
    int _swipeFrame = 0;                      // the frame of the swipe under way, 0 for none
    bool _swiped = false;                     // the seed list was swiped once
    int _petTaps = 0;                         // fingers on the pet until its feed bar showed
    int32_t _petEnergy = 0;                   // the pet's energy before the feed
    bool _asked = false;                      // the feed question was answered
    bool _resultShown = false;                // a harvest or theft result popup opened since the last tap
    std::string _bought;                      // the product the user buys
};

} // namespace QuenDemo
