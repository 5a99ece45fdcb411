// The host's check of a text for forbidden words: one request per text under test, however many
// callers ask meanwhile; the host's verdict goes to every caller waiting for that text.
//
//   words.CheckSensitiveWord(name, [](int result, const SensitiveWordInfo& info) { ... });
#pragma once

#include "comm/API/CppResponse/Model/App/AppModels.h"
#include "comm/API/Handlers/FoundationHandlers.h"
#include "comm/Modules/Foundation/detail/MainThreadHop.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Timer/CallbackTimeoutHolder.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Modules::Foundation {

class SensitiveWordManager final : public QuenFramework::GlobalManagerCenter::GlobalManager,
                                   public QuenFramework::API::Handlers::SensitiveWordManagerHandlers {
public:
    using SensitiveWordInfo = QuenFramework::API::CppResponse::Model::App::SensitiveWordInfo;
    // result: the host's verdict, passed on without meaning given to it here.
    using CheckSensitiveWordCallback = std::function<void(int32_t result, const SensitiveWordInfo& info)>;

    static constexpr int TimeoutSeconds = 5;

    // On the global wheel timer. Registers itself as the host handlers' sensitive-word manager.
    SensitiveWordManager();
    explicit SensitiveWordManager(QuenFramework::Timer::ITimer& timer);
    ~SensitiveWordManager() override;
    SensitiveWordManager(const SensitiveWordManager&) = delete;
    SensitiveWordManager& operator=(const SensitiveWordManager&) = delete;

    // Any thread; continues on the main thread. No answer within 5 s: the callback is dropped.
    void CheckSensitiveWord(const std::string& word, CheckSensitiveWordCallback callback);
    // The host's answer; main thread only.
    void OnCheckSensitiveWord(int32_t result, const SensitiveWordInfo& info) override;

private:
    QuenFramework::Timer::CallbackTimeoutHolder<std::string, CheckSensitiveWordCallback> _holder;
    QuenFramework::Modules::Foundation::Detail::LifeToken _life;
};

} // namespace Modules::Foundation
