// The chat-bubble catalogue as the web server describes it, cached for the load of the module.
// Concurrent asks for one bubble share one request; callers are answered on the main thread, or
// never when no answer comes within 5 s.
//
//   bubbles.GetBubbleInfo(id, [](int result, const BubbleInfo& info) { ... });
#pragma once

#include "comm/API/Http/Model/DecorationModels.h"
#include "comm/Modules/Foundation/detail/MainThreadHop.h"
#include "comm/Network/Http/HttpCallbacks.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Timer/CallbackTimeoutHolder.h"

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

private:
    std::unordered_map<int32_t, BubbleInfo> _bubbleInfos;
    Timer::CallbackTimeoutHolder<int32_t, GetBubbleInfoCallback> _holder;
    Detail::LifeToken _life;
};

} // namespace QuenFramework::Modules::Foundation
