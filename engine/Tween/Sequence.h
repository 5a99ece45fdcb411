// A timeline of tweens, intervals and callbacks, played as one tween (linear by default).
// A tween put into a sequence is driven by it alone; the sequence reads its start values when
// the timeline reaches it. Killing the sequence kills what it holds.
//
//   auto s = Tweens::Sequence();
//   s->Append(Tweening::DOScale(*icon, 1.5f, 0.3f)).AppendInterval(2).AppendCallback([] { ... });
#pragma once

#include "engine/Tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace TesselEngine::Tweening {

class Sequence final : public Tween {
public:
    Sequence();

    // After everything appended so far.
    Sequence& Append(TweenHandle tween);
    // Together with the last appended or joined tween.
    Sequence& Join(TweenHandle tween);
    // At a time from the start of the sequence.
    Sequence& Insert(float atPosition, TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

protected:
    void Apply(float t) override;
    bool CanLoop() const override { return false; }
    void OnKilled() override;

private:
    struct Entry {
        float start = 0;
        TweenHandle tween;               // or
        std::function<void()> callback;
        float driven = 0;                // seconds handed to the tween so far
        bool fired = false;
    };

    void Add(float start, TweenHandle tween);
    void Grow(float end);

    std::vector<Entry> _entries;
    float _cursor = 0;     // end of what was appended
    float _lastStart = 0;  // where the last appended tween began
    float _at = 0;         // timeline position reached
};

} // namespace TesselEngine::Tweening
