/*
 * Fetches user cards, honors and account states from the host and shares each answer among the
 * callers waiting for it. A fetch hops to the main thread, tries the cache for cards and honors,
 * then parks its callback in the holder of its kind and asks the host; the matching On... method
 * ends the wait and calls the waiters. DisplayAvatar is built on GetUserCard and draws from its
 * callback. Caches and holders are touched without locks, which is why the answers insist on the
 * main thread.
 */
#include "comm/Modules/Foundation/UserManager.h"

#include "comm/API/CppRequest/CommonCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/detail/SlotBinding.h"
#include "framework/Core/Exceptions.h"
#include "framework/GlobalWheelTimer.h"
#include "framework/Log/QuenLogger.h"
#include "framework/UI/UIImageLoader.h"

#include <chrono>
#include <vector>

namespace QuenFramework::Modules::Foundation {

using API::CppResponse::Model::App::AccountState;
using API::Handlers::FeatureRegistry;
using API::Handlers::IUserLookup;
using API::Handlers::UserManagerHandlers;
using Detail::RequireMainThread;

namespace {

// Ends the id's wait; the waiters are called only when the time limit had not passed yet.
template <class Callback, class Record>
void CallWaiters(Timer::CallbackTimeoutHolder<int32_t, Callback>& holder, int32_t userID, int32_t result, const Record& record) {
    // The callbacks are moved to a local list first and called after the wait has ended, so the
    // loop does not walk the holder's own storage while a callback starts another fetch.
    std::vector<Callback> callbacks;
    if (!holder.TryCancel(userID, callbacks)) return;
    for (auto& callback : callbacks) callback(result, record);
}

// Hands out a copy, so a caller's record stays valid after the cache entry is overwritten or
// cleared. Empty means not cached; the host is not asked.
template <class Cache>
auto Find(const Cache& cache, int32_t userID) -> std::optional<typename Cache::mapped_type> {
    auto it = cache.find(userID);
    if (it == cache.end()) return std::nullopt;
    return it->second;
}

} // namespace

UserManager::UserManager() : UserManager(GlobalWheelTimer::Current()) {}

UserManager::UserManager(Timer::ITimer& timer)
    : _userCardCallbackHolder(timer, std::chrono::seconds(TimeoutSeconds)),
      _userHonorCallbackHolder(timer, std::chrono::seconds(TimeoutSeconds)),
      _userAccountStateCallbackHolder(timer, std::chrono::seconds(TimeoutSeconds)),
      _defaultAvatarDisplayOpts(Detail::PlaceholderDisplayOptions()) {
    // One object is entered under two interfaces, so the destructor has to take out both entries.
    FeatureRegistry<IUserLookup>::Register(this);
    FeatureRegistry<UserManagerHandlers>::Register(this);
}

UserManager::~UserManager() {
    FeatureRegistry<UserManagerHandlers>::Unregister(this);
    FeatureRegistry<IUserLookup>::Unregister(this);
}

void UserManager::GetUserCard(int32_t userID, GetUserCardCallback callback, bool forceSync) {
    _life.RunOnMainThread([this, userID, callback = std::move(callback), forceSync]() mutable {
        if (!forceSync) {
            // On the main thread this answers before GetUserCard returns, so callers must have
            // their own state ready before the call.
            if (auto it = _userCards.find(userID); it != _userCards.end()) {
                if (callback) callback(0, it->second);
                return;
            }
        }
        // A forced sync skips the cache but not this check: while a request for the id is under
        // way, it joins those waiters and sends nothing.
        if (!_userCardCallbackHolder.StartTimeoutTask(userID, std::move(callback))) return;
        API::ToNative::UserOpToNative::SyncUserCard(userID);
    });
}

void UserManager::GetUserHonor(int32_t userID, GetUserHonorCallback callback, bool forceSync) {
    _life.RunOnMainThread([this, userID, callback = std::move(callback), forceSync]() mutable {
        if (!forceSync) {
            if (auto it = _userHonors.find(userID); it != _userHonors.end()) {
                if (callback) callback(0, it->second);
                return;
            }
        }
        if (!_userHonorCallbackHolder.StartTimeoutTask(userID, std::move(callback))) return;
        API::ToNative::UserOpToNative::SyncUserHonor(userID);
    });
}

void UserManager::QueryUserAccountState(int32_t userID, GetUserAccountStateCallback callback) {
    _life.RunOnMainThread([this, userID, callback = std::move(callback)]() mutable {
        // No cache is tried here, yet overlapping queries for one id still share a request.
        if (!_userAccountStateCallbackHolder.StartTimeoutTask(userID, std::move(callback))) return;
        API::CppRequest::CommonCppRequest::QueryUserAccountState(userID);
    });
}

void UserManager::OnSyncUserCard(int32_t result, const UserCard& card) {
    RequireMainThread();
    // Stored before the waiters run, so a waiter that calls TryGetUserCard for this user already
    // finds the new card.
    _userCards.insert_or_assign(card.UserID, card);
    CallWaiters(_userCardCallbackHolder, card.UserID, result, card);
}

void UserManager::OnSyncUserHonor(int32_t result, const UserHonor& honor) {
    RequireMainThread();
    _userHonors.insert_or_assign(honor.UserID, honor);
    CallWaiters(_userHonorCallbackHolder, honor.UserID, result, honor);
}

void UserManager::OnQueryUserAccountState(int32_t result, const UserAccountState& state) {
    RequireMainThread();
    // The state passed on is derived from the result code, replacing whatever the host's record
    // held. A result of 1020010 reaches the waiters with State NoExists and the code itself
    // unchanged.
    UserAccountState answered = state;
    answered.State = AccountStateOf(result);
    CallWaiters(_userAccountStateCallbackHolder, answered.UserID, result, answered);
}

// Codes outside the listed ones, for example 1, become Unnormal.
AccountState UserManager::AccountStateOf(int32_t result) {
    switch (result) {
    case 0: return AccountState::Normal;
    case ResultNoExists: return AccountState::NoExists;
    case ResultForbidden: return AccountState::Forbidden;
    case ResultCancellation: return AccountState::Cancellation;
    default: return AccountState::Unnormal;
    }
}

std::optional<IUserLookup::UserCard> UserManager::TryGetUserCard(int32_t userID) const { return Find(_userCards, userID); }

std::optional<IUserLookup::UserHonor> UserManager::TryGetUserHonor(int32_t userID) const { return Find(_userHonors, userID); }

void UserManager::DisplayAvatar(TesselEngine::Behaviour* context, int32_t userID, UI::IUriImage* image, UserAvatarSize size) {
    DisplayAvatar(context, userID, image, size, &_defaultAvatarDisplayOpts);
}

void UserManager::DisplayAvatar(TesselEngine::Behaviour* context, int32_t userID, UI::IUriImage* image, UserAvatarSize size,
                                const UI::UIImageDisplayOptions* opts) {
    Detail::CheckDisplayCall(context, image, opts);
    // Binding comes before the fetch so that the latest request wins: if the slot is bound to user
    // 7 and then to user 9, the late card of 7 finds no image and draws nothing.
    const Detail::SlotBinding binding(context, image, userID);
    // The options are copied into the callback because the card may arrive after the caller's opts
    // object is gone.
    GetUserCard(
        userID,
        [binding, userID, size, options = *opts](int32_t result, const UserCard& card) {
            UI::IUriImage* slot = binding.Image();
            if (slot == nullptr) return;
            if (result != 0) {
                UI::UIImageLoader::DisplaySprite(slot, options.FailureSprite);
                return;
            }
            std::string url;
            try {
                // Throws on a refused file name. Caught here, since an exception leaving this
                // callback would end the loop in CallWaiters and cost the remaining waiters their
                // answer.
                url = API::Http::UserHttpAPI::BuildUserAvatarUrl(userID, card.AvatarFileName, size);
            } catch (const ArgumentException& refused) {
                // The file name comes from the server; one that is not a plain name shows the failure.
                Log::QuenLogger::Warn("UserManager.DisplayAvatar userID={0}: {1}", userID, refused.what());
                UI::UIImageLoader::DisplaySprite(slot, options.FailureSprite);
                return;
            }
            binding.Display(url, options);
        },
        false);
}

void UserManager::OnInitData() {
    auto* master = MasterManager::TryGet();
    if (master == nullptr) return;
    const int32_t self = master->UserID();
    // No callback is needed, as the answers fill the caches through OnSyncUserCard and
    // OnSyncUserHonor. Records already cached cause no request.
    GetUserCard(self, nullptr, false);
    GetUserHonor(self, nullptr, false);
}

void UserManager::OnDestroy() {
    GlobalManager::OnDestroy();
    Clear();
}

// Afterwards the next GetUserCard goes to the host even for a user known before.
void UserManager::Clear() {
    RequireMainThread();
    _userCardCallbackHolder.CancelAll();
    _userHonorCallbackHolder.CancelAll();
    _userCards.clear();
    _userHonors.clear();
}

} // namespace QuenFramework::Modules::Foundation
