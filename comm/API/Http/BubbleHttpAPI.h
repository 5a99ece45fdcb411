// Message bubbles: one bubble's description and its preview image address.
#pragma once

#include "comm/API/Http/Model/DecorationModels.h"
#include "comm/Network/Http/HttpCallbacks.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::Http {

class BubbleHttpAPI final {
public:
    BubbleHttpAPI() = delete;

    static void GetBubbleItemInfo(int32_t bubbleID, HttpResponseCallback<Model::BubbleInfo> callback);
    [[nodiscard]] static std::string BubblePreviewUrl(int32_t bubbleID, int32_t timestamp);
};

} // namespace QuenFramework::API::Http
