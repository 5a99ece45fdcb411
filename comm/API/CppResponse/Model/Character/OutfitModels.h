// Outfits as the host lists them and as the module sends them back to dress or buy.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse::Model::Character {

struct OutfitInfo final {
    int32_t OutfitType = 0;  // an OutfitType value
    int32_t OutfitPart = 0;  // the face or wear part
    int32_t OutfitID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("OutfitType", "_outfitType", r.OutfitType);
        v("OutfitPart", "_outfitPart", r.OutfitPart);
        v("OutfitID", "_outfitID", r.OutfitID);
    }
};

struct OutfitInfoList final {
    std::optional<std::vector<OutfitInfo>> List;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("List", "_list", r.List);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Character
