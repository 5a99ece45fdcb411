/*
 * Answers asks for bubble records from a map, or from a web request whose waiting callbacks sit in
 * the timeout holder. An ask hops to the main thread, and the reply comes back through
 * OnGetBubbleInfo, which fills the map before it answers. The map is touched on the main thread
 * alone and so has no lock. The previews are built on the same path, with a slot binding deciding
 * whether the answer still has an image to go to.
 */
#include "comm/Modules/Foundation/BubbleManager.h"

#include "comm/API/Http/BubbleHttpAPI.h"
#include "comm/Modules/Foundation/detail/SlotBinding.h"
#include "framework/GlobalWheelTimer.h"

#include <chrono>
#include <vector>

namespace QuenFramework::Modules::Foundation {

using Detail::RequireMainThread;

BubbleManager::BubbleManager() : BubbleManager(GlobalWheelTimer::Current()) {}

BubbleManager::BubbleManager(Timer::ITimer& timer)
    : _holder(timer, std::chrono::seconds(TimeoutSeconds)), _defaultAvatarDisplayOpts(Detail::PlaceholderDisplayOptions()) {}

void BubbleManager::GetBubbleInfo(int32_t bubbleID, GetBubbleInfoCallback callback) {
    _life.RunOnMainThread([this, bubbleID, callback = std::move(callback)]() mutable {
        if (auto it = _bubbleInfos.find(bubbleID); it != _bubbleInfos.end()) {
            if (callback) callback(0, it->second);
            return;
        }
        // False means a request for this id is already waiting and the callback has joined it: two
        // quick asks for bubble 7 send one request.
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
    // Waiting callers are not told of a failure; their callbacks stay in the holder until its
    // timeout.
    if (!successful || !result) return;
    const BubbleInfo& info = *result;
    // Stored before any callback runs, so one that asks for the same bubble again is answered from
    // the map.
    _bubbleInfos.insert_or_assign(info.BubbleID, info);
    std::vector<GetBubbleInfoCallback> callbacks;
    if (!_holder.TryCancel(info.BubbleID, callbacks)) return;
    for (auto& callback : callbacks)
        if (callback) callback(0, info);
}

void BubbleManager::DisplayPreview(TesselEngine::Behaviour* context, int32_t bubbleID, UI::IUriImage* image) {
    DisplayPreview(context, bubbleID, image, &_defaultAvatarDisplayOpts);
}

void BubbleManager::DisplayPreview(TesselEngine::Behaviour* context, int32_t bubbleID, UI::IUriImage* image,
                                   const UI::UIImageDisplayOptions* opts) {
    Detail::CheckDisplayCall(context, image, opts);
    // Tagged before asking, because a cached record may be answered during the call itself.
    const Detail::SlotBinding binding(context, image, bubbleID);
    // The options are copied, since the reply can come after the caller's opts object is gone.
    GetBubbleInfo(bubbleID, [binding, bubbleID, options = *opts](int32_t, const BubbleInfo& info) {
        if (binding.Image() == nullptr) return;
        binding.Display(API::Http::BubbleHttpAPI::BubblePreviewUrl(bubbleID, info.previewTimestamp), options);
    });
}

} // namespace QuenFramework::Modules::Foundation
