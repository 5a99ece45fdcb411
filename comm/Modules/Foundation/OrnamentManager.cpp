#include "comm/Modules/Foundation/OrnamentManager.h"

#include "comm/API/Http/OrnamentHttpAPI.h"
#include "framework/GlobalWheelTimer.h"

#include <chrono>

namespace QuenFramework::Modules::Foundation {

using Detail::RequireMainThread;

OrnamentManager::OrnamentManager() : OrnamentManager(GlobalWheelTimer::Current()) {}

OrnamentManager::OrnamentManager(Timer::ITimer& timer) : _holder(timer, std::chrono::seconds(TimeoutSeconds)) {}

void OrnamentManager::GetOrnamentInfo(int32_t ornamentID, GetOrnamentInfoCallback callback) {
    _life.RunOnMainThread([this, ornamentID, callback = std::move(callback)]() mutable {
        if (auto it = _ornamentInfos.find(ornamentID); it != _ornamentInfos.end()) {
            if (callback) callback(0, it->second);
            return;
        }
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
    if (!successful || !result) return;
    const OrnamentInfo& info = *result;
    _ornamentInfos.insert_or_assign(info.OrnamentID, info);
    std::vector<GetOrnamentInfoCallback> callbacks;
    if (!_holder.TryCancel(info.OrnamentID, callbacks)) return;
    for (auto& callback : callbacks)
        if (callback) callback(0, info);
}

void OrnamentManager::ProfileImgs(TesselEngine::Component* context, int32_t ornamentId, ProfileImgsCallback callback) {
    TesselEngine::Ref<TesselEngine::Component> owner(context);
    if (!owner) return;
    GetOrnamentInfo(ornamentId, [owner, callback = std::move(callback)](int32_t, const OrnamentInfo& info) {
        if (!owner || !callback) return;
        callback(BitDigits(info.BitValue));
    });
}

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
