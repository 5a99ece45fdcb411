// The farm's one countdown routine. It ticks k times a second while fertilizer speed time is left
// and a crop grows (k the speed factor), else once a second; each tick runs the countdowns that
// have something to count, and the routine ends by itself in a tick where none has. The land,
// plant, fertilizer and friend-list answers start it again. Main thread only.
//
//   FarmTimerManager::Get().GetEvent<FertilTimerEvent>().AddFertilListener([&] { RefreshFertilView(); });
#pragma once

#include "engine/Routines/Routine.h"
#include "farm/Modules/Farm/Timer/FarmTimerEvents.h"
#include "framework/Core/Exceptions.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace Modules::Farm::Timer {

class FarmTimerManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    [[nodiscard]] static FarmTimerManager& Get();

    void OnCreate() override;

    // Makes a T and keeps it under its type, in the place of an earlier one.
    template <class T>
    T& AddEvent() {
        auto made = std::make_unique<T>();
        T& event = *made;
        for (auto& [type, kept] : _timerList) {
            if (type != typeid(T)) continue;
            kept = std::move(made);
            return event;
        }
        _timerList.emplace_back(typeid(T), std::move(made));
        return event;
    }
    // KeyNotFoundException for a type never added.
    template <class T>
    [[nodiscard]] T& GetEvent() const {
        for (const auto& [type, kept] : _timerList) {
            if (type == typeid(T)) return static_cast<T&>(*kept);
        }
        throw QuenFramework::KeyNotFoundException();
    }

    // Stops the running routine and starts a new one on the farm scene's behaviour.
    void StartTimer();
    void StopTimer();
    // The ticks per second of the current moment: the speed factor while speed time is left and a
    // crop grows, else 1.
    [[nodiscard]] int GetInterval() const;
    // Whether the routine is running.
    [[nodiscard]] bool IsRunning() const;

private:
    TesselEngine::Routine GetCommonTimer();

    std::vector<std::pair<std::type_index, std::unique_ptr<ITimerEvent>>> _timerList;  // in tick order
    std::optional<TesselEngine::Coroutine> _timer;
    std::shared_ptr<bool> _running = std::make_shared<bool>(false);  // shared with the routine, which may outlive a stop
};

} // namespace Modules::Farm::Timer
