// The scene-loading hook of a view-controller class: a static function taking the scene
// controller, which every scene that registers the class runs while it loads (the features put
// their views' templates into the scene's cache there). A class lists its hook in its own table
// named SceneLoadingHooks; a class may have one at most.
//
//   class FarmViewController final : public SceneViewController {
//   public:
//       static void OnSceneLoading(SceneController& controller);
//       static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};
//   };
#pragma once

#include <iterator>
#include <vector>

namespace QuenFramework::Scenes {

class SceneController;

struct ExecuteInSceneLoading {
    using Hook = void (*)(SceneController&);
    const char* method;  // for the log line
    Hook hook;
};

// The hooks T lists (none when it has no table).
template <typename T>
[[nodiscard]] std::vector<ExecuteInSceneLoading> SceneLoadingHooksOf() {
    if constexpr (requires { T::SceneLoadingHooks; }) {
        return {std::begin(T::SceneLoadingHooks), std::end(T::SceneLoadingHooks)};
    } else {
        return {};
    }
}

} // namespace QuenFramework::Scenes
