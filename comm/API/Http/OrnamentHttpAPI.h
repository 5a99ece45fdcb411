// Ornaments (avatar frames, profile decorations): one ornament's description and its images.
#pragma once

#include "comm/API/Http/Model/DecorationModels.h"
#include "comm/Network/Http/HttpCallbacks.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::Http {

class OrnamentHttpAPI final {
public:
    OrnamentHttpAPI() = delete;

    static void GetOrnamentInfo(int32_t ornamentID, HttpResponseCallback<Model::OrnamentInfo> callback);
    [[nodiscard]] static std::string BuildPreviewUrl(int32_t ornamentID, int32_t index, int32_t timestamp);
};

} // namespace QuenFramework::API::Http
