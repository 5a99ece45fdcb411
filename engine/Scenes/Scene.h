// A handle to a scene: name, build index, whether it is loaded, its root objects.
// Copyable; a handle to a scene that was unloaded keeps its name but reads as not loaded.
#pragma once

#include <string>
#include <vector>

namespace TesselEngine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene final {
public:
    Scene() = default;
    explicit Scene(int handle) : _handle(handle) {}

    [[nodiscard]] int handle() const { return _handle; }
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] int buildIndex() const;
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] int rootCount() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int _handle = 0;
};

} // namespace TesselEngine
