/*
 * Assembles the outfit requests as a method name with a JSON body and passes them to HostLink
 * through one private Send. Dressing by bare ids first looks up each outfit's type and part in the
 * registered character configuration, then joins the builder that takes full records.
 */
#include "comm/API/CppRequest/CharacterCppRequest.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/ICharacterConfigManager.h"
#include "comm/API/HostLink.h"
#include "comm/Network/Json/HostJson.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::API::CppRequest {

using Bridge::Json;
using Log::QuenLogger;
using API::Handlers::ICharacterConfigManager;

// Wraps each id in its own object: ids 7 and 9 become [{"_outfitID":7},{"_outfitID":9}]. "_peerID"
// is the signed-in user, so the purchase is for oneself.
HostCall CharacterCppRequest::BuildBuyCharacterOutfitIDs(const std::vector<int32_t>& outfitIDs) {
    auto list = Json::array();
    for (const int32_t outfitID : outfitIDs) list.push_back(Json{{"_outfitID", outfitID}});
    return {"buyCharacterOutfit", Json{{"_peerID", HostLink::Master().UserID}, {"_list", std::move(list)}}};
}

HostCall CharacterCppRequest::BuildGetCharacterOutfitList(int32_t userID) {
    return {"getCharacterOutfitList", Json{{"_beQueryID", userID}}};
}

HostCall CharacterCppRequest::BuildQueryCurCharacterOutfit(int32_t userID) {
    return {"queryCurCharacterOutfit", Json{{"_beQueryID", userID}}};
}

HostCall CharacterCppRequest::BuildSetCharacterOutfit(const std::vector<OutfitInfo>& outfits) {
    // Starting from an array makes an empty outfit list go out as [] and not as null.
    auto list = Json::array();
    for (const auto& outfit : outfits) list.push_back(Network::Json::ToJson(outfit));
    return {"setCharacterOutfit", Json{{"_list", std::move(list)}}};
}

// Keeps the order of the ids that resolve: with 5 known and 6 unknown, only 5 is sent. When no
// configuration is registered, every id is skipped and the request still goes out with an empty
// "_list".
HostCall CharacterCppRequest::BuildSetCharacterOutfit(const std::vector<int32_t>& outfits) {
    const auto* configs = API::Handlers::FeatureRegistry<ICharacterConfigManager>::Get();
    std::vector<OutfitInfo> infos;
    for (const int32_t outfitID : outfits) {
        API::Handlers::OutfitConfigEntry config;
        if (configs == nullptr || !configs->TryGetOutfitConfig(outfitID, config)) {
            QuenLogger::Info("Character set config={0} get fail", outfitID);
            continue;
        }
        infos.push_back({config.Type, config.OutfitPart, outfitID});
    }
    return BuildSetCharacterOutfit(infos);
}

void CharacterCppRequest::GetCharacterOutfitList(int32_t userID) { Send(BuildGetCharacterOutfitList(userID)); }
void CharacterCppRequest::QueryCurCharacterOutfit(int32_t userID) { Send(BuildQueryCurCharacterOutfit(userID)); }
void CharacterCppRequest::SetCharacterOutfit(const std::vector<OutfitInfo>& outfits) { Send(BuildSetCharacterOutfit(outfits)); }
void CharacterCppRequest::SetCharacterOutfit(const std::vector<int32_t>& outfits) { Send(BuildSetCharacterOutfit(outfits)); }

void CharacterCppRequest::Send(HostCall call) { HostLink::SendCppRequest(std::move(call)); }

} // namespace QuenFramework::API::CppRequest
