// The farm timer's three countdowns: the friends' ripening crops, the fertilizer's speed time and
// the shown farm's growing crops. Screens hang listeners on them to redraw their counters;
// listeners of one event run in the order they were added.
#pragma once

#include "farm/Modules/Farm/FarmFriendManager.h"
#include "farm/Modules/Farm/FarmLandTable.h"
#include "farm/Modules/Farm/Timer/ITimerEvent.h"

#include <functional>
#include <vector>

namespace Modules::Farm::Timer {

// Counts down, on whole seconds, the friends whose crops ripen; a friend whose count reaches 0
// can be stolen from and leaves the count.
class FriendTimerEvent final : public ITimerEvent {
public:
    void OnStart() override;
    [[nodiscard]] bool EnableExc() override { return !_list.empty(); }
    void OnTimerExc(bool exc) override;

    std::vector<FarmTimerEventExcDelegate> TimerEventExc;

private:
    std::vector<FarmFriendItemPtr> _list;  // shared with the friend manager
    std::vector<FarmFriendItemPtr> _removeList;
};

// Counts down, on whole seconds, the fertilizer's speed time; when it runs out the speed factor
// returns to 1 and the plots lose their fertile look.
class FertilTimerEvent final : public ITimerEvent {
public:
    void OnStart() override {}
    [[nodiscard]] bool EnableExc() override;
    void OnTimerExc(bool exc) override;
    void AddFertilListener(FarmTimerEventExcDelegate callback) { TimerEventExc.push_back(std::move(callback)); }

    std::vector<FarmTimerEventExcDelegate> TimerEventExc;
};

// Counts down every growing crop of the shown farm on every tick (the speed factor's ticks), ripens
// it at 0 and, on whole seconds, now and then plays its idle animation.
class VegetableGrowTimerEvent final : public ITimerEvent {
public:
    using FarmTimerEventExcDelegate = std::function<void(FarmLandItem& item)>;

    void OnStart() override {}
    [[nodiscard]] bool EnableExc() override;
    void OnTimerExc(bool exc) override;
    void AddGrowListener(FarmTimerEventExcDelegate callback) { TimerGrowingEventExc.push_back(std::move(callback)); }
    void AddMetureListener(FarmTimerEventExcDelegate callback) { TimerMetureEventExc.push_back(std::move(callback)); }

    std::vector<FarmTimerEventExcDelegate> TimerGrowingEventExc;
    std::vector<FarmTimerEventExcDelegate> TimerMetureEventExc;

private:
    static void PlayGrowRandomAnimaitonIfNeed(FarmLandItem& land);
};

} // namespace Modules::Farm::Timer
