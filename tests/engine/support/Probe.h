// A behaviour for tests that writes each life-cycle callback it gets to a shared log as
// "<object>.<Callback>", and an engine set up with it registered.
#pragma once

#include "engine/Engine.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Templates/ComponentRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace TesselTest {

using Log = std::vector<std::string>;

class Probe : public TesselEngine::Behaviour {
public:
    Probe() = default;
    explicit Probe(std::shared_ptr<Log> log) : _log(std::move(log)) {}
    std::shared_ptr<Log> log() const { return _log; }
    void SetLog(std::shared_ptr<Log> log) { _log = std::move(log); }
    bool logFrames = true;  // also Update, LateUpdate, FixedUpdate

    bool ReceiveMessage(std::string_view method, const TesselEngine::MessageArgument& argument) override {
        if (method != "Mark") return false;
        Write("Mark(" + argument.stringParameter + ")");
        return true;
    }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { if (logFrames) Write("Update"); }
    void LateUpdate() override { if (logFrames) Write("LateUpdate"); }
    void FixedUpdate() override { if (logFrames) Write("FixedUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }

    void Write(const std::string& what) {
        if (_log) _log->push_back((gameObject() != nullptr ? gameObject()->name() : std::string("?")) + "." + what);
    }

private:
    std::shared_ptr<Log> _log;
};

// Takes the lines written so far.
inline Log Take(const std::shared_ptr<Log>& log) {
    Log lines = std::move(*log);
    log->clear();
    return lines;
}

inline void RegisterProbe() { TesselEngine::ComponentRegistry::Current().Register<Probe>("Probe"); }

} // namespace TesselTest
