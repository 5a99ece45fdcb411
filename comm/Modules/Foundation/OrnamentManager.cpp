/*
 * Looks up ornament records through a main-thread cache backed by the web server, and uses them to
 * show preview images and to report an ornament's bit flags. A miss parks the callback in the
 * timeout holder and sends a request; the reply caches the record before it answers the callbacks
 * waiting for that ornament. Both the preview and the flag methods go through this lookup and
 * check that their target still exists when the record arrives.
 */
#include "comm/Modules/Foundation/OrnamentManager.h"

#include "comm/API/Http/OrnamentHttpAPI.h"
#include "comm/Modules/Foundation/detail/SlotBinding.h"
#include "framework/GlobalWheelTimer.h"

#include <chrono>

namespace QuenFramework::Modules::Foundation {

using Detail::RequireMainThread;

namespace {

// Each image has its own version; an index past the known images gets none.
int32_t ImageTimestamp(const OrnamentManager::OrnamentInfo& info, int32_t index) {
    switch (index) {
    case 0: return info.PreviewTimestamp;
    case 1: return info.ImageTimestamp;
    case 2: return info.ImageTimestamp2;
    case 3: return info.ImageTimestamp3;
    case 4: return info.ImageTimestamp4;
    default: return 0;
    }
}

} // namespace

OrnamentManager::OrnamentManager() : OrnamentManager(GlobalWheelTimer::Current()) {}

OrnamentManager::OrnamentManager(Timer::ITimer& timer)
    : _holder(timer, std::chrono::seconds(TimeoutSeconds)), _defaultAvatarDisplayOpts(Detail::PlaceholderDisplayOptions()) {}

void OrnamentManager::GetOrnamentInfo(int32_t ornamentID, GetOrnamentInfoCallback callback) {
    _life.RunOnMainThread([this, ornamentID, callback = std::move(callback)]() mutable {
        if (auto it = _ornamentInfos.find(ornamentID); it != _ornamentInfos.end()) {
            if (callback) callback(0, it->second);
            return;
        }
        // The holder takes the callback either way; false means an earlier ask already has a
        // request running, so no second one is sent.
        if (!_holder.StartTimeoutTask(ornamentID, std::move(callback))) return;
        // The reply may land after this manager is gone.
        API::Http::OrnamentHttpAPI::GetOrnamentInfo(ornamentID, [this, life = _life.Weak()](bool successful, const HttpResponseHeaders& headers,
                                                                                           std::optional<OrnamentInfo> result,
                                                                                           std::optional<std::string> errMsg) {
            if (life.expired()) return;
            OnGetOrnamentInfo(successful, headers, result, errMsg);
        });
    });
}

void OrnamentManager::OnGetOrnamentInfo(bool successful, const HttpResponseHeaders&, const std::optional<OrnamentInfo>& result,
                                        const std::optional<std::string>&) {
    RequireMainThread();
    // On failure nothing is cached and the waiters are left to time out, so a later ask can send a
    // new request.
    if (!successful || !result) return;
    const OrnamentInfo& info = *result;
    _ornamentInfos.insert_or_assign(info.OrnamentID, info);
    std::vector<GetOrnamentInfoCallback> callbacks;
    // False when nobody waits any more, for example after the timeout; the record stays cached all
    // the same.
    if (!_holder.TryCancel(info.OrnamentID, callbacks)) return;
    for (auto& callback : callbacks)
        if (callback) callback(0, info);
}

void OrnamentManager::ProfileImgs(TesselEngine::Component* context, int32_t ornamentId, ProfileImgsCallback callback) {
    // The reference is captured by the callback below and tested again there, since the component
    // may be destroyed while the request runs.
    TesselEngine::Ref<TesselEngine::Component> owner(context);
    if (!owner) return;
    GetOrnamentInfo(ornamentId, [owner, callback = std::move(callback)](int32_t, const OrnamentInfo& info) {
        if (!owner || !callback) return;
        callback(BitDigits(info.BitValue));
    });
}

void OrnamentManager::DisplayPreview(TesselEngine::Behaviour* context, int32_t ornamentID, UI::IUriImage* image) {
    DisplayPreview(context, ornamentID, 0, image, &_defaultAvatarDisplayOpts);
}

void OrnamentManager::DisplayPreview(TesselEngine::Behaviour* context, int32_t ornamentID, int32_t index, UI::IUriImage* image) {
    DisplayPreview(context, ornamentID, index, image, &_defaultAvatarDisplayOpts);
}

void OrnamentManager::DisplayPreview(TesselEngine::Behaviour* context, int32_t ornamentID, int32_t index, UI::IUriImage* image,
                                     const UI::UIImageDisplayOptions* opts) {
    Detail::CheckDisplayCall(context, image, opts);
    const Detail::SlotBinding binding(context, image, ornamentID);
    // The options are copied, as the caller's opts need not outlive this call.
    GetOrnamentInfo(ornamentID, [binding, index, options = *opts](int32_t, const OrnamentInfo& info) {
        if (binding.Image() == nullptr) return;
        binding.Display(API::Http::OrnamentHttpAPI::BuildPreviewUrl(info.OrnamentID, index, ImageTimestamp(info, index)), options);
    });
}

// Lists the bits lowest first, up to the highest set bit, and pads with '0' to at least four
// digits. So 5 gives 1, 0, 1, 0, while 18 gives the five digits 0, 1, 0, 0, 1, and 0 gives four
// zeros. A negative value gives 32 digits.
std::vector<char> OrnamentManager::BitDigits(int32_t bitValue) {
    // Read as the unsigned word the server set bit by bit, so a set top bit ends the digits.
    auto bits = static_cast<uint32_t>(bitValue);
    std::vector<char> digits;
    while (bits != 0) {
        digits.push_back((bits & 1U) != 0 ? '1' : '0');
        bits >>= 1U;
    }
    while (digits.size() < 4) digits.push_back('0');
    return digits;
}

} // namespace QuenFramework::Modules::Foundation
