/*
 * Plays child tweens and callbacks along one timeline. The building calls place entries by a
 * cursor and stretch _duration; after the start, Apply turns the fraction into a position and
 * hands each child the seconds it has not had yet. Entries run in the order they were added, not
 * by start time.
 */
#include "engine/Tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace TesselEngine::Tweening {

// With a linear ease, t * _duration in Apply is the plain elapsed time.
Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

void Sequence::Grow(float end) { _duration = std::max(_duration, end); }

// The checks come before any change, so a refused tween leaves the sequence as it was. _nested
// makes the manager skip the child and drop it from its list.
void Sequence::Add(float start, TweenHandle tween) {
    if (!tween) throw std::invalid_argument("tween");
    if (_started) throw std::logic_error("A sequence cannot change once it has started");
    if (tween->_nested || tween->_started) throw std::logic_error("The tween already runs on its own or in a sequence");
    if (tween->_loops < 0) throw std::logic_error("A tween that loops for ever cannot be part of a sequence");
    tween->_nested = true;
    const float span = tween->Delay() + tween->Duration(true);
    Grow(start + span);
    _entries.push_back({start, std::move(tween), {}});
}

Sequence& Sequence::Append(TweenHandle tween) {
    // Read before the move empties the handle; a null one passes through for Add to refuse.
    const float span = tween ? tween->Delay() + tween->Duration(true) : 0;
    Add(_cursor, std::move(tween));
    _lastStart = _cursor;
    _cursor += span;
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
    const float span = tween ? tween->Delay() + tween->Duration(true) : 0;
    Add(_lastStart, std::move(tween));
    // Joining 2 s to an appended 1 s tween at 0 moves the cursor from 1 to 2; a shorter one leaves
    // it.
    _cursor = std::max(_cursor, _lastStart + span);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, TweenHandle tween) {
    Add(std::max(0.0f, atPosition), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _cursor += std::max(0.0f, seconds);
    Grow(_cursor);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (_started) throw std::logic_error("A sequence cannot change once it has started");
    const float shift = std::max(0.0f, seconds);
    for (auto& entry : _entries) entry.start += shift;
    _cursor += shift;
    _lastStart += shift;
    _duration += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(_cursor, std::move(callback)); }

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (_started) throw std::logic_error("A sequence cannot change once it has started");
    const float at = std::max(0.0f, atPosition);
    Grow(at);
    _entries.push_back({at, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Apply(float t) {
    const float to = std::max(_at, t * _duration);
    const bool end = t >= 1;
    _at = to;
    // By index: a callback may append nothing (the sequence is fixed) but may kill the sequence.
    for (size_t i = 0; i < _entries.size() && IsActive(); ++i) {
        Entry& entry = _entries[i];
        if (!entry.tween) {
            if (entry.fired || (to < entry.start && !end)) continue;
            entry.fired = true;
            if (entry.callback) entry.callback();
            continue;
        }
        const TweenHandle tween = entry.tween;
        if (!tween->IsActive() || tween->IsComplete()) continue;
        // Completing outright keeps rounding in the summed steps from leaving a child short of its
        // end.
        if (end) {
            tween->Complete();
            continue;
        }
        const float span = tween->Delay() + tween->Duration(true);
        // Negative until the timeline reaches the entry. With start 1, to 1.5 and driven 0.2, the
        // child advances by 0.3.
        const float local = std::min(to - entry.start, span);
        const float delta = local - entry.driven;
        if (delta <= 0) continue;
        entry.driven = local;
        tween->AdvanceHeld(delta);  // held by the local handle above
    }
}

// Runs after normal completion with auto-kill too; Kill returns at once for children already
// killed.
void Sequence::OnKilled() {
    for (auto& entry : _entries) {
        if (entry.tween) entry.tween->Kill();
    }
}

} // namespace TesselEngine::Tweening
