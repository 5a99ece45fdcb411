// The texture request: a GET ("http", "https" or "file" URL) whose body is decoded into a
// texture when it arrives.
//
//   auto request = WebRequestTexture::GetTexture("file:///cache/ab12...", true);
//   request->SendWebRequest();
//   ... once done:
//   auto texture = WebRequestTexture::GetContent(*request);   // null: failed or not an image
#pragma once

#include "engine/Assets/Texture2D.h"
#include "engine/Web/WebRequest.h"

#include <memory>
#include <string>

namespace TesselEngine {

class WebRequestTexture final {
public:
    WebRequestTexture() = delete;

    // nonReadable: keep no CPU copy of the image bytes once decoded.
    [[nodiscard]] static std::shared_ptr<WebRequest> GetTexture(std::string url, bool nonReadable);
    // The decoded texture of a successful texture request; null otherwise.
    [[nodiscard]] static std::shared_ptr<Texture2D> GetContent(const WebRequest& request);
};

} // namespace TesselEngine
