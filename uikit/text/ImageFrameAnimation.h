// Plays a list of sprites on the UI image of its object, one frame every 30 / FrameRate engine
// frames (the advance happens on frame counts whose remainder by that step is exactly 0), looping.
//
//   player->Play(frames);   // shows frames[0] at once
#pragma once

#include "engine/Assets/Sprite.h"
#include "engine/Objects/Behaviour.h"
#include "engine/UI/Image.h"

#include <memory>
#include <vector>

namespace QuenFramework::UI::ImageFrameAnimation {

class ImageFrameAnimation final : public TesselEngine::Behaviour {
public:
    enum class State { None = 0, Playing = 1, Pause = 2, Stop = 3 };

    ImageFrameAnimation() = default;
    ImageFrameAnimation(const ImageFrameAnimation& other) : Behaviour(other), FrameRate(other.FrameRate) {}

    // An empty list changes nothing.
    void Play(const std::vector<std::shared_ptr<TesselEngine::Sprite>>& sprites);
    void Pause() { _state = State::Pause; }
    void Resume() { _state = State::Playing; }
    void Stop() {
        _state = State::Stop;
        _currentFrameIndex = 0;
    }

    [[nodiscard]] bool IsPlaying() const { return _state == State::Playing; }
    [[nodiscard]] bool Loop() const { return _loop; }
    [[nodiscard]] float frameRate() const { return FrameRate; }
    // A rate that is not positive is refused (logged); the animation keeps its rate.
    void SetFrameRate(float rate);
    [[nodiscard]] TesselEngine::Image* image() const { return GetComponent<TesselEngine::Image>(); }
    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] int currentFrameIndex() const { return _currentFrameIndex; }

protected:
    void Update() override;

private:
    float FrameRate = 20;
    std::vector<std::shared_ptr<TesselEngine::Sprite>> _animaitonImages;
    State _state = State::None;
    int _currentFrameIndex = 0;
    bool _loop = true;
};

} // namespace QuenFramework::UI::ImageFrameAnimation
