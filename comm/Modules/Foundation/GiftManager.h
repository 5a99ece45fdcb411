// The gift catalogue as the web server describes it, cached for the load of the module. Concurrent
// asks for one product share one request; callers are answered on the main thread, or never when
// no answer comes within 5 s.
//
//   gifts.GetGiftProductInfo(id, [](int result, const GiftInfo& info) { ShowPrice(info.Price); });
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

class GiftManager final : public GlobalManagerCenter::GlobalManager {
public:
    using GiftInfo = API::Http::Model::GiftInfo;
    using GiftProductInfo = API::Http::Model::GiftProductInfo;
    using GetGiftInfoCallback = std::function<void(int32_t result, const GiftInfo& info)>;

    static constexpr int TimeoutSeconds = 5;

    // On the global wheel timer.
    GiftManager();
    explicit GiftManager(Timer::ITimer& timer);
    GiftManager(const GiftManager&) = delete;
    GiftManager& operator=(const GiftManager&) = delete;

    // Any thread; continues on the main thread. A cached record answers at once with result 0.
    void GetGiftProductInfo(int32_t productID, GetGiftInfoCallback callback);
    // The server's answer; main thread only. A record is cached even when no one waits any more.
    void OnGetGiftProductInfo(bool successful, const HttpResponseHeaders& headers, const std::optional<GiftProductInfo>& result,
                              const std::optional<std::string>& errMsg);

private:
    std::unordered_map<int32_t, GiftInfo> _giftInfos;
    Timer::CallbackTimeoutHolder<int32_t, GetGiftInfoCallback> _holder;
    Detail::LifeToken _life;
};

} // namespace QuenFramework::Modules::Foundation
