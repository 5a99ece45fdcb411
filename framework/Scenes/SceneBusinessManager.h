// Base of a scene's business managers (its model and logic objects): registered by the scene's
// controller before the scene loads, started when it is loaded, stopped at pre-unload and
// destroyed after the scene is gone. Made by type with a constructor without arguments.
#pragma once

#include "framework/Core/EventMessageHandler.h"

#include <string>

namespace QuenFramework::Scenes {

class SceneBusinessManager : public Core::EventMessageHandler {
public:
    SceneBusinessManager() = default;
    ~SceneBusinessManager() override = default;

    // The simple name of the concrete class ("FarmLandManager").
    [[nodiscard]] const std::string& Name() const;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void OnDestroy() {}

private:
    mutable std::string _name;  // read from the dynamic type on first use
};

} // namespace QuenFramework::Scenes
