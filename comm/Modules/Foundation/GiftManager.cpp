/*
 * Answers gift lookups from a cache and fills it from the web server on a miss. A miss parks the
 * callback in the timeout holder under its product ID and sends one request; the reply stores the
 * record, then releases the callbacks parked for it. The image display methods are built on the
 * same lookup, so a cached gift and a fetched one take the same path. The cache and the holder are
 * used on the main thread only, which is why they need no lock.
 */
#include "comm/Modules/Foundation/GiftManager.h"

#include "comm/API/Http/GiftHttpAPI.h"
#include "comm/Modules/Foundation/detail/SlotBinding.h"
#include "framework/GlobalWheelTimer.h"
#include "framework/Log/QuenLogger.h"

#include <chrono>
#include <vector>

namespace QuenFramework::Modules::Foundation {

using Detail::RequireMainThread;

namespace {

// Each size has its own image version; a size the server does not know gets the small image's
// name without a version.
std::string GiftImageUrl(int32_t productID, const GiftManager::GiftInfo& info, GiftManager::GiftImageSize size) {
    using API::Http::GiftHttpAPI;
    using Size = GiftManager::GiftImageSize;
    switch (size) {
    case Size::Large: return GiftHttpAPI::BuildGiftUrl(productID, info.Static_l_ts, "l");
    case Size::Small: return GiftHttpAPI::BuildGiftUrl(productID, info.Static_s_ts, "s");
    case Size::Middle: return GiftHttpAPI::BuildGiftUrl(productID, info.Static_m_ts, "m");
    }
    return GiftHttpAPI::BuildGiftUrl(productID, 0, "s");
}

} // namespace

GiftManager::GiftManager() : GiftManager(GlobalWheelTimer::Current()) {}

GiftManager::GiftManager(Timer::ITimer& timer)
    : _holder(timer, std::chrono::seconds(TimeoutSeconds)), _defaultAvatarDisplayOpts(Detail::PlaceholderDisplayOptions()) {}

void GiftManager::GetGiftProductInfo(int32_t productID, GetGiftInfoCallback callback) {
    _life.RunOnMainThread([this, productID, callback = std::move(callback)]() mutable {
        if (auto it = _giftInfos.find(productID); it != _giftInfos.end()) {
            if (callback) callback(0, it->second);
            return;
        }
        // False means a request for this product is already under way, and its reply will answer
        // this callback too.
        if (!_holder.StartTimeoutTask(productID, std::move(callback))) return;
        // The reply hops back through the life token: it may land after this manager is gone.
        API::Http::GiftHttpAPI::GetGiftItemInfo(productID, [this, life = _life.Weak()](bool successful, const HttpResponseHeaders& headers,
                                                                                      std::optional<GiftProductInfo> result,
                                                                                      std::optional<std::string> errMsg) {
            // This must come before any use of this, which may dangle by then.
            if (life.expired()) return;
            OnGetGiftProductInfo(successful, headers, result, errMsg);
        });
    });
}

void GiftManager::OnGetGiftProductInfo(bool successful, const HttpResponseHeaders&, const std::optional<GiftProductInfo>& result,
                                       const std::optional<std::string>&) {
    RequireMainThread();
    // The waiters are not told of a failure; they stay in the holder until the timeout drops them.
    if (!successful) return;
    if (!result || !result->GiftInfo) {
        Log::QuenLogger::Error("GiftManager OnGetGiftProductInfo Error");
        return;
    }
    const GiftInfo& info = *result->GiftInfo;
    // Stored before the callbacks run, so one that asks for the same gift again is answered from
    // the cache.
    _giftInfos.insert_or_assign(info.ProductID, info);
    std::vector<GetGiftInfoCallback> callbacks;
    if (!_holder.TryCancel(info.ProductID, callbacks)) return;
    for (auto& callback : callbacks)
        if (callback) callback(0, info);
}

void GiftManager::DisplayGiftAvatar(TesselEngine::Behaviour* context, int32_t productID, UI::IUriImage* image, GiftImageSize size) {
    DisplayGiftAvatar(context, productID, image, size, &_defaultAvatarDisplayOpts);
}

void GiftManager::DisplayGiftAvatar(TesselEngine::Behaviour* context, int32_t productID, UI::IUriImage* image, GiftImageSize size,
                                    const UI::UIImageDisplayOptions* opts) {
    Detail::CheckDisplayCall(context, image, opts);
    const Detail::SlotBinding binding(context, image, productID);
    // The options are copied because the callback may run after the caller's opts is gone.
    GetGiftProductInfo(productID, [binding, productID, size, options = *opts](int32_t, const GiftInfo& info) {
        // Null once the slot was re-bound or destroyed while the request ran.
        if (binding.Image() == nullptr) return;
        binding.Display(GiftImageUrl(productID, info, size), options);
    });
}

} // namespace QuenFramework::Modules::Foundation
