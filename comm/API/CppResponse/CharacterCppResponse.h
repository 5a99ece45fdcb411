// The character scene's outfit answers: forwarded to its outfit manager while "CharacterScene" is
// loaded; the current-outfit answer is announced in every scene as well, since the splash's data
// preloaders wait for it.
#pragma once

#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/Bridge/BridgeDataHandler.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse {

class CharacterCppResponse final {
public:
    CharacterCppResponse() = delete;

    using OutfitInfoList = Model::Character::OutfitInfoList;

    static void onBuyCharacterOutfit(int32_t result, const std::optional<OutfitInfoList>& list);
    static void onGetCharacterOutfitList(int32_t result, const std::optional<OutfitInfoList>& list);
    static void onQueryCurCharacterOutfit(int32_t result, const std::optional<OutfitInfoList>& list);
    static void onSetCharacterOutfit(int32_t result, const std::optional<OutfitInfoList>& list);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::CppResponse
