/*
 * Sends a text to the host for a check and brings the verdict back to whoever waits for that text.
 * CheckSensitiveWord parks the callback in the holder under the text itself; OnCheckSensitiveWord
 * uses the text repeated in the answer to find those callbacks again. The handler registry holds
 * this object from constructor to destructor.
 */
#include "comm/Modules/Foundation/SensitiveWordManager.h"

#include "comm/API/CppRequest/CommonCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "framework/GlobalWheelTimer.h"

#include <chrono>
#include <vector>

namespace Modules::Foundation {

using QuenFramework::API::CppRequest::CommonCppRequest;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::Handlers::SensitiveWordManagerHandlers;
using QuenFramework::Modules::Foundation::Detail::RequireMainThread;

SensitiveWordManager::SensitiveWordManager() : SensitiveWordManager(QuenFramework::GlobalWheelTimer::Current()) {}

SensitiveWordManager::SensitiveWordManager(QuenFramework::Timer::ITimer& timer) : _holder(timer, std::chrono::seconds(TimeoutSeconds)) {
    FeatureRegistry<SensitiveWordManagerHandlers>::Register(this);
}

SensitiveWordManager::~SensitiveWordManager() { FeatureRegistry<SensitiveWordManagerHandlers>::Unregister(this); }

void SensitiveWordManager::CheckSensitiveWord(const std::string& word, CheckSensitiveWordCallback callback) {
    _life.RunOnMainThread([this, word, callback = std::move(callback)]() mutable {
        // False means the text already has a request under way: two callers asking about "abc"
        // cause one request.
        if (!_holder.StartTimeoutTask(word, std::move(callback))) return;
        CommonCppRequest::CheckSensitiveWord(word);
    });
}

void SensitiveWordManager::OnCheckSensitiveWord(int32_t result, const SensitiveWordInfo& info) {
    RequireMainThread();
    // Without the text there is no key to look waiters up by.
    if (!info.CheckStr) return;
    std::vector<CheckSensitiveWordCallback> callbacks;
    if (!_holder.TryCancel(*info.CheckStr, callbacks)) return;
    for (auto& callback : callbacks) callback(result, info);
}

} // namespace Modules::Foundation
