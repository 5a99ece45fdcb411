// Other users' cards and honors as the host knows them, cached for the load of the module, and
// the host's account-state query. Concurrent asks for one user share one host request; callers
// are answered on the main thread, or never when the host does not answer within 5 s.
//
//   users.GetUserCard(id, [](int result, const UserCard& card) { ShowName(card.UserName); }, false);
//   if (auto card = users.TryGetUserCard(id)) ShowName(card->UserName);
//   users.DisplayAvatar(screen, id, avatarImage, UserHttpAPI::UserAvatarSize::Small);
#pragma once

#include "comm/API/CppResponse/Model/App/AppModels.h"
#include "comm/API/Handlers/FoundationHandlers.h"
#include "comm/API/Handlers/IUserLookup.h"
#include "comm/API/Http/UserHttpAPI.h"
#include "comm/Modules/Foundation/detail/MainThreadHop.h"
#include "engine/Objects/Behaviour.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Timer/CallbackTimeoutHolder.h"
#include "framework/UI/IUriImage.h"
#include "framework/UI/UIImageDisplayOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

namespace QuenFramework::Modules::Foundation {

class UserManager final : public GlobalManagerCenter::GlobalManager, public API::Handlers::IUserLookup, public API::Handlers::UserManagerHandlers {
public:
    using UserAccountState = API::CppResponse::Model::App::UserAccountState;
    using GetUserAccountStateCallback = std::function<void(int32_t result, const UserAccountState& state)>;
    using UserAvatarSize = API::Http::UserHttpAPI::UserAvatarSize;

    static constexpr int TimeoutSeconds = 5;

    // The host's result codes of an account-state query.
    static constexpr int32_t ResultNoExists = 1020010;
    static constexpr int32_t ResultForbidden = 1020028;
    static constexpr int32_t ResultCancellation = 1020058;

    // On the global wheel timer. Registers itself as the user lookup of the host requests and as
    // the host handlers' user manager.
    UserManager();
    explicit UserManager(Timer::ITimer& timer);
    ~UserManager() override;
    UserManager(const UserManager&) = delete;
    UserManager& operator=(const UserManager&) = delete;

    // Any thread; continue on the main thread. Unless forceSync, a cached record answers at once
    // with result 0; otherwise the first waiter for the id asks the host.
    void GetUserCard(int32_t userID, GetUserCardCallback callback, bool forceSync) override;
    void GetUserHonor(int32_t userID, GetUserHonorCallback callback, bool forceSync) override;
    // Never cached.
    void QueryUserAccountState(int32_t userID, GetUserAccountStateCallback callback);

    // The host's answers; main thread only. Cards and honors are cached whatever the result,
    // even when no one waits any more.
    void OnSyncUserCard(int32_t result, const UserCard& card) override;
    void OnSyncUserHonor(int32_t result, const UserHonor& honor) override;
    void OnQueryUserAccountState(int32_t result, const UserAccountState& state) override;

    [[nodiscard]] std::optional<UserCard> TryGetUserCard(int32_t userID) const override;
    [[nodiscard]] std::optional<UserHonor> TryGetUserHonor(int32_t userID) const override;

    // Main thread only. Tags the slot with the user and shows the avatar once the card is known,
    // unless the slot was re-bound or destroyed meanwhile; a failed card shows the failure sprite.
    // context: the screen component that owns the slot. The short form uses the placeholder options.
    void DisplayAvatar(TesselEngine::Behaviour* context, int32_t userID, UI::IUriImage* image, UserAvatarSize size);
    void DisplayAvatar(TesselEngine::Behaviour* context, int32_t userID, UI::IUriImage* image, UserAvatarSize size,
                       const UI::UIImageDisplayOptions* opts);

    // Prefetches the signed-in user's card and honor.
    void OnInitData() override;
    void OnDestroy() override;
    // Main thread only: forgets every card and honor waiter without calling it, and both caches.
    void Clear();

    // The account state a query's result code stands for.
    [[nodiscard]] static API::CppResponse::Model::App::AccountState AccountStateOf(int32_t result);

private:
    std::unordered_map<int32_t, UserCard> _userCards;
    std::unordered_map<int32_t, UserHonor> _userHonors;
    Timer::CallbackTimeoutHolder<int32_t, GetUserCardCallback> _userCardCallbackHolder;
    Timer::CallbackTimeoutHolder<int32_t, GetUserHonorCallback> _userHonorCallbackHolder;
    Timer::CallbackTimeoutHolder<int32_t, GetUserAccountStateCallback> _userAccountStateCallbackHolder;
    UI::UIImageDisplayOptions _defaultAvatarDisplayOpts;
    Detail::LifeToken _life;
};

} // namespace QuenFramework::Modules::Foundation
