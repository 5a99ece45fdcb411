/*
 * Runs a chain of requests on the main thread and reports through one callback. The user card
 * comes first; its arrival starts two config list requests and the outfit query, whose answer
 * comes back as an event message instead of a callback. Each answer stores its part and calls
 * CheckFinished, so the three may land in any order and the last one triggers the success report.
 */
#include "ball/world/room/MaskedBallDataPreloader.h"

#include "comm/API/CppRequest/CharacterCppRequest.h"
#include "comm/API/Handlers/CharacterHandlers.h"
#include "comm/API/Http/CharacterHttpAPI.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "framework/Core/Exceptions.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Modules/EventMsgTypes.h"

namespace Modules::MaskedBall {

using QuenFramework::GlobalManagerCenter;
using QuenFramework::Log::QuenLogger;

namespace {

// A UserID of 0 in the scene parameters stands for the signed-in user.
int32_t UserIDOf(const MaskedBallDataPreloader::OpenSceneParams& param) {
    if (param.UserID != 0) return param.UserID;
    return GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID();
}

} // namespace

MaskedBallDataPreloader::MaskedBallDataPreloader(OpenSceneParams param) : Param(param) {
    RegisterEventMessage(QuenFramework::Modules::EventMsgTypes::Character::OnQueryCharacterCurOutfit);
}

void MaskedBallDataPreloader::LoadData(std::function<void(int32_t state)> callback) {
    _callback = std::move(callback);
    // The replies hold only a weak pointer, so one that comes after the preloader is gone does
    // nothing. This needs an object owned by a shared_ptr, otherwise the pointer is empty from the
    // start.
    std::weak_ptr<MaskedBallDataPreloader> weak = weak_from_this();
    GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::UserManager>().GetUserCard(
        UserIDOf(Param),
        [weak](int32_t, const QuenFramework::API::FromNative::Model::User::UserCard&) {
            if (auto self = weak.lock()) self->OnUserCard();
        },
        false);
}

void MaskedBallDataPreloader::OnUserCard() {
    RequestConfigList(1);
    RequestConfigList(2);
    QuenFramework::API::CppRequest::CharacterCppRequest::QueryCurCharacterOutfit(UserIDOf(Param));
}

void MaskedBallDataPreloader::RequestConfigList(int32_t gender) {
    std::weak_ptr<MaskedBallDataPreloader> weak = weak_from_this();
    QuenFramework::API::Http::CharacterHttpAPI::GetOutfitConfigList(
        gender, [weak, gender](bool successful, const QuenFramework::HttpResponseHeaders&,
                               std::optional<QuenFramework::API::Http::Model::OutfitConfigList> reply, std::optional<std::string> error) {
            // The flags and ConfigList are changed without a lock, so a reply on another thread
            // must not get past this point.
            if (!QuenFramework::MainThreadDispatcher::IsMainThread()) {
                throw QuenFramework::InvalidOperationException("MUST be called from MainThread");
            }
            auto self = weak.lock();
            if (!self) return;
            if (!successful || !reply || !reply->Configs) {
                QuenLogger::Error("==Character== perloader config list err={0}", error.value_or(""));
                self->Report(State::Failed);
                return;
            }
            (gender == 1 ? self->_isGender1Finished : self->_isGender2Finished) = true;
            self->ConfigList.insert(self->ConfigList.end(), reply->Configs->begin(), reply->Configs->end());
            self->CheckFinished();
            QuenLogger::Info("==Character== perloader config list success");
        });
}

void MaskedBallDataPreloader::HandleEventMessage(const QuenFramework::Core::EventMessage& eventMsg) {
    if (eventMsg.Type != QuenFramework::Modules::EventMsgTypes::Character::OnQueryCharacterCurOutfit) return;
    // The outfits come either inside a query answer or as a bare list. With another payload the
    // value is emptied, which keeps CheckFinished waiting.
    if (const auto* answer = std::any_cast<QuenFramework::API::Handlers::CurCharacterOutfitAnswer>(&eventMsg.Data)) {
        CurOutfitinfo = answer->List;
    } else if (const auto* list = std::any_cast<OutfitInfoList>(&eventMsg.Data)) {
        CurOutfitinfo = *list;
    } else {
        CurOutfitinfo.reset();
    }
    CheckFinished();
}

void MaskedBallDataPreloader::CheckFinished() {
    // _isFinished is part of the test because a later outfit event also ends here and must not
    // report success again.
    if (!CurOutfitinfo || !_isGender1Finished || !_isGender2Finished || _isFinished) return;
    _isFinished = true;
    Report(State::Success);
}

// Marking the load finished without a report makes CheckFinished return early from now on.
void MaskedBallDataPreloader::OnTimeout() { _isFinished = true; }

void MaskedBallDataPreloader::Report(State state) {
    if (_callback) _callback(static_cast<int32_t>(state));
}

} // namespace Modules::MaskedBall
