#include "framework/Server.h"

#include "framework/Core/Exceptions.h"

namespace QuenFramework {

Server::Server(ServerSettings settings) : _settings(std::move(settings)) {}

bool Server::IsProductionEnv() const {
    if (_env == ServerEnv::Unknown) throw UninitializedException("Please call after initializing App.Current.ServerEnv");
    return _env == ServerEnv::Production;
}

} // namespace QuenFramework
