/*
 * Runs the frame loop and keeps the one live engine behind a file-level pointer. The constructor
 * settles the folders, sets the clock mode, publishes the engine and installs the default loop.
 * Step then moves the times forward and walks a copy of the loop tree, whose built-in nodes raise
 * the engine's Builtin events; that is how services get their turn in a frame. The fixed phase is
 * the exception in the walk: it repeats its children until fixed time has caught up with game
 * time.
 */
#include "engine/Engine.h"

#include "engine/Time/Clock.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace TesselEngine {

namespace {

Engine* current = nullptr;
// Numbers the temporary roots, so engines made one after another in a process get different
// folders, such as tessel-4321-0 and tessel-4321-1 for process 4321.
std::atomic<int> engineCounter{0};

std::string EnsureFolder(std::string& field, const std::filesystem::path& fallback) {
    // A path the caller gave is kept, and only an empty one takes the fallback. The folder is
    // created either way, and a failure to create it throws.
    if (field.empty()) field = fallback.string();
    std::filesystem::create_directories(field);
    return field;
}

// True when the root is the engine's own temporary folder, which lives and dies with it.
bool ResolveFolders(LaunchSettings& s) {
    // Must be read before the field is filled in below, as afterwards the root is no longer empty.
    // The answer decides whether the destructor deletes the folder, so a root the caller chose is
    // never removed.
    const bool ownRoot = s.rootFolder.empty();
    if (ownRoot) {
        s.rootFolder = (std::filesystem::temp_directory_path() /
                        ("tessel-" + std::to_string(::getpid()) + "-" + std::to_string(engineCounter.fetch_add(1))))
                           .string();
        // A folder of this name was left by an earlier process that had our process id.
        std::error_code ignored;
        std::filesystem::remove_all(s.rootFolder, ignored);
    }
    const std::filesystem::path root(s.rootFolder);
    EnsureFolder(s.dataPath, root / "data");
    EnsureFolder(s.persistentDataPath, root / "persistent");
    EnsureFolder(s.streamingAssetsPath, root / "streaming");
    EnsureFolder(s.temporaryCachePath, root / "cache");
    EnsureFolder(s.androidFilesDir, root / "android_files");
    return ownRoot;
}

} // namespace

Engine::Engine(LaunchSettings settings) : _settings(std::move(settings)) {
    if (current != nullptr) throw std::logic_error("only one Engine may live at a time");
    _ownsRootFolder = ResolveFolders(_settings);
    Clock::SetVirtual(_settings.virtualClock);
    // Published only after the folders are in place: if creating one throws, no destructor runs,
    // and the pointer would be left on an engine that was never built.
    current = this;
    _loop = PlayerLoop::GetDefaultPlayerLoop();
}

Engine::~Engine() {
    // Newest first, while Current() still answers; a service made during teardown goes too.
    while (!_services.empty()) {
        // The service leaves the list before it is destroyed, so its destructor can still ask the
        // engine for other services without finding itself half torn down.
        auto last = std::move(_services.back().instance);
        _services.pop_back();
        last.reset();
    }
    if (current == this) current = nullptr;
    if (_ownsRootFolder) {
        std::error_code ignored;
        // Comes after the services are gone, since they may still use the folders while they shut
        // down. Errors are swallowed because a destructor must not throw.
        std::filesystem::remove_all(_settings.rootFolder, ignored);
    }
}

Engine& Engine::Current() {
    if (current == nullptr) throw std::logic_error("no Engine is running");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::Step(double dt) {
    if (dt < 0) dt = 0;
    // Only the virtual clock is pushed forward, and by the unscaled dt; time scale affects game
    // time alone. With dt 0.02 and scale 0.5 the clock moves 20 ms and _time 0.01 s.
    if (Clock::IsVirtual()) Clock::Advance(std::chrono::nanoseconds(static_cast<int64_t>(dt * 1e9)));
    _unscaledDeltaTime = dt;
    _deltaTime = dt * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    // Times and frame count are updated before the loop runs, so everything called in the frame
    // sees the new values, and the first frame is number 1.
    ++_frameCount;
    const PlayerLoopSystem loop = _loop;  // a system may replace the loop while it runs
    RunNode(loop);
}

void Engine::SimulateDevice(RuntimePlatform platform, int systemMemorySize, std::string graphicsDeviceName) {
    _settings.platform = platform;
    _settings.systemMemorySize = systemMemorySize;
    _settings.graphicsDeviceName = std::move(graphicsDeviceName);
}

void Engine::RunFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) Step(dt);
}

void Engine::RunFor(double seconds, double dt) {
    // A dt of zero or less would never reach the end, as Step treats negative values as zero.
    if (dt <= 0) throw std::invalid_argument("dt must be positive");
    // Measured in unscaled time, so a time scale of 0 cannot keep the loop from ending. The small
    // tolerance absorbs rounding: 1.5 s at 1/60 takes 90 frames even if the sum lands just under
    // 1.5.
    const double end = _unscaledTime + seconds - 1e-9;
    while (_unscaledTime < end) Step(dt);
}

void Engine::RunNode(const PlayerLoopSystem& node) {
    // Recognised by type, not by name or place, so a replaced loop keeps fixed stepping as long as
    // its node carries this type.
    if (node.type == typeid(PlayerLoopPhases::FixedUpdate)) {
        RunFixedPhase(node);
        return;
    }
    // A node's own delegate runs before its children, and children run in list order, depth first.
    if (node.updateDelegate) node.updateDelegate();
    for (const auto& child : node.subSystemList) RunNode(child);
}

void Engine::RunFixedPhase(const PlayerLoopSystem& node) {
    const double step = _settings.fixedDeltaTime;
    if (step <= 0) return;
    // Zero, one or several steps per frame, with the remainder left for later. With a step of 0.02
    // and frames of 0.05, the first frame runs two steps (to 0.04) and the second three (to 0.10).
    // The tolerance keeps rounding from delaying a step that is due. At time scale 0 game time
    // stands still and no step runs.
    while (_fixedTime + step <= _time + 1e-9) {
        _fixedTime += step;
        _inFixedStep = true;
        for (const auto& child : node.subSystemList) RunNode(child);
        _inFixedStep = false;
    }
}

PlayerLoopSystem PlayerLoop::GetDefaultPlayerLoop() {
    namespace P = PlayerLoopPhases;
    auto builtin = [](BuiltinSystem system) {
        return [system] {
            // The engine is looked up when the node runs, not captured, so a copy of the tree may
            // outlive its engine and then does nothing.
            if (Engine::Exists()) Engine::Current().Builtin(system).Raise();
        };
    };
    PlayerLoopSystem root = PlayerLoopSystem::Of<P::Root>("PlayerLoop");

    auto early = PlayerLoopSystem::Of<P::EarlyUpdate>("EarlyUpdate");
    early.subSystemList.push_back(PlayerLoopSystem::Of<P::EarlyUpdate::InputLatch>("InputLatch", builtin(BuiltinSystem::InputLatch)));

    auto fixed = PlayerLoopSystem::Of<P::FixedUpdate>("FixedUpdate");
    fixed.subSystemList.push_back(PlayerLoopSystem::Of<P::FixedUpdate::ScriptRunBehaviourFixedUpdate>(
        "ScriptRunBehaviourFixedUpdate", builtin(BuiltinSystem::FixedUpdate)));
    fixed.subSystemList.push_back(PlayerLoopSystem::Of<P::FixedUpdate::ScriptRunDelayedFixedFrameRate>(
        "ScriptRunDelayedFixedFrameRate", builtin(BuiltinSystem::FixedRoutines)));

    auto update = PlayerLoopSystem::Of<P::Update>("Update");
    update.subSystemList.push_back(PlayerLoopSystem::Of<P::Update::ScriptRunBehaviourUpdate>(
        "ScriptRunBehaviourUpdate", builtin(BuiltinSystem::Update)));
    update.subSystemList.push_back(PlayerLoopSystem::Of<P::Update::ScriptRunDelayedDynamicFrameRate>(
        "ScriptRunDelayedDynamicFrameRate", builtin(BuiltinSystem::UpdateRoutines)));

    auto preLate = PlayerLoopSystem::Of<P::PreLateUpdate>("PreLateUpdate");
    // Raised before LateUpdate, so late behaviours run after the frame's tween event.
    preLate.subSystemList.push_back(PlayerLoopSystem::Of<P::PreLateUpdate::TweenUpdate>("TweenUpdate", builtin(BuiltinSystem::Tweens)));
    preLate.subSystemList.push_back(PlayerLoopSystem::Of<P::PreLateUpdate::ScriptRunBehaviourLateUpdate>(
        "ScriptRunBehaviourLateUpdate", builtin(BuiltinSystem::LateUpdate)));

    auto postLate = PlayerLoopSystem::Of<P::PostLateUpdate>("PostLateUpdate");
    postLate.subSystemList.push_back(PlayerLoopSystem::Of<P::PostLateUpdate::CanvasLayout>("CanvasLayout", builtin(BuiltinSystem::CanvasLayout)));
    postLate.subSystemList.push_back(PlayerLoopSystem::Of<P::PostLateUpdate::CameraRender>("CameraRender", builtin(BuiltinSystem::CameraRender)));
    postLate.subSystemList.push_back(PlayerLoopSystem::Of<P::PostLateUpdate::EndOfFrame>("EndOfFrame", builtin(BuiltinSystem::EndOfFrame)));
    postLate.subSystemList.push_back(PlayerLoopSystem::Of<P::PostLateUpdate::DestroyDeferred>("DestroyDeferred", builtin(BuiltinSystem::DestroyDeferred)));

    // The order of this list is the order of phases in a frame.
    root.subSystemList = {std::move(early), std::move(fixed), std::move(update), std::move(preLate), std::move(postLate)};
    return root;
}

// Hands out a copy; changes take effect only when given back through SetPlayerLoop, and from the
// next frame if one is running.
PlayerLoopSystem PlayerLoop::GetCurrentPlayerLoop() { return Engine::Current().GetPlayerLoop(); }

void PlayerLoop::SetPlayerLoop(PlayerLoopSystem loop) { Engine::Current().SetPlayerLoop(std::move(loop)); }

} // namespace TesselEngine
