// What the image loader needs of an HTTP client for web images: a thread off the main one for
// its disk-cache test, and a download of a URI into a file. The HTTP service of the layer above
// provides one (its event loop and its shared downloads) through the core-service provider;
// without it the loader uses the engine's web requests (EngineUIImageWebClient.h).
#pragma once

#include <functional>
#include <string>

namespace QuenFramework::UI {

class IUIImageWebClient {
public:
    virtual ~IUIImageWebClient() = default;

    // Runs step on the client's own loop (or at once, for a client without one).
    virtual void Run(std::function<void()> step) = 0;
    // Downloads uri (a GET without headers or parameters) into filePath; callable from Run's
    // thread. onCompleted runs once, on the main thread.
    virtual void Download(const std::string& uri, const std::string& filePath, std::function<void(bool successful)> onCompleted) = 0;
};

} // namespace QuenFramework::UI
