// The engine instance: owns the frame loop and steps frames on the clock. One lives at a time;
// the static facades (Time, Application, PlayerLoop...) reach it through Engine::Current().
//
//   TesselEngine::Engine engine(settings);
//   engine.RunFor(1.5);          // 1.5 s of frames at the default 60 fps, clock advanced
#pragma once

#include "engine/Core/Event.h"
#include "engine/Loop/PlayerLoop.h"
#include "engine/Platform/LaunchSettings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace TesselEngine {

class Engine final {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    explicit Engine(LaunchSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live engine; throws when there is none.
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool Exists();

    // One frame of dt seconds: the clock moves by dt (virtual mode), then the loop runs.
    void Step(double dt = DefaultFrameSeconds);
    void RunFrames(int count, double dt = DefaultFrameSeconds);
    // Frames of dt until at least seconds of game time passed.
    void RunFor(double seconds, double dt = DefaultFrameSeconds);

    [[nodiscard]] const LaunchSettings& Settings() const { return _settings; }
    // Plays another device on the running engine (tests and the demo): its platform, memory in
    // MB and GPU name as the launch settings would give them; folders and screen stay. Main
    // thread, while no other thread asks for the platform.
    void SimulateDevice(RuntimePlatform platform, int systemMemorySize, std::string graphicsDeviceName);

    // Frame time, as Time shows it.
    [[nodiscard]] double TimeSeconds() const { return _time; }
    [[nodiscard]] double UnscaledTimeSeconds() const { return _unscaledTime; }
    [[nodiscard]] double DeltaTime() const { return _deltaTime; }
    [[nodiscard]] double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    [[nodiscard]] double FixedDeltaTime() const { return _settings.fixedDeltaTime; }
    [[nodiscard]] double FixedTime() const { return _fixedTime; }
    [[nodiscard]] int64_t FrameCount() const { return _frameCount; }
    [[nodiscard]] double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale; }
    [[nodiscard]] bool InFixedStep() const { return _inFixedStep; }

    // The loop tree: read, change, give back.
    [[nodiscard]] PlayerLoopSystem GetPlayerLoop() const { return _loop; }
    void SetPlayerLoop(PlayerLoopSystem loop) { _loop = std::move(loop); }

    // Engine services attach themselves to the built-in systems here.
    [[nodiscard]] Event<>& Builtin(BuiltinSystem system) { return _builtins[static_cast<size_t>(system)]; }

    // A service that lives exactly as long as this engine (object world, input, registries,
    // preference store, Android runtime), made on first use with T(Engine&) or T(); services are
    // destroyed newest first, while Current() still answers.
    template <typename T>
    [[nodiscard]] T& Service() {
        std::lock_guard lock(_servicesMutex);  // recursive: a service may reach another while made
        for (auto& slot : _services) {
            if (slot.type == typeid(T)) return *static_cast<T*>(slot.instance.get());
        }
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&>) {
            made = std::make_shared<T>(*this);
        } else {
            made = std::make_shared<T>();
        }
        T& service = *made;
        _services.push_back({typeid(T), std::move(made)});
        return service;
    }

private:
    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> instance;  // sole owner; shared_ptr only for its type-erased deleter
    };

    void RunNode(const PlayerLoopSystem& node);
    void RunFixedPhase(const PlayerLoopSystem& node);

    LaunchSettings _settings;
    bool _ownsRootFolder = false;  // a temporary root made for this engine, removed with it
    PlayerLoopSystem _loop;
    std::array<Event<>, static_cast<size_t>(BuiltinSystem::Count)> _builtins;
    double _time = 0;
    double _unscaledTime = 0;
    double _deltaTime = 0;
    double _unscaledDeltaTime = 0;
    double _fixedTime = 0;
    double _timeScale = 1;
    int64_t _frameCount = 0;
    bool _inFixedStep = false;
    std::recursive_mutex _servicesMutex;
    std::vector<ServiceSlot> _services;  // emptied first thing in the destructor
};

} // namespace TesselEngine
