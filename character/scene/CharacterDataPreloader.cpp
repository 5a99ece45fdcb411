/*
 * Loads the data for the dress-up scene in two steps: the user card first, then the requests that
 * depend on its gender and on whether the user is signed in. Answers may come in any order; each
 * one stores its piece and calls CheckFinished, which reports Success once the last needed piece
 * is present. The worn outfits take a different road from the HTTP replies: they arrive as an
 * event message. Callbacks hold only a weak pointer, so an answer that comes after the preloader
 * is gone is dropped.
 */
#include "character/scene/CharacterDataPreloader.h"

#include "character/scene/CharacterManager.h"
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
#include "framework/Utils/Format.h"

namespace Modules::Character {

using QuenFramework::GlobalManagerCenter;
using QuenFramework::Log::QuenLogger;
using QuenFramework::API::Http::CharacterHttpAPI;
using namespace QuenFramework::API::Http::Model;
using OutfitInfoList = QuenFramework::API::CppResponse::Model::Character::OutfitInfoList;

namespace {

int32_t MasterID() { return GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

// The HTTP answers write the members without a lock, so one delivered on another thread throws
// here before it touches anything.
void RequireMainThread() {
    if (!QuenFramework::MainThreadDispatcher::IsMainThread()) throw QuenFramework::InvalidOperationException("MUST be called from MainThread");
}

std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

// Log form of an optional list: "null" when absent, otherwise its size, so three entries give
// "[3]".
template <class T>
std::string ListText(const std::optional<std::vector<T>>& list) {
    if (!list) return "null";
    return QuenFramework::Utils::Format("[{0}]", static_cast<int64_t>(list->size()));
}

} // namespace

// Listening starts here, before OnUserCard sends the outfit query, so its answer cannot be missed.
// An answer that comes before the card is kept, and CheckFinished waits for _hasCard.
CharacterDataPreloader::CharacterDataPreloader(OpenSceneParams param) : Param(param) {
    RegisterEventMessage(QuenFramework::Modules::EventMsgTypes::Character::OnQueryCharacterCurOutfit);
}

int32_t CharacterDataPreloader::UserID() const { return Param.UserID != 0 ? Param.UserID : MasterID(); }

// The object must already be owned by a shared_ptr: otherwise weak_from_this yields an empty
// pointer and the card's arrival does nothing.
void CharacterDataPreloader::LoadData(std::function<void(int32_t state)> callback) {
    _callback = std::move(callback);
    std::weak_ptr<CharacterDataPreloader> weak = weak_from_this();
    GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::UserManager>().GetUserCard(
        UserID(),
        [weak](int32_t, const QuenFramework::API::FromNative::Model::User::UserCard& card) {
            if (auto self = weak.lock()) {
                // The shown user is recorded before the further requests go out, since
                // CharacterManager's user data must be usable before its scene exists.
                CharacterManager::SetCurUser(card);
                self->OnUserCard(card.UserID, card.Gender);
            }
        },
        false);
}

// Sends two requests for another user and four for the signed-in one. _hasCard and _isMaster are
// set first because CheckFinished, which every answer calls, reads both.
void CharacterDataPreloader::OnUserCard(int32_t userID, int32_t gender) {
    _hasCard = true;
    _isMaster = userID == MasterID();
    std::weak_ptr<CharacterDataPreloader> weak = weak_from_this();
    if (_isMaster) {
        CharacterHttpAPI::GetOutfitStyleConfigList(
            [weak](bool successful, const QuenFramework::HttpResponseHeaders&, std::optional<OutfitStyleConfigListInfo> reply,
                   std::optional<std::string> error) {
                RequireMainThread();
                auto self = weak.lock();
                if (!self) return;
                if (!successful || !reply) {
                    QuenLogger::Error("==Character==  perloader style list err={0}", Text(error));
                    self->Report(State::Failed);
                    return;
                }
                // A reply lacking either list is refused as a failure. Storing it would make
                // TabConfig non-empty, and CheckFinished would count the tabs as loaded.
                if (!reply->FaceStyleList || !reply->WearStyleList) {
                    QuenLogger::Error("==Character== perloader tabConfig style tabConfig.FaceStyleList={0} tabConfig.WearStyleList = {1}",
                                      ListText(reply->FaceStyleList), ListText(reply->WearStyleList));
                    self->Report(State::Failed);
                    return;
                }
                // A filled optional is the mark that this piece has arrived; there is no separate
                // flag or counter.
                self->TabConfig = std::move(reply);
                self->CheckFinished();
                QuenLogger::Info("==Character== perloader tab style success");
            });
        CharacterHttpAPI::GetFaceSuitConfig(gender, [weak](bool successful, const QuenFramework::HttpResponseHeaders&,
                                                           std::optional<OutfitFaceSuitConfigList> reply, std::optional<std::string> error) {
            RequireMainThread();
            auto self = weak.lock();
            if (!self) return;
            if (!successful || !reply) {
                QuenLogger::Error("==Character== perloader suit config list err={0}", Text(error));
                self->Report(State::Failed);
                return;
            }
            self->SuitConfigList = std::move(reply);
            self->CheckFinished();
            QuenLogger::Info("==Character== perloader suit config success");
        });
    }
    CharacterHttpAPI::GetOutfitConfigList(gender, [weak](bool successful, const QuenFramework::HttpResponseHeaders&,
                                                         std::optional<OutfitConfigList> reply, std::optional<std::string> error) {
        RequireMainThread();
        auto self = weak.lock();
        if (!self) return;
        if (!successful || !reply) {
            QuenLogger::Error("==Character== perloader config list err={0}", Text(error));
            self->Report(State::Failed);
            return;
        }
        self->ConfigList = std::move(reply);
        self->CheckFinished();
        QuenLogger::Info("==Character== perloader config list success");
    });
    // This request has no callback: the answer comes back through HandleEventMessage.
    QuenFramework::API::CppRequest::CharacterCppRequest::QueryCurCharacterOutfit(UserID());
}

// Once finished or timed out, later outfit events are ignored, so they cannot replace the list
// already gathered.
void CharacterDataPreloader::HandleEventMessage(const QuenFramework::Core::EventMessage& eventMsg) {
    if (eventMsg.Type != QuenFramework::Modules::EventMsgTypes::Character::OnQueryCharacterCurOutfit || _isFinished) return;
    // The payload may be the answer wrapper or a bare list. With any other type the list is
    // cleared, and CheckFinished then keeps waiting for a usable answer.
    if (const auto* answer = std::any_cast<QuenFramework::API::Handlers::CurCharacterOutfitAnswer>(&eventMsg.Data)) {
        CurOutfitinfo = answer->List;
    } else if (const auto* list = std::any_cast<OutfitInfoList>(&eventMsg.Data)) {
        CurOutfitinfo = *list;
    } else {
        CurOutfitinfo.reset();
    }
    CheckFinished();
}

void CharacterDataPreloader::CheckFinished() {
    if (!_hasCard || !ConfigList || !CurOutfitinfo) return;
    if (_isMaster && (!TabConfig || !SuitConfigList)) return;
    if (_isFinished) return;
    // Set before the callback runs: if the callback leads to another outfit event, as
    // CharacterManager::UpdatePreloadData does by posting one, the event is ignored and Success is
    // not reported twice.
    _isFinished = true;
    Report(State::Success);
}

void CharacterDataPreloader::OnTimeout() { _isFinished = true; }

void CharacterDataPreloader::Report(State state) {
    if (_callback) _callback(static_cast<int32_t>(state));
}

} // namespace Modules::Character
