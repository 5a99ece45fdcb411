// The gift catalogue as the web server describes it, cached for the load of the module. Concurrent
// asks for one product share one request; callers are answered on the main thread, or never when
// no answer comes within 5 s.
//
//   gifts.GetGiftProductInfo(id, [](int result, const GiftInfo& info) { ShowPrice(info.Price); });
//   gifts.DisplayGiftAvatar(screen, id, giftImage, GiftHttpAPI::GiftImageSize::Middle);
#pragma once

#include "comm/API/Http/GiftHttpAPI.h"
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

class GiftManager final : public GlobalManagerCenter::GlobalManager {
public:
    using GiftInfo = API::Http::Model::GiftInfo;
    using GiftProductInfo = API::Http::Model::GiftProductInfo;
    using GetGiftInfoCallback = std::function<void(int32_t result, const GiftInfo& info)>;
    using GiftImageSize = API::Http::GiftHttpAPI::GiftImageSize;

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

    // Main thread only. Tags the slot with the product and shows its image once the record is
    // known, unless the slot was re-bound or destroyed meanwhile; a failed fetch leaves the slot
    // as it was. The short form uses the placeholder options.
    void DisplayGiftAvatar(TesselEngine::Behaviour* context, int32_t productID, UI::IUriImage* image, GiftImageSize size);
    void DisplayGiftAvatar(TesselEngine::Behaviour* context, int32_t productID, UI::IUriImage* image, GiftImageSize size,
                           const UI::UIImageDisplayOptions* opts);

private:
    std::unordered_map<int32_t, GiftInfo> _giftInfos;
    Timer::CallbackTimeoutHolder<int32_t, GetGiftInfoCallback> _holder;
    UI::UIImageDisplayOptions _defaultAvatarDisplayOpts;
    Detail::LifeToken _life;
};

} // namespace QuenFramework::Modules::Foundation
