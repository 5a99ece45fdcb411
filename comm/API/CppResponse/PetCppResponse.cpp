/*
 * Receives the host's pet answers as typed records and passes them on without keeping any state.
 * The four record answers go through ForwardInScene with the farm scene's name, and a small lambda
 * picks the pet manager method that takes the model. The activation notice skips that route and is
 * posted on the event bus. Methods ties each handler to the name the host calls it by, so a
 * handler missing from that table is not offered to the bridge.
 */
#include "comm/API/CppResponse/PetCppResponse.h"

#include "comm/API/Handlers/PetManagerHandlers.h"
#include "comm/API/Handlers/SceneCheck.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"

#include <any>

namespace QuenFramework::API::CppResponse {

using API::Handlers::ForwardInScene;
using API::Handlers::PetManagerHandlers;

namespace {

constexpr const char* Farm = API::Handlers::SceneNames::FarmScene;

} // namespace

void PetCppResponse::onQueryPetState(int32_t result, const std::optional<Model::Pet::PetStateInfo>& info) {
    ForwardInScene<PetManagerHandlers>(Farm, info, [result](auto& pets, const auto& model) { pets.OnQueryPetState(result, model); });
}

// The result code is dropped: OnGetPetInfo takes only the model, so the manager can't learn the
// code from this call.
void PetCppResponse::onQueryPetInfo(int32_t, const std::optional<Model::Pet::PetInfo>& info) {
    ForwardInScene<PetManagerHandlers>(Farm, info, [](auto& pets, const auto& model) { pets.OnGetPetInfo(model); });
}

void PetCppResponse::onNotifyPetBack(int32_t result, const std::optional<Model::Pet::PetBackInfo>& info) {
    ForwardInScene<PetManagerHandlers>(Farm, info, [result](auto& pets, const auto& model) { pets.OnNotifyPetBack(result, model); });
}

void PetCppResponse::onFeedPet(int32_t result, const std::optional<PetFeedInfo>& info) {
    ForwardInScene<PetManagerHandlers>(Farm, info, [result](auto& pets, const auto& model) { pets.OnFeedPet(result, model); });
}

// Both arguments are ignored and the event carries an empty std::any. Listeners must treat it as a
// bare signal, because casting the payload to a value would throw std::bad_any_cast.
void PetCppResponse::onNotifyPetActivate(int32_t, const std::optional<Bridge::Dictionary>&) {
    App::Current().EventBus()->Post(Core::EventMessage(Modules::EventMsgTypes::Pet::OnNotifyPetActivate, std::any()));
}

std::vector<Bridge::MethodInfo> PetCppResponse::Methods() {
    using Bridge::RecordMethod;
    // RecordMethod suits handlers that take a model, and DictionaryMethod the one that takes a raw
    // dictionary. The strings are the names used for the lookup, so renaming a function must leave
    // its string alone.
    return {
        RecordMethod("onQueryPetState", &onQueryPetState),
        RecordMethod("onQueryPetInfo", &onQueryPetInfo),
        RecordMethod("onNotifyPetBack", &onNotifyPetBack),
        RecordMethod("onFeedPet", &onFeedPet),
        Bridge::DictionaryMethod("onNotifyPetActivate", &onNotifyPetActivate),
    };
}

} // namespace QuenFramework::API::CppResponse
