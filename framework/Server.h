// The server environment the host chose and the endpoint base addresses it selects. Asking for
// an address before the host set the environment is an error.
#pragma once

#include "framework/ServerSettings.h"

#include <cstdint>
#include <string>
#include <utility>

namespace QuenFramework {

class Server final {
public:
    enum class ServerEnv : int32_t { Unknown = 0, Test = 1, Production = 2 };

    explicit Server(ServerSettings settings = {});

    [[nodiscard]] ServerEnv Env() const { return _env; }
    void SetEnv(ServerEnv env) { _env = env; }

    // The base addresses; the demo and tests point them at their peers.
    [[nodiscard]] const ServerSettings& Settings() const { return _settings; }
    void SetSettings(ServerSettings settings) { _settings = std::move(settings); }

    // Production only for Production; every other value but Unknown means test. Raises
    // UninitializedException while the environment is Unknown.
    [[nodiscard]] bool IsProductionEnv() const;

    [[nodiscard]] const std::string& Ws() const { return Pick(_settings.ws); }
    [[nodiscard]] const std::string& Wds() const { return Pick(_settings.wds); }
    [[nodiscard]] const std::string& WdsCdn() const { return Pick(_settings.wdsCdn); }
    [[nodiscard]] const std::string& Cdn() const { return Pick(_settings.cdn); }
    [[nodiscard]] const std::string& Uws() const { return Pick(_settings.uws); }
    [[nodiscard]] const std::string& Uwds() const { return Pick(_settings.uwds); }
    [[nodiscard]] const std::string& Uwus() const { return Pick(_settings.uwus); }
    [[nodiscard]] const std::string& UwdsCdn() const { return Pick(_settings.uwdsCdn); }
    [[nodiscard]] const std::string& Client() const { return Pick(_settings.client); }
    [[nodiscard]] const std::string& Log() const { return Pick(_settings.log); }

private:
    [[nodiscard]] const std::string& Pick(const ServerSettings::Origins& origins) const {
        return IsProductionEnv() ? origins.production : origins.test;
    }

    ServerEnv _env = ServerEnv::Unknown;
    ServerSettings _settings;
};

} // namespace QuenFramework
