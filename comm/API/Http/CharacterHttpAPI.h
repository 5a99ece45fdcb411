// The character's outfit catalogue and the addresses of outfit bundles and preview images.
#pragma once

#include "comm/API/Http/Model/OutfitWebModels.h"
#include "comm/Network/Http/HttpCallbacks.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::Http {

class CharacterHttpAPI final {
public:
    CharacterHttpAPI() = delete;

    static void GetOutfitConfigByID(int32_t outfitID, HttpResponseCallback<Model::OutfitConfigList> callback);
    static void GetOutfitStyleConfigList(HttpResponseCallback<Model::OutfitStyleConfigListInfo> callback);
    static void GetOutfitConfigList(int32_t characterID, HttpResponseCallback<Model::OutfitConfigList> callback);
    static void GetFaceSuitConfig(int32_t characterID, HttpResponseCallback<Model::OutfitFaceSuitConfigList> callback);

    // File names come from the server: one plain path component each (ArgumentException).
    [[nodiscard]] static std::string BuildCharacterDownloadUrl(const std::string& fileName);
    [[nodiscard]] static std::string BuildSuitPreviewImage(const std::string& fileName);
    [[nodiscard]] static std::string BuildOutfitPreviewImage(const std::string& fileName);
};

} // namespace QuenFramework::API::Http
