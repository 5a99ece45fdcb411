// The character's outfit catalogue as the web server sends it: outfits, face suits, and the
// part and style tabs of the outfit editor.
#pragma once

#include "comm/API/Http/Model/OutfitTypes.h"
#include "comm/Network/Http/SimpleJsonResponse.h"
#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::Http::Model {

// One outfit of the catalogue, used both in the plain list and inside a face suit. Type decides
// how OutfitPart is read, and PayType says which currency OutfitPrice is in.
struct OutfitConfig final : UI::RecyclerView::ItemData {
    enum class OutfitPayType : int32_t { BindGold = 0, Gold = 1 };

    int32_t OutfitID = 0;
    std::optional<std::string> OutfitName;
    // The empty braces give 0, which is Face and not None (-1), so an unfilled Type looks like a
    // face outfit.
    OutfitType Type{};
    int32_t OutfitPrice = 0;
    // Holds the gender value, 1 or 2; the default 0 matches neither character.
    int32_t CharacterId = 0;
    // A FacePartType or a WearPartType, depending on Type: 1 is Hair on a Face outfit but Tops on
    // a Wear outfit. Kept as an integer because one enum cannot cover both.
    int32_t OutfitPart = 0;
    int32_t OutfitStyle = 0;
    OutfitPayType PayType{};
    std::optional<std::string> ImageFilename;
    std::optional<std::string> AndroidAssetBundleFilename;
    // The iOS names and digests are parsed, but the two getters below do not return them.
    std::optional<std::string> IosAssetBundleFilename;
    std::optional<std::string> IosAssetBundleMd5;
    std::optional<std::string> AndroidAssetBundleMd5;
    bool IsNew = false;
    // Describe leaves this out, so it stays 0 after parsing until it is set.
    int32_t SuitID = 0;  // filled by the character feature

    // The Android bundle on every platform.
    [[nodiscard]] const std::optional<std::string>& GetAssetBundleFileName() const { return AndroidAssetBundleFilename; }
    // Has to name the same platform as GetAssetBundleFileName, or the digest would belong to a
    // different file. The reference points into this object and must not outlive it.
    [[nodiscard]] const std::optional<std::string>& GetAssetBundleMd5() const { return AndroidAssetBundleMd5; }

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("OutfitID", "outfit_id", r.OutfitID);
        v("OutfitName", "outfit_name", r.OutfitName);
        v("Type", "outfit_type", r.Type);
        v("OutfitPrice", "outfit_price", r.OutfitPrice);
        v("CharacterId", "character_id", r.CharacterId);
        v("OutfitPart", "outfit_part", r.OutfitPart);
        v("OutfitStyle", "outfit_style", r.OutfitStyle);
        v("PayType", "outfit_pay_type", r.PayType);
        v("ImageFilename", "image_filename_s", r.ImageFilename);
        v("AndroidAssetBundleFilename", "android_asset_bundle_filename", r.AndroidAssetBundleFilename);
        v("IosAssetBundleFilename", "ios_asset_bundle_filename", r.IosAssetBundleFilename);
        v("IosAssetBundleMd5", "ios_asset_bundle_md5", r.IosAssetBundleMd5);
        v("AndroidAssetBundleMd5", "android_asset_bundle_md5", r.AndroidAssetBundleMd5);
        v("IsNew", "is_new", r.IsNew);
    }
};

// The plain outfit list; no value in Configs means it was not filled in, while an empty vector
// means no outfits.
struct OutfitConfigList final : SimpleJsonResponse {
    std::optional<std::vector<OutfitConfig>> Configs;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("Configs", "list", r.Configs);
    }
};

// A face suit: its own id, name and image plus the outfits that make it up. It has the reply base
// although it is also a list element, so the common reply fields are visited for each suit.
struct OutfitFaceSuitConfig final : SimpleJsonResponse {
    int32_t SuitID = 0;
    std::optional<std::string> SuitName;
    std::optional<std::string> ImageFilename;
    bool IsNew = false;
    // These outfits still have SuitID 0 after parsing; the suit's id is the SuitID of this struct.
    std::optional<std::vector<OutfitConfig>> SuitOutfitList;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("SuitID", "suit_id", r.SuitID);
        v("SuitName", "suit_name", r.SuitName);
        v("ImageFilename", "image_filename_s", r.ImageFilename);
        v("IsNew", "is_new", r.IsNew);
        v("SuitOutfitList", "suit_outfit_list", r.SuitOutfitList);
    }
};

// The list of face suits; each suit brings its outfits along, so one reply holds two levels of
// lists.
struct OutfitFaceSuitConfigList final : SimpleJsonResponse {
    std::optional<std::vector<OutfitFaceSuitConfig>> Configs;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("Configs", "list", r.Configs);
    }
};

// One style tab, nested in the part it belongs to.
struct OutfitStyleInfo final : UI::RecyclerView::ItemData {
    // The default of OutfitStyleType is 0, so the tab of all styles has to be set to -1
    // explicitly.
    static constexpr int32_t OutfitStyleTypeAll = -1;  // the tab of all styles

    int32_t OutfitStyleType = 0;
    std::optional<std::string> OutfitStyleName;
    // The reply has no key for this; after parsing, the part is known only from the OutfitPartInfo
    // that holds the style.
    int32_t OutfitPartType = 0;  // filled by the character feature

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("OutfitStyleType", "outfit_style", r.OutfitStyleType);
        v("OutfitStyleName", "outfit_style_name", r.OutfitStyleName);
    }
};

// One part tab of the editor with its style tabs beneath it.
struct OutfitPartInfo final : UI::RecyclerView::ItemData {
    static constexpr int32_t OutfitPartAll = -1;   // the tab of all parts
    // The same number as FacePartType::Makeup, WearPartType::Suit and the default of OutfitPart,
    // so 0 alone does not identify the face-suit tab.
    static constexpr int32_t FaceSuitPartID = 0;   // the face-suit tab

    // Starts as Face and is not described, so until it is set a wear part reads as Face as well.
    OutfitType outfitType{};  // filled by the character feature
    int32_t OutfitPart = 0;
    std::optional<std::string> OutfitPartName;
    std::optional<std::vector<OutfitStyleInfo>> OutfitPartStyles;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("OutfitPart", "outfit_part", r.OutfitPart);
        v("OutfitPartName", "outfit_part_name", r.OutfitPartName);
        v("OutfitPartStyles", "outfit_styles", r.OutfitPartStyles);
    }
};

// The part tabs in two separate lists. OutfitPartInfo has no key for its kind, so the list an
// entry stands in is what tells a face part from a wear part; keep that in mind before merging
// them.
struct OutfitStyleConfigListInfo final : SimpleJsonResponse {
    std::optional<std::vector<OutfitPartInfo>> FaceStyleList;
    std::optional<std::vector<OutfitPartInfo>> WearStyleList;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        SimpleJsonResponse::Describe(v, r);
        v("FaceStyleList", "face_style_list", r.FaceStyleList);
        v("WearStyleList", "wear_style_list", r.WearStyleList);
    }
};

} // namespace QuenFramework::API::Http::Model
