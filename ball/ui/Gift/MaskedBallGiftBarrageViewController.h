// The gift and wine barrage, a heads-up child of the root view: each entry's effect starts in the
// room at once, while the banners follow one another from a queue (3.4 s each in landscape,
// 3.6 s in portrait). A scene refresh empties the queue and puts the banner back to rest.
//
//   AddChildViewController<Gift::MaskedBallGiftBarrageViewController>();
#pragma once

#include "ball/ui/Gift/BarragePlayer.h"
#include "ball/world/room/GiftBarrageInfo.h"
#include "engine/Tween/Sequence.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <deque>
#include <map>
#include <memory>

namespace QuenFramework::Scenes::MaskedBall::Gift {

class MaskedBallGiftBarrageView;

class MaskedBallGiftBarrageViewController final : public UI::SceneViewController {
public:
    static void OnSceneLoading(SceneController& controller);
    static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    MaskedBallGiftBarrageViewController();
    ~MaskedBallGiftBarrageViewController() override;

    [[nodiscard]] MaskedBallGiftBarrageView* View() const;
    [[nodiscard]] bool IsAnimation() const { return _isAnimation; }
    // Entries waiting for their banner (the running one is no longer queued).
    [[nodiscard]] std::size_t QueuedCount() const { return _queue.size(); }

    void HandleEventMessage(const Core::EventMessage& message) override;

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void OnRecvGiftBarrage(const GiftBarrageInfo& info);
    void PlayBarrageAnimation();
    void Clear();
    [[nodiscard]] BarragePlayer* PlayerOf(BarrageType type) const;

    std::map<BarrageType, std::unique_ptr<BarragePlayer>> _players;
    std::deque<GiftBarrageInfo> _queue;
    bool _isAnimation = false;
    std::shared_ptr<TesselEngine::Tweening::Sequence> _curSequence;
};

} // namespace QuenFramework::Scenes::MaskedBall::Gift
