// The ornament catalogue (avatar frames, profile decorations) as the web server describes it,
// cached for the load of the module. Concurrent asks for one ornament share one request; callers
// are answered on the main thread, or never when no answer comes within 5 s.
//
//   ornaments.GetOrnamentInfo(id, [](int result, const OrnamentInfo& info) { ... });
//   ornaments.ProfileImgs(this, id, [](const std::vector<char>& bits) { ... });
//   ornaments.DisplayPreview(screen, id, 2, previewImage);
#pragma once

#include "comm/API/Http/Model/DecorationModels.h"
#include "comm/Modules/Foundation/detail/MainThreadHop.h"
#include "comm/Network/Http/HttpCallbacks.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Component.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Timer/CallbackTimeoutHolder.h"
#include "framework/UI/IUriImage.h"
#include "framework/UI/UIImageDisplayOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace QuenFramework::Modules::Foundation {

class OrnamentManager final : public GlobalManagerCenter::GlobalManager {
public:
    using OrnamentInfo = API::Http::Model::OrnamentInfo;
    using GetOrnamentInfoCallback = std::function<void(int32_t result, const OrnamentInfo& info)>;
    using ProfileImgsCallback = std::function<void(const std::vector<char>& digits)>;

    static constexpr int TimeoutSeconds = 5;

    // On the global wheel timer.
    OrnamentManager();
    explicit OrnamentManager(Timer::ITimer& timer);
    OrnamentManager(const OrnamentManager&) = delete;
    OrnamentManager& operator=(const OrnamentManager&) = delete;

    // Any thread; continues on the main thread. A cached record answers at once with result 0.
    void GetOrnamentInfo(int32_t ornamentID, GetOrnamentInfoCallback callback);
    // The server's answer; main thread only. A record is cached even when no one waits any more.
    void OnGetOrnamentInfo(bool successful, const HttpResponseHeaders& headers, const std::optional<OrnamentInfo>& result,
                           const std::optional<std::string>& errMsg);

    // Which of the ornament's images exist, as "0"/"1" from the lowest bit up, at least four. Not
    // called when `context` is missing or is destroyed before the record arrives.
    void ProfileImgs(TesselEngine::Component* context, int32_t ornamentId, ProfileImgsCallback callback);
    [[nodiscard]] static std::vector<char> BitDigits(int32_t bitValue);

    // Main thread only. Tags the slot with the ornament and shows its image `index` (0 the preview,
    // 1 to 4 the others) once the record is known, unless the slot was re-bound or destroyed
    // meanwhile; a failed fetch leaves the slot as it was. The short forms use the placeholder options.
    void DisplayPreview(TesselEngine::Behaviour* context, int32_t ornamentID, UI::IUriImage* image);
    void DisplayPreview(TesselEngine::Behaviour* context, int32_t ornamentID, int32_t index, UI::IUriImage* image);
    void DisplayPreview(TesselEngine::Behaviour* context, int32_t ornamentID, int32_t index, UI::IUriImage* image,
                        const UI::UIImageDisplayOptions* opts);

private:
    std::unordered_map<int32_t, OrnamentInfo> _ornamentInfos;
    Timer::CallbackTimeoutHolder<int32_t, GetOrnamentInfoCallback> _holder;
    UI::UIImageDisplayOptions _defaultAvatarDisplayOpts;
    Detail::LifeToken _life;
};

} // namespace QuenFramework::Modules::Foundation
