// What the dress-up scene's data preloader fetched for the outfit catalogue: the style tabs,
// the outfit configs of the user's gender and the face suits. The preloader carries these (it
// derives from this record), so the config manager reads them without knowing the preloader.
#pragma once

#include "comm/API/Http/Model/OutfitWebModels.h"

#include <optional>

namespace Modules::Character {

struct CharacterPreloadData {
    std::optional<QuenFramework::API::Http::Model::OutfitStyleConfigListInfo> TabConfig;
    std::optional<QuenFramework::API::Http::Model::OutfitConfigList> ConfigList;
    std::optional<QuenFramework::API::Http::Model::OutfitFaceSuitConfigList> SuitConfigList;
};

} // namespace Modules::Character
