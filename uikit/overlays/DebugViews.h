// Debug views drawn as immediate-mode labels over the screen: the frame rate, the runtime's
// memory figures, the round trip to an address, and a panel that hides and shows what lies
// under it.
#pragma once

#include "engine/Debug/GUI.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Platform/Ping.h"

#include <memory>
#include <string>
#include <vector>

namespace QuenFramework::UI::Debug {

// Counts frames in Update and turns the count into a rate about once per ShowFpsInterval; OnGUI
// draws the last result.
class FPSView final : public TesselEngine::Behaviour, public TesselEngine::IOnGUI {
public:
    static constexpr float ShowFpsInterval = 1.0f;

    FPSView() = default;
    // Copies just the base part, so a copy starts its own count from the default values instead of
    // the original's half-finished one.
    FPSView(const FPSView& other) : Behaviour(other) {}

    void OnGUI() override;
    [[nodiscard]] float fps() const { return _fps; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Drawing is tied to being enabled: the view is added to the GUI system here and OnDisable
    // takes it out again, so the two calls must stay paired.
    void OnEnable() override { TesselEngine::GUISystem::Current().Add(*this, *this); }
    void OnDisable() override { TesselEngine::GUISystem::Current().Remove(*this); }

private:
    TesselEngine::Rect _fpsPosition{40, 50, 100, 100};
    TesselEngine::GUIStyle _greenStyle, _yellowStyle, _redStyle;
    float _lastShowTime = 0;
    float _frames = 0;
    // Stays 0 until the first interval is over, which OnGUI shows in red.
    float _fps = 0;
};

class MemoryView final : public TesselEngine::Behaviour, public TesselEngine::IOnGUI {
public:
    static constexpr float ShowMemoryInfoInterval = 1.0f;
    // Bytes in one MB as shown here, 1024 * 1024, so 1572864 bytes read as 1.50MB.
    static constexpr double MbSize = 1048576.0;

    MemoryView() = default;
    MemoryView(const MemoryView& other) : Behaviour(other) {}

    void OnGUI() override;
    [[nodiscard]] const std::string& memoryInfo() const { return _memoryInfo; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override { TesselEngine::GUISystem::Current().Add(*this, *this); }
    void OnDisable() override { TesselEngine::GUISystem::Current().Remove(*this); }

private:
    TesselEngine::Rect _memoryPosition;
    TesselEngine::GUIStyle _memoryStyle{22, {0, 1, 0, 1}};
    std::string _memoryInfo;
    float _lastShowTime = 0;
};

// Keeps one ping in flight at a time: Start sends the first, OnGUI collects the answer and
// PingAgain sends the next after half a second.
class PingView final : public TesselEngine::Behaviour, public TesselEngine::IOnGUI {
public:
    PingView() = default;
    // The address has to travel from the template to the copy; a ping in flight and the last time
    // are not copied.
    PingView(const PingView& other) : Behaviour(other), IP(other.IP) {}

    std::string IP;  // the one address pinged; set on the template

    void OnGUI() override;
    [[nodiscard]] float delayTime() const { return _delayTime; }
    // A ping is on its way.
    [[nodiscard]] bool pinging() const { return _ping != nullptr; }

protected:
    void Start() override { SendPing(); }
    void OnEnable() override { TesselEngine::GUISystem::Current().Add(*this, *this); }
    void OnDisable() override { TesselEngine::GUISystem::Current().Remove(*this); }

private:
    void SendPing();
    TesselEngine::Routine PingAgain();

    std::unique_ptr<TesselEngine::Ping> _ping;
    float _delayTime = 0;
};

class TestFPS final : public TesselEngine::Behaviour, public TesselEngine::IOnGUI {
public:
    TestFPS() = default;
    TestFPS(const TestFPS& other) : Behaviour(other) {}

    void OnGUI() override;

protected:
    void Start() override;
    void OnEnable() override { TesselEngine::GUISystem::Current().Add(*this, *this); }
    void OnDisable() override { TesselEngine::GUISystem::Current().Remove(*this); }

private:
    // Filled in Start with the objects active then, this one included. Objects added later are not
    // in it.
    std::vector<TesselEngine::Ref<TesselEngine::Transform>> _childtrans;
};

} // namespace QuenFramework::UI::Debug
