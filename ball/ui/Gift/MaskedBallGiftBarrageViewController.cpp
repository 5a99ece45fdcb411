/*
 * Shows incoming gifts and wines one banner at a time, while their room effects start as soon as
 * they arrive. An event puts its entry into _queue; PlayBarrageAnimation takes the front one,
 * slides the banner down and up, and calls itself again until the queue is empty. _isAnimation
 * marks a running chain, and _curSequence keeps its tween so that a scene refresh or destruction
 * can stop it.
 */
#include "ball/ui/Gift/MaskedBallGiftBarrageViewController.h"

#include "ball/ui/Gift/GiftBarragePlayer.h"
#include "ball/ui/Gift/MaskedBallGiftBarrageView.h"
#include "ball/ui/Gift/WineBarragePlayer.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UITweens.h"
#include "engine/UI/Screen.h"
#include "framework/Core/EventMessage.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"

namespace QuenFramework::Scenes::MaskedBall::Gift {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

void MaskedBallGiftBarrageViewController::OnSceneLoading(SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(MaskedBallGiftBarrageView::Path());
}

MaskedBallGiftBarrageViewController::MaskedBallGiftBarrageViewController() {
    // An entry's type selects its player for both the pictures and the effect; PlayerOf returns
    // null for a type not registered here.
    _players.emplace(BarrageType::Gift, std::make_unique<GiftBarragePlayer>());
    _players.emplace(BarrageType::Wine, std::make_unique<WineBarragePlayer>());
}

MaskedBallGiftBarrageViewController::~MaskedBallGiftBarrageViewController() = default;

MaskedBallGiftBarrageView* MaskedBallGiftBarrageViewController::View() const { return GetContentView<MaskedBallGiftBarrageView>(); }

void MaskedBallGiftBarrageViewController::OnCreate(const std::any&) {
    SetContentView(std::make_unique<MaskedBallGiftBarrageView>(*GameObjectCache()));
    RegisterEventMessage(Events::OnRecvGiftBarrage);
    RegisterEventMessage(Events::OnRefreshSceneNotify);
}

// A running banner would move a view that is going away.
void MaskedBallGiftBarrageViewController::OnDestroy() {
    if (_curSequence != nullptr) _curSequence->Kill();
    _curSequence = nullptr;
}

void MaskedBallGiftBarrageViewController::HandleEventMessage(const Core::EventMessage& message) {
    SceneViewController::HandleEventMessage(message);
    if (message.Type == Events::OnRecvGiftBarrage) {
        if (const auto* info = std::any_cast<GiftBarrageInfo>(&message.Data)) OnRecvGiftBarrage(*info);
    } else if (message.Type == Events::OnRefreshSceneNotify) {
        Clear();
    }
}

BarragePlayer* MaskedBallGiftBarrageViewController::PlayerOf(BarrageType type) const {
    const auto it = _players.find(type);
    return it != _players.end() ? it->second.get() : nullptr;
}

void MaskedBallGiftBarrageViewController::OnRecvGiftBarrage(const GiftBarrageInfo& info) {
    _queue.push_back(info);
    // Only an idle banner is started here; during a run the entry waits for the sequence's last
    // callback. Three entries arriving together thus show one after another, though all three
    // effects are triggered at once.
    if (!_isAnimation) PlayBarrageAnimation();
    auto* player = PlayerOf(info.Type);
    if (player != nullptr && info.Data != nullptr) player->Play(*info.Data);
}

void MaskedBallGiftBarrageViewController::PlayBarrageAnimation() {
    // The call may come from the finished sequence's own last callback, so its handle is dropped
    // before anything else.
    _curSequence = nullptr;
    auto* view = View();
    auto* banner = view != nullptr ? view->Banner() : nullptr;
    if (_queue.empty() || banner == nullptr) {
        // Clearing the flag lets the next arrival start a new chain. Without a banner the entries
        // stay queued for that attempt.
        _isAnimation = false;
        return;
    }
    _isAnimation = true;
    // A square screen counts as portrait. One banner takes 0.2 + 3 + 0.2 = 3.4 s in landscape and
    // 0.3 + 3 + 0.3 = 3.6 s in portrait.
    const bool landscape = TesselEngine::Screen::width() > TesselEngine::Screen::height();
    const float shownY = landscape ? MaskedBallGiftBarrageView::LandscapeY : MaskedBallGiftBarrageView::PortraitY;
    const float slide = landscape ? 0.2f : 0.3f;
    GiftBarrageInfo entry = _queue.front();
    _queue.pop_front();
    // The pictures are filled as the banner starts, not on the sequence's first frame.
    if (auto* player = PlayerOf(entry.Type); player != nullptr && entry.Data != nullptr) {
        player->UpdateBarrage(ViewControllerBehaviour(), *entry.Data, view->SenderImage, view->RecverImage, view->FlowerImage);
    }
    auto sequence = TesselEngine::Tweening::Tweens::Sequence();
    sequence->Append(TesselEngine::Tweening::DOAnchorPosY(*banner, shownY, slide));
    sequence->AppendInterval(3);
    sequence->Append(TesselEngine::Tweening::DOAnchorPosY(*banner, MaskedBallGiftBarrageView::RestY, slide));
    // Capturing this is bound to the sequence's life, hence the kill in OnDestroy.
    sequence->AppendCallback([this] { PlayBarrageAnimation(); });
    _curSequence = std::move(sequence);
}

void MaskedBallGiftBarrageViewController::Clear() {
    _queue.clear();
    // The tween is killed before the banner is put back, or it would go on moving it away from the
    // rest position. Resetting _isAnimation afterwards matters too: left set, it would keep later
    // entries waiting for a callback of the killed sequence.
    if (_curSequence != nullptr) _curSequence->Kill();
    _curSequence = nullptr;
    if (auto* view = View(); view != nullptr && view->Banner() != nullptr) view->Banner()->SetAnchoredPosition({0, MaskedBallGiftBarrageView::RestY});
    _isAnimation = false;
}

} // namespace QuenFramework::Scenes::MaskedBall::Gift
