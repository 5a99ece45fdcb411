// The outfit requests: buying, listing, asking for and dressing outfits.
//
//   CharacterCppRequest::QueryCurCharacterOutfit(userID);   // "queryCurCharacterOutfit" {"_beQueryID"}
#pragma once

#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/API/HostCall.h"

#include <cstdint>
#include <vector>

namespace QuenFramework::API::CppRequest {

class CharacterCppRequest final {
public:
    using OutfitInfo = CppResponse::Model::Character::OutfitInfo;

    CharacterCppRequest() = delete;

    // Any catalogue record with an OutfitID: only the id of each outfit travels, in the given order.
    template <class OutfitConfig>
    [[nodiscard]] static HostCall BuildBuyCharacterOutfit(const std::vector<OutfitConfig>& outfits) {
        std::vector<int32_t> outfitIDs;
        outfitIDs.reserve(outfits.size());
        for (const auto& outfit : outfits) outfitIDs.push_back(outfit.OutfitID);
        return BuildBuyCharacterOutfitIDs(outfitIDs);
    }
    [[nodiscard]] static HostCall BuildGetCharacterOutfitList(int32_t userID);
    [[nodiscard]] static HostCall BuildQueryCurCharacterOutfit(int32_t userID);
    [[nodiscard]] static HostCall BuildSetCharacterOutfit(const std::vector<OutfitInfo>& outfits);
    // Ids the loaded scene's character configuration does not know are logged and left out.
    [[nodiscard]] static HostCall BuildSetCharacterOutfit(const std::vector<int32_t>& outfits);

    template <class OutfitConfig>
    static void BuyCharacterOutfit(const std::vector<OutfitConfig>& outfits) {
        Send(BuildBuyCharacterOutfit(outfits));
    }
    static void GetCharacterOutfitList(int32_t userID);
    static void QueryCurCharacterOutfit(int32_t userID);
    static void SetCharacterOutfit(const std::vector<OutfitInfo>& outfits);
    static void SetCharacterOutfit(const std::vector<int32_t>& outfits);

private:
    [[nodiscard]] static HostCall BuildBuyCharacterOutfitIDs(const std::vector<int32_t>& outfitIDs);
    static void Send(HostCall call);
};

} // namespace QuenFramework::API::CppRequest
