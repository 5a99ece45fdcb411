// Gift products: one product's description and its image address.
#pragma once

#include "comm/API/Http/Model/DecorationModels.h"
#include "comm/Network/Http/HttpCallbacks.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::Http {

class GiftHttpAPI final {
public:
    enum class GiftImageSize : int32_t { Large = 0, Small = 1, Middle = 2 };

    GiftHttpAPI() = delete;

    static void GetGiftItemInfo(int32_t productID, HttpResponseCallback<Model::GiftProductInfo> callback);
    // size: the text the gift manager chose ("l", "s", "m"); one plain path component.
    [[nodiscard]] static std::string BuildGiftUrl(int32_t productID, int32_t timestamp, const std::string& size);
};

} // namespace QuenFramework::API::Http
