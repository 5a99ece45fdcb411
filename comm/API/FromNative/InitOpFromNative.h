// The host's start-up operations, which fill the process-wide state (server environment, device,
// signed-in user, configuration-table digest), and its scene-opening operations. The first five
// run before the module is fully initialized; changeScene waits for it.
#pragma once

#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/Bridge/BridgeDataHandler.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::FromNative {

class InitOpFromNative final {
public:
    InitOpFromNative() = delete;

    static void initServerEnv(int32_t result, int32_t serverEnv);
    static void initDeviceInfo(int32_t result, const std::optional<Model::Init::InitDeviceInfo>& info);
    static void initMasterData(int32_t result, const std::optional<Model::Init::InitMasterData>& data);
    static void initConfigTableInfo(int32_t result, const std::optional<Model::Init::InitConfigTableInfo>& info);
    static void openScene(int32_t result, const std::optional<Model::Init::OpenSceneParams>& params);
    static void changeScene(int32_t result, const std::optional<Model::Init::OpenSceneParams>& params);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::FromNative
