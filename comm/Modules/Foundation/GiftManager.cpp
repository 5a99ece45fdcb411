#include "comm/Modules/Foundation/GiftManager.h"

#include "comm/API/Http/GiftHttpAPI.h"
#include "framework/GlobalWheelTimer.h"
#include "framework/Log/QuenLogger.h"

#include <chrono>
#include <vector>

namespace QuenFramework::Modules::Foundation {

using Detail::RequireMainThread;

GiftManager::GiftManager() : GiftManager(GlobalWheelTimer::Current()) {}

GiftManager::GiftManager(Timer::ITimer& timer) : _holder(timer, std::chrono::seconds(TimeoutSeconds)) {}

void GiftManager::GetGiftProductInfo(int32_t productID, GetGiftInfoCallback callback) {
    _life.RunOnMainThread([this, productID, callback = std::move(callback)]() mutable {
        if (auto it = _giftInfos.find(productID); it != _giftInfos.end()) {
            if (callback) callback(0, it->second);
            return;
        }
        if (!_holder.StartTimeoutTask(productID, std::move(callback))) return;
        // The reply hops back through the life token: it may land after this manager is gone.
        API::Http::GiftHttpAPI::GetGiftItemInfo(productID, [this, life = _life.Weak()](bool successful, const HttpResponseHeaders& headers,
                                                                                      std::optional<GiftProductInfo> result,
                                                                                      std::optional<std::string> errMsg) {
            if (life.expired()) return;
            OnGetGiftProductInfo(successful, headers, result, errMsg);
        });
    });
}

void GiftManager::OnGetGiftProductInfo(bool successful, const HttpResponseHeaders&, const std::optional<GiftProductInfo>& result,
                                       const std::optional<std::string>&) {
    RequireMainThread();
    if (!successful) return;
    if (!result || !result->GiftInfo) {
        Log::QuenLogger::Error("GiftManager OnGetGiftProductInfo Error");
        return;
    }
    const GiftInfo& info = *result->GiftInfo;
    _giftInfos.insert_or_assign(info.ProductID, info);
    std::vector<GetGiftInfoCallback> callbacks;
    if (!_holder.TryCancel(info.ProductID, callbacks)) return;
    for (auto& callback : callbacks)
        if (callback) callback(0, info);
}

} // namespace QuenFramework::Modules::Foundation
