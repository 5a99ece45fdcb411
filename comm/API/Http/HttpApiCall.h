// The shared steps of the HTTP API operations: the base address of an endpoint kind and the
// GET of a request whose parameters travel as "?json=".
#pragma once

#include "comm/Network/Http/TesselHttpService.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/Server.h"

#include <memory>
#include <string>
#include <utility>

namespace QuenFramework::API::Http::Detail {

[[nodiscard]] inline const Server& CurrentServer() {
    const auto* server = App::Current().Server();
    if (server == nullptr) throw UninitializedException("Please call after initializing App.Current.ServerEnv");
    return *server;
}

[[nodiscard]] inline TesselHttpService& CurrentHttp() {
    auto* http = App::Current().Http();
    if (http == nullptr) throw InvalidOperationException("App.Current.Http is not created");
    return *http;
}

template <class T>
void GetModel(std::string address, HttpParams params, HttpResponseCallback<T> callback) {
    auto request = std::make_shared<HttpRequest>(std::move(address), std::move(params));
    CurrentHttp().Get<T>(request, std::move(callback), CallbackSchedule::MainThread);
}

inline void GetText(std::string address, HttpParams params, HttpResponseCallback<std::string> callback) {
    auto request = std::make_shared<HttpRequest>(std::move(address), std::move(params));
    CurrentHttp().GetString(request, std::move(callback), CallbackSchedule::MainThread);
}

} // namespace QuenFramework::API::Http::Detail
