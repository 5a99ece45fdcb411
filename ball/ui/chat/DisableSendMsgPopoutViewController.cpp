/*
 * Shows the time left of a chat ban and counts it down. OnCreate works out the remaining seconds
 * from the chat manager's last ban data and starts Countdown on the host behaviour, which then
 * shares secondTime and the view with the controller. OnDestroy drops the _alive token so that a
 * waiting countdown ends, and a ban notice with nothing left closes the popup.
 */
#include "ball/ui/chat/DisableSendMsgPopoutViewController.h"

#include "ball/ui/chat/DisableSendMsgPopoutView.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "engine/Time/Clock.h"
#include "framework/Core/EventMessage.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "framework/Utils/DateUtils.h"

#include <algorithm>
#include <cstdint>

namespace QuenFramework::Scenes::MaskedBall::Chat {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using ForbidInfo = ::Modules::MaskedBall::MaskedBallSmsManager::MaskedBallSmsForbidInfo;

void DisableSendMsgPopoutViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(DisableSendMsgPopoutView::PrefabPath());
}

void DisableSendMsgPopoutViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<DisableSendMsgPopoutView>(*GameObjectCache());
    _settingView = view.get();
    SetContentView(std::move(view));
    const auto& chat = ::Modules::MaskedBall::MaskedBallSmsManager::Get();
    // The clock is cut from milliseconds to seconds to match the ban fields. A ban of 600 starting
    // at 1000 leaves 400 when now is 1200.
    const int64_t now = TesselEngine::Clock::UtcNowMilliseconds() / 1000;
    // A ban that ran out before the host lifted it shows no time left, never a negative one.
    secondTime = static_cast<int>(std::max<int64_t>(0, chat.ForbidDuration + chat.ForbidTime - now));
    if (_settingView->TimeText != nullptr) _settingView->TimeText->SetText(Utils::DateUtils::ConvertToHMS(secondTime));
    if (auto* host = ViewControllerBehaviour()) host->StartCoroutine(Countdown());
    if (_settingView->CloseButton != nullptr) _settingView->CloseButton->onClick().AddListener([this] { Close(); });
    RegisterEventMessage(Events::OnMaskedBallSmsForbidNotify);
}

void DisableSendMsgPopoutViewController::OnDestroy() { _alive.reset(); }

// Holds only a weak reference to _alive in its own frame, since the wait can outlast the
// controller. The expired test must stay first in the condition: it keeps secondTime and the view
// from being read after OnDestroy.
TesselEngine::Routine DisableSendMsgPopoutViewController::Countdown() {
    const std::weak_ptr<const char> alive(_alive);
    while (true) {
        if (alive.expired() || secondTime <= 0) co_return;
        --secondTime;
        if (_settingView->TimeText != nullptr) _settingView->TimeText->SetText(Utils::DateUtils::ConvertToHMS(secondTime));
        co_await TesselEngine::WaitForSeconds(1);
    }
}

// Only a notice with LeftForbidDur 0 closes the popup; one with time left does not restart or
// correct the running countdown.
void DisableSendMsgPopoutViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    SceneViewController::HandleEventMessage(message);
    if (message.Type != Events::OnMaskedBallSmsForbidNotify) return;
    const auto* info = std::any_cast<ForbidInfo>(&message.Data);
    if (info != nullptr && info->LeftForbidDur == 0) Close();
}

} // namespace QuenFramework::Scenes::MaskedBall::Chat
