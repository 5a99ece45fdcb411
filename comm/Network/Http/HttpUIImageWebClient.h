// The image loader's web client on the HTTP service: the disk-cache test runs on its
// "HttpEventLoop", web images come through its shared downloads with main-thread completion.
#pragma once

#include "framework/UI/IUIImageWebClient.h"

#include <memory>

namespace QuenFramework {

class TesselHttpService;

class HttpUIImageWebClient final : public UI::IUIImageWebClient {
public:
    explicit HttpUIImageWebClient(std::weak_ptr<TesselHttpService> http) : _http(std::move(http)) {}

    void Run(std::function<void()> step) override;
    void Download(const std::string& uri, const std::string& filePath, std::function<void(bool successful)> onCompleted) override;

private:
    std::weak_ptr<TesselHttpService> _http;  // the application owns the service
};

} // namespace QuenFramework
