/*
 * Pairs a GET with a texture-decoding handler and later fetches the texture back out of that
 * handler.
 */
#include "engine/Web/WebRequestTexture.h"

namespace TesselEngine {

std::shared_ptr<WebRequest> WebRequestTexture::GetTexture(std::string url, bool nonReadable) {
    auto request = WebRequest::Get(std::move(url));
    request->SetDownloadHandler(std::make_unique<DownloadHandlerTexture>(!nonReadable));
    return request;
}

std::shared_ptr<Texture2D> WebRequestTexture::GetContent(const WebRequest& request) {
    if (request.result() != WebRequestResult::Success) return nullptr;
    // The cast gives null for a request with another kind of handler, so any successful request
    // may be passed.
    const auto* handler = dynamic_cast<const DownloadHandlerTexture*>(&request.downloadHandler());
    return handler != nullptr ? handler->texture() : nullptr;
}

} // namespace TesselEngine
