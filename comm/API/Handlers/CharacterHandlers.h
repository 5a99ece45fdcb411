// What the host handlers call on the character scene's outfit and upload managers, and the
// current-outfit answer that every scene hears. The character feature implements the two
// interfaces and registers them in FeatureRegistry while "CharacterScene" runs.
#pragma once

#include "comm/API/CppResponse/Model/Character/OutfitModels.h"

#include <cstdint>
#include <optional>

namespace QuenFramework::API::Handlers {

class CharacterManagerHandlers {
public:
    virtual ~CharacterManagerHandlers() = default;
    virtual void OnBuyCharacterOutfit(int32_t result, const API::CppResponse::Model::Character::OutfitInfoList& list) = 0;
    virtual void OnGetCharacterOutfitList(int32_t result, const API::CppResponse::Model::Character::OutfitInfoList& list) = 0;
    virtual void OnQueryCurCharacterOutfit(int32_t result, const API::CppResponse::Model::Character::OutfitInfoList& list) = 0;
    virtual void OnSetCharacterOutfit(int32_t result, const API::CppResponse::Model::Character::OutfitInfoList& list) = 0;
};

class CharacterUploadManagerHandlers {
public:
    virtual ~CharacterUploadManagerHandlers() = default;
    virtual void OnUploadCharacterVideo(int32_t result) = 0;
    virtual void OnSyncProfileCharacterBg(int32_t result) = 0;
};

// The payload of the current-outfit event: the host's result travels with the list, so a
// listener waiting for the user's outfits tells a failed answer from an empty wardrobe. The
// character manager's own post of that event carries the same payload.
struct CurCharacterOutfitAnswer final {
    int32_t Result = 0;  // 0 success, otherwise the host's error code
    API::CppResponse::Model::Character::OutfitInfoList List;
};

} // namespace QuenFramework::API::Handlers
