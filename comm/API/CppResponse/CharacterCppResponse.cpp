/*
 * Hands the four outfit answers to the character scene's outfit manager through ForwardInScene,
 * each with its result code and its outfit list. The handlers keep no state and do not judge the
 * result, so a failed answer reaches the manager as well. The current-outfit answer takes a second
 * path, an event on the app's bus, which does not depend on the scene.
 */
#include "comm/API/CppResponse/CharacterCppResponse.h"

#include "comm/API/Handlers/CharacterHandlers.h"
#include "comm/API/Handlers/SceneCheck.h"
#include "comm/Bridge/BridgeDataClasses.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"

namespace QuenFramework::API::CppResponse {

using API::Handlers::ForwardInScene;
using API::Handlers::CharacterManagerHandlers;

namespace {

constexpr const char* Character = API::Handlers::SceneNames::CharacterScene;

} // namespace

// The result is captured by the lambda because ForwardInScene passes on only the manager and the
// unwrapped list. The other outfit handlers follow the same pattern and differ in the manager
// method they call.
void CharacterCppResponse::onBuyCharacterOutfit(int32_t result, const std::optional<OutfitInfoList>& list) {
    ForwardInScene<CharacterManagerHandlers>(Character, list, [result](auto& outfits, const auto& model) { outfits.OnBuyCharacterOutfit(result, model); });
}

void CharacterCppResponse::onGetCharacterOutfitList(int32_t result, const std::optional<OutfitInfoList>& list) {
    ForwardInScene<CharacterManagerHandlers>(Character, list, [result](auto& outfits, const auto& model) { outfits.OnGetCharacterOutfitList(result, model); });
}

void CharacterCppResponse::onQueryCurCharacterOutfit(int32_t result, const std::optional<OutfitInfoList>& list) {
    // Needed here because the event below dereferences the list outside ForwardInScene; without
    // this test an empty answer would be dereferenced.
    if (!list) return;
    ForwardInScene<CharacterManagerHandlers>(Character, list, [result](auto& outfits, const auto& model) { outfits.OnQueryCurCharacterOutfit(result, model); });
    // Posted after the manager has been called, so in the character scene the manager is handed
    // the answer before the event goes out. The event carries the result too, and a nonzero one is
    // announced like any other, so listeners must check it.
    App::Current().EventBus()->Post(Core::EventMessage(Modules::EventMsgTypes::Character::OnQueryCharacterCurOutfit,
                                                       API::Handlers::CurCharacterOutfitAnswer{result, *list}));
}

void CharacterCppResponse::onSetCharacterOutfit(int32_t result, const std::optional<OutfitInfoList>& list) {
    ForwardInScene<CharacterManagerHandlers>(Character, list, [result](auto& outfits, const auto& model) { outfits.OnSetCharacterOutfit(result, model); });
}

// The names are strings that the compiler does not check against the functions, so renaming a
// handler must leave the host's name as it is.
std::vector<Bridge::MethodInfo> CharacterCppResponse::Methods() {
    using Bridge::RecordMethod;
    return {
        RecordMethod("onBuyCharacterOutfit", &onBuyCharacterOutfit),
        RecordMethod("onGetCharacterOutfitList", &onGetCharacterOutfitList),
        RecordMethod("onQueryCurCharacterOutfit", &onQueryCurCharacterOutfit),
        RecordMethod("onSetCharacterOutfit", &onSetCharacterOutfit),
    };
}

} // namespace QuenFramework::API::CppResponse
