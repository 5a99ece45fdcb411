// The chat-bubble catalogue as the web server describes it, cached for the load of the module.
// Concurrent asks for one bubble share one request; callers are answered on the main thread, or
// never when no answer comes within 5 s.
//
//   bubbles.GetBubbleInfo(id, [](int result, const BubbleInfo& info) { ... });
//   bubbles.DisplayPreview(screen, id, previewImage);
#pragma once

#include "comm/API/Http/Model/DecorationModels.h"
#include "comm/Modules/Foundation/detail/MainThreadHop.h"
#include "comm/Network/Http/HttpCallbacks.h"
#include "engine/Objects/Behaviour.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Timer/CallbackTimeoutHolder.h"
#include "framework/UI/IUriImage.h"
#include "framework/UI/UIImageDisplayOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace QuenFramework::Modules::Foundation {

class BubbleManager final : public GlobalManagerCenter::GlobalManager {
public:
    using BubbleInfo = API::Http::Model::BubbleInfo;
    using GetBubbleInfoCallback = std::function<void(int32_t result, const BubbleInfo& info)>;

    static constexpr int TimeoutSeconds = 5;

    // On the global wheel timer.
    BubbleManager();
    explicit BubbleManager(Timer::ITimer& timer);
    BubbleManager(const BubbleManager&) = delete;
    BubbleManager& operator=(const BubbleManager&) = delete;

    // Any thread; continues on the main thread. A cached record answers at once with result 0.
    void GetBubbleInfo(int32_t bubbleID, GetBubbleInfoCallback callback);
    // The server's answer; main thread only. A record is cached even when no one waits any more.
    void OnGetBubbleInfo(bool successful, const HttpResponseHeaders& headers, const std::optional<BubbleInfo>& result,
                         const std::optional<std::string>& errMsg);

    // Main thread only. Tags the slot with the bubble and shows its preview once the record is
    // known, unless the slot was re-bound or destroyed meanwhile; a failed fetch leaves the slot
    // as it was. The short form uses the placeholder options.
    void DisplayPreview(TesselEngine::Behaviour* context, int32_t bubbleID, UI::IUriImage* image);
    void DisplayPreview(TesselEngine::Behaviour* context, int32_t bubbleID, UI::IUriImage* image, const UI::UIImageDisplayOptions* opts);

private:
    std::unordered_map<int32_t, BubbleInfo> _bubbleInfos;
    Timer::CallbackTimeoutHolder<int32_t, GetBubbleInfoCallback> _holder;
    UI::UIImageDisplayOptions _defaultAvatarDisplayOpts;
    Detail::LifeToken _life;
};

} // namespace QuenFramework::Modules::Foundation
