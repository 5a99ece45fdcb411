#include "comm/Modules/Foundation/BubbleManager.h"

#include "comm/API/Http/BubbleHttpAPI.h"
#include "framework/GlobalWheelTimer.h"

#include <chrono>
#include <vector>

namespace QuenFramework::Modules::Foundation {

using Detail::RequireMainThread;

BubbleManager::BubbleManager() : BubbleManager(GlobalWheelTimer::Current()) {}

BubbleManager::BubbleManager(Timer::ITimer& timer) : _holder(timer, std::chrono::seconds(TimeoutSeconds)) {}

void BubbleManager::GetBubbleInfo(int32_t bubbleID, GetBubbleInfoCallback callback) {
    _life.RunOnMainThread([this, bubbleID, callback = std::move(callback)]() mutable {
        if (auto it = _bubbleInfos.find(bubbleID); it != _bubbleInfos.end()) {
            if (callback) callback(0, it->second);
            return;
        }
        if (!_holder.StartTimeoutTask(bubbleID, std::move(callback))) return;
        // The reply may land after this manager is gone.
        API::Http::BubbleHttpAPI::GetBubbleItemInfo(bubbleID, [this, life = _life.Weak()](bool successful, const HttpResponseHeaders& headers,
                                                                                         std::optional<BubbleInfo> result,
                                                                                         std::optional<std::string> errMsg) {
            if (life.expired()) return;
            OnGetBubbleInfo(successful, headers, result, errMsg);
        });
    });
}

void BubbleManager::OnGetBubbleInfo(bool successful, const HttpResponseHeaders&, const std::optional<BubbleInfo>& result,
                                    const std::optional<std::string>&) {
    RequireMainThread();
    if (!successful || !result) return;
    const BubbleInfo& info = *result;
    _bubbleInfos.insert_or_assign(info.BubbleID, info);
    std::vector<GetBubbleInfoCallback> callbacks;
    if (!_holder.TryCancel(info.BubbleID, callbacks)) return;
    for (auto& callback : callbacks)
        if (callback) callback(0, info);
}

} // namespace QuenFramework::Modules::Foundation
