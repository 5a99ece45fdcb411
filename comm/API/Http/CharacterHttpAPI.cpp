/*
 * Reads the outfit catalogue from the Ws address and builds file addresses on the WdsCdn one. The
 * requests start from the common parameters, add an ID where one is needed and deliver the model
 * on the main thread. With no server set, every method throws before anything is sent.
 */
#include "comm/API/Http/CharacterHttpAPI.h"

#include "comm/API/Http/HttpApiCall.h"
#include "comm/API/Http/ParamsBuilder.h"
#include "comm/Network/Http/UrlEscape.h"

namespace QuenFramework::API::Http {

void CharacterHttpAPI::GetOutfitConfigByID(int32_t outfitID, HttpResponseCallback<Model::OutfitConfigList> callback) {
    auto params = ParamsBuilder::Build();
    // Sent as a one-element array, so outfit 7 travels as [7] and not as 7.
    params["outfit_id"] = HttpParams::array({outfitID});
    Detail::GetModel(Detail::CurrentServer().Ws() + "/character/outfit_config_item", std::move(params), std::move(callback));
}

void CharacterHttpAPI::GetOutfitStyleConfigList(HttpResponseCallback<Model::OutfitStyleConfigListInfo> callback) {
    Detail::GetModel(Detail::CurrentServer().Ws() + "/character/outfit_style_config_list", ParamsBuilder::Build(), std::move(callback));
}

void CharacterHttpAPI::GetOutfitConfigList(int32_t characterID, HttpResponseCallback<Model::OutfitConfigList> callback) {
    auto params = ParamsBuilder::Build();
    params["character_id"] = characterID;
    Detail::GetModel(Detail::CurrentServer().Ws() + "/character/outfit_config_list", std::move(params), std::move(callback));
}

// Takes the same character_id as GetOutfitConfigList but reads another endpoint and yields another
// model type, so the two results are not interchangeable.
void CharacterHttpAPI::GetFaceSuitConfig(int32_t characterID, HttpResponseCallback<Model::OutfitFaceSuitConfigList> callback) {
    auto params = ParamsBuilder::Build();
    params["character_id"] = characterID;
    Detail::GetModel(Detail::CurrentServer().Ws() + "/character/face_suit_config_list", std::move(params), std::move(callback));
}

std::string CharacterHttpAPI::BuildCharacterDownloadUrl(const std::string& fileName) {
    // Escaping the name keeps it a single path component below the fixed folder. The three
    // builders differ only in that folder: asset, suit_image or image.
    return Detail::CurrentServer().WdsCdn() + "/character/asset/1/" + UrlEscape::EscapePathSegment(fileName, "fileName");
}

std::string CharacterHttpAPI::BuildSuitPreviewImage(const std::string& fileName) {
    return Detail::CurrentServer().WdsCdn() + "/character/suit_image/1/" + UrlEscape::EscapePathSegment(fileName, "fileName");
}

std::string CharacterHttpAPI::BuildOutfitPreviewImage(const std::string& fileName) {
    return Detail::CurrentServer().WdsCdn() + "/character/image/1/" + UrlEscape::EscapePathSegment(fileName, "fileName");
}

} // namespace QuenFramework::API::Http
