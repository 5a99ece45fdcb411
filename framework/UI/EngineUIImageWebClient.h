// The image loader's web client on the engine's own web requests: the disk-cache test runs at
// once on the caller, downloads go straight into the file (removed again on failure).
#pragma once

#include "framework/UI/IUIImageWebClient.h"

namespace QuenFramework::UI {

class EngineUIImageWebClient final : public IUIImageWebClient {
public:
    void Run(std::function<void()> step) override;
    void Download(const std::string& uri, const std::string& filePath, std::function<void(bool successful)> onCompleted) override;
};

} // namespace QuenFramework::UI
