/*
 * Changes the card in a chain of asynchronous steps: ModifyUserCard keeps the callback and uploads
 * a new image if there is one, the name and file name go to the host, and the host's answer
 * reports the result and starts a fresh query. The query's answer and the change notices of
 * members both end in ApplyCard, which writes the record and refreshes the name plate. Host
 * answers come in through FeatureRegistry between OnStart and OnStop, while upload answers come
 * straight to a lambda guarded by _alive.
 */
#include "ball/world/props/MaskedBallUserCardManager.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/BuiltinSprite.h"
#include "framework/UI/UIImageLoader.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace Modules::MaskedBall {

using QuenFramework::API::CppRequest::MaskedBallCppRequest;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::Handlers::MaskedBallUserCardManagerHandlers;
using QuenFramework::API::Http::MaskedBallHttpAPI;
using QuenFramework::Log::QuenLogger;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

void Toast(const char* key) { TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get(key)); }

void Post(int32_t type, std::any data = {}) {
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
}

// With the error_code overload a path that cannot be examined counts as no file instead of
// throwing. A directory does not count as a file either.
bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The member's avatar in the room, or null.
PlayerController* MemberOf(int32_t maskedID) {
    PlayerController* controller = nullptr;
    // The scene controller is checked first, so outside the scene MaskedBallManager::Get() is not
    // called and the answer is null.
    auto* room = MaskedBallSceneController() != nullptr ? &MaskedBallManager::Get() : nullptr;
    if (room == nullptr || !room->TryGetGameObjectWithMaskID(maskedID, controller)) return nullptr;
    return controller;
}

// Both values are written as they came, so an absent one clears what the record held. The record
// changes before the plate is told to update, and it changes even for a member who has no behavior
// to refresh.
void ApplyCard(PlayerController& member, const std::optional<std::string>& name, const std::optional<std::string>& avatar) {
    if (const auto& info = member.Info()) {
        info->MakedBallName = name;
        info->MaskedAvatar = avatar;
    }
    if (auto* behavior = member.PlayerBehavior()) behavior->UpdateNickName();
}

void ShowPlaceholder(QuenFramework::UI::IUriImage* image) {
    QuenFramework::UI::UIImageLoader::DisplaySprite(
        image, QuenFramework::UI::BuiltinSprite::Load(QuenGame::PathUtils::CommonTexture("ui_default_image_placeholder")));
}

} // namespace

const char* ToString(MaskedBallUserCardManager::Result result) {
    using R = MaskedBallUserCardManager::Result;
    // Having no default case lets a compiler warn about an enumerator without a name; a value
    // outside the enum ends at "Unknown".
    switch (result) {
    case R::Success: return "Success";
    case R::SensitiveWord: return "SensitiveWord";
    case R::UploadFileFailure: return "UploadFileFailure";
    case R::Failure: return "Failure";
    }
    return "Unknown";
}

// The number in _alive is not used. What counts is that the pointer lives exactly as long as the
// manager, which is what the weak copies test.
MaskedBallUserCardManager::MaskedBallUserCardManager() : _alive(std::make_shared<int>(0)) {}

// Unregisters here too, so that a manager destroyed without OnStop does not leave its pointer in
// the registry.
MaskedBallUserCardManager::~MaskedBallUserCardManager() { FeatureRegistry<MaskedBallUserCardManagerHandlers>::Unregister(this); }

MaskedBallUserCardManager& MaskedBallUserCardManager::Get() { return MaskedBallSceneManager<MaskedBallUserCardManager>(); }

void MaskedBallUserCardManager::OnStart() {
    SceneBusinessManager::OnStart();
    FeatureRegistry<MaskedBallUserCardManagerHandlers>::Register(this);
}

void MaskedBallUserCardManager::OnStop() {
    FeatureRegistry<MaskedBallUserCardManagerHandlers>::Unregister(this);
    SceneBusinessManager::OnStop();
}

void MaskedBallUserCardManager::OpenPhotoPicker(PathCallback callback) {
    // Stored before the request goes out, so the callback is in place however soon the host
    // answers.
    _openPhotoPickerCallback = std::move(callback);
    QuenFramework::API::ToNative::RouteOpToNative::OpenPhotoPicker();
}

void MaskedBallUserCardManager::OnSelectedImageFromPhotoPicker(int32_t result, const PhotoPickerInfo& info) {
    if (result != 0 || !_openPhotoPickerCallback) return;
    // A missing path is passed on as an empty string, which ModifyUserCard takes as no new image.
    // The callback stays stored until the next OpenPhotoPicker replaces it.
    _openPhotoPickerCallback(info.FilePath.value_or(std::string()));
}

void MaskedBallUserCardManager::ModifyUserCard(const std::string& name, const std::string& avatarPath, const std::string& oldAvatar,
                                               ResultCallback callback) {
    // Kept before the first request, since the later steps report only through this slot.
    _callbacks = std::move(callback);
    if (!FileExists(avatarPath)) {
        UpdMaskedBallUserCard(name, oldAvatar);
        return;
    }
    std::weak_ptr<int> alive = _alive;
    // The name is captured by value because the caller's string may be gone when the upload
    // answers.
    MaskedBallHttpAPI::UploadAvatar(avatarPath, [this, alive, name](bool successful, const auto&, std::optional<MaskedBallHttpAPI::FileInfo> reply,
                                                                    std::optional<std::string> errMsg) {
        // Must come before any use of this, which dangles once the manager has been destroyed.
        if (alive.expired()) return;
        OnUploadAvatar(name, successful, reply, errMsg);
    });
}

void MaskedBallUserCardManager::OnUploadAvatar(const std::string& name, bool successful, const std::optional<MaskedBallHttpAPI::FileInfo>& reply,
                                               const std::optional<std::string>& errMsg) {
    // No usable reply at all, unlike a reply whose Code refuses the image, which the switch below
    // sorts out.
    if (!successful || !reply.has_value()) {
        Toast("upload_failed");
        InvokeCallback(Result::UploadFileFailure);
        QuenLogger::Error("MaskedBall UploadAvatar err={0}", errMsg.value_or(std::string()));
        return;
    }
    switch (reply->Code) {
    // Returns without calling the callback: the change is only half done, and its result is known
    // when the host has answered the update.
    case 0: UpdMaskedBallUserCard(name, reply->FileName.value_or(std::string())); return;
    case UploadIllegal: Toast("profile_upload_avatar_illegal"); break;
    case UploadLimited: Toast("user_limit_function"); break;
    default: Toast("upload_failed"); break;
    }
    // The refusals share one result, and only the toast tells them apart. Code -5, for example,
    // shows "user_limit_function" and reports UploadFileFailure.
    InvokeCallback(Result::UploadFileFailure);
}

void MaskedBallUserCardManager::UpdMaskedBallUserCard(const std::string& name, const std::string& fileName) {
    MaskedBallCppRequest::UpdMaskedBallUserCard(name, fileName);
}

void MaskedBallUserCardManager::OnUpdMaskedBallUserCard(int32_t result, const MaskedBallUserCardInfo&) {
    // A refused name differs from other failures by its toast; the callback gets Failure for both.
    if (result == NameRefused) {
        Toast("profile_upload_name_illegal");
        InvokeCallback(Result::Failure);
        return;
    }
    if (result != 0) {
        InvokeCallback(Result::Failure);
        return;
    }
    // The card that came with this answer is not used; the new query fetches it and
    // OnQueryMaskedBallUserCard applies it. Success can therefore reach the callback while the
    // record and the plate still show the old card.
    MaskedBallCppRequest::QueryMaskedBallUserCard();
    InvokeCallback(Result::Success);
}

// A refused query or change carries no card to apply: the records and plates stay as they are.
void MaskedBallUserCardManager::OnQueryMaskedBallUserCard(int32_t result, const MaskedBallUserCardInfo& card) {
    if (result != 0) {
        QuenLogger::Info("MaskedBall OnQueryMaskedBallUserCard result={0}", result);
        return;
    }
    FreeCnt = card.FreeCnt;
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    // With nobody signed in, or no own avatar in the room, only the card's display is skipped:
    // FreeCnt is already updated and the event still goes out.
    if (master != nullptr) {
        if (auto* own = MemberOf(master->UserID())) ApplyCard(*own, card.Name, card.Avatar);
    }
    Post(Events::OnQueryMaskedBallUserCard);
}

void MaskedBallUserCardManager::OnMemberMaskedBallUserCardChg(int32_t result, const MaskedBallUserCardChgInfo& card) {
    if (result != 0) {
        QuenLogger::Info("MaskedBall OnMemberMaskedBallUserCardChg result={0}", result);
        return;
    }
    if (auto* member = MemberOf(card.UserID)) ApplyCard(*member, card.Name, card.Avatar);
    // Posted even if the member was not found. The data holds a MaskedBallUserCardChgInfo, and
    // std::any gives it back only as exactly that type.
    Post(Events::OnMemberMaskedBallUserCardChg, card);
}

void MaskedBallUserCardManager::InvokeCallback(Result result) {
    if (_callbacks) _callbacks(result);
    QuenLogger::Info("Maskedball UpdUserCard {0}", ToString(result));
}

void MaskedBallUserCardManager::DisplayAvatar(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, int32_t maskedID,
                                              AvatarSize size) const {
    const auto* member = MemberOf(maskedID);
    // An unknown member leaves the slot as it was; the placeholder is for a known member without a
    // usable file name.
    if (member == nullptr || member->Info() == nullptr) {
        QuenLogger::Error("MaskedBall DisplayAvatar maskedID={0} Error", maskedID);
        return;
    }
    const std::string file = member->Info()->GetAvatar();
    if (file.empty()) {
        ShowPlaceholder(image);
        return;
    }
    std::string url;
    try {
        url = MaskedBallHttpAPI::BuildAvatarUrl(file, size);
    } catch (const QuenFramework::ArgumentException&) {
        // A file name that is not one plain path component could point the load anywhere.
        QuenLogger::Error("MaskedBall DisplayAvatar maskedID={0} avatar file is not a plain name", maskedID);
        ShowPlaceholder(image);
        return;
    }
    if (auto* loader = QuenFramework::App::Current().UIImageLoader()) loader->Display(context, image, url, false);
}

} // namespace Modules::MaskedBall
