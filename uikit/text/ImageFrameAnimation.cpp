/*
 * Steps through a sprite list from the engine's frame counter rather than from elapsed time. Play
 * installs the list and starts it, Update moves the index and writes the sprite, and the state
 * decides whether Update acts at all.
 */
#include "uikit/text/ImageFrameAnimation.h"

#include "engine/Debug/Console.h"
#include "engine/Time/Time.h"

#include <cmath>
#include <string>

namespace QuenFramework::UI::ImageFrameAnimation {

void ImageFrameAnimation::Play(const std::vector<std::shared_ptr<TesselEngine::Sprite>>& sprites) {
    if (sprites.empty()) return;
    _state = State::Stop;
    _animaitonImages = sprites;
    if (auto* target = image()) target->SetSprite(_animaitonImages.front());
    _state = State::Playing;
    _currentFrameIndex = 0;
}

void ImageFrameAnimation::SetFrameRate(float rate) {
    // The negated comparison also refuses NaN, and an infinite rate would make the step in Update
    // zero.
    if (!(rate > 0) || !std::isfinite(rate)) {
        TesselEngine::Console::LogError("ImageFrameAnimation: frame rate " + std::to_string(rate) + " refused; keeping " + std::to_string(FrameRate));
        return;
    }
    FrameRate = rate;
}

void ImageFrameAnimation::Update() {
    // Resume sets Playing even when no list was ever given, so the empty check protects the
    // indexing below.
    if (_state != State::Playing || _animaitonImages.empty() || !(FrameRate > 0)) return;
    const float step = 30.0f / FrameRate;
    // At rate 15 the step is 2, so the index moves on even frame counts.
    if (std::fmod(static_cast<float>(TesselEngine::Time::frameCount()), step) == 0) ++_currentFrameIndex;
    if (_currentFrameIndex >= static_cast<int>(_animaitonImages.size())) _currentFrameIndex = 0;
    if (auto* target = image()) target->SetSprite(_animaitonImages[static_cast<size_t>(_currentFrameIndex)]);
}

} // namespace QuenFramework::UI::ImageFrameAnimation
