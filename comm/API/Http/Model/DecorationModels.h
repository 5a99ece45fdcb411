// Message bubbles, ornaments and gift products as the web server describes them.
#pragma once

#include "comm/Network/Http/SimpleJsonResponse.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::API::Http::Model {

// The reply for one message bubble. In the v calls the first string is the member's name and the
// second the JSON key; the key is the one that has to agree with the server.
struct BubbleInfo final : SimpleJsonResponse {
    int32_t BubbleID = 0;
    int32_t previewTimestamp = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("BubbleID", "bubble_id", r.BubbleID);
        v("previewTimestamp", "preview_timestamp", r.previewTimestamp);
    }
};

// The reply that GetOrnamentInfo passes to its callback. Its fields are plain integers that start
// at 0, so a 0 can mean that the field was not filled in.
struct OrnamentInfo final : SimpleJsonResponse {
    int32_t OrnamentID = 0;
    int32_t PreviewTimestamp = 0;
    // The first image's key has no number; the others run from image_timestamp_2 to
    // image_timestamp_4, so there is no key ending in _1.
    int32_t ImageTimestamp = 0;
    int32_t ImageTimestamp2 = 0;
    int32_t ImageTimestamp3 = 0;
    int32_t ImageTimestamp4 = 0;
    int32_t BitValue = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("OrnamentID", "ornament_id", r.OrnamentID);
        v("PreviewTimestamp", "preview_timestamp", r.PreviewTimestamp);
        v("ImageTimestamp", "image_timestamp", r.ImageTimestamp);
        v("ImageTimestamp2", "image_timestamp_2", r.ImageTimestamp2);
        v("ImageTimestamp3", "image_timestamp_3", r.ImageTimestamp3);
        v("ImageTimestamp4", "image_timestamp_4", r.ImageTimestamp4);
        v("BitValue", "bit_value", r.BitValue);
    }
};

// A gift product nested in GiftProductInfo under product_info. The common reply fields belong to
// that outer object, so they are not described here.
struct GiftInfo final {
    int32_t ProductID = 0;
    std::optional<std::string> ProductName;
    int32_t Price = 0;
    int32_t Static_s_ts = 0;
    int32_t Static_m_ts = 0;
    int32_t Static_l_ts = 0;
    std::optional<std::string> ProductTag;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("ProductID", "product_id", r.ProductID);
        v("ProductName", "product_name", r.ProductName);
        // The key is product_price, so it cannot be derived from the member's name.
        v("Price", "product_price", r.Price);
        v("Static_s_ts", "static_s_ts", r.Static_s_ts);
        v("Static_m_ts", "static_m_ts", r.Static_m_ts);
        v("Static_l_ts", "static_l_ts", r.Static_l_ts);
        v("ProductTag", "product_tag", r.ProductTag);
    }
};

struct GiftProductInfo final : SimpleJsonResponse {
    // The Model:: prefix is needed because the member has the same name as its type. Check for a
    // value before reading the product.
    std::optional<Model::GiftInfo> GiftInfo;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("GiftInfo", "product_info", r.GiftInfo);
    }
};

} // namespace QuenFramework::API::Http::Model
