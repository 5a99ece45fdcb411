// Sequences on a real engine: tweens appended, joined and inserted, intervals and callbacks at
// their times, and what killing or completing the sequence does to what it holds.
#include "engine/Tween/Sequence.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace TesselEngine;
using namespace TesselEngine::Tweening;

namespace {

// An eighth of a second is a power of two, so adding up frames gives exact times such as 0.75 and
// 1.25, and the log can be compared as text.
constexpr double Frame = 0.125;

// The engine is declared first because members are initialised in order and GameObject::Create
// needs it running. The callbacks capture this, so a Banner has to stay where it was built.
struct Banner {
    Engine engine;
    Transform* slide = GameObject::Create("slide")->transform();
    Transform* grow = GameObject::Create("grow")->transform();
    std::vector<std::string> log;
    std::shared_ptr<Sequence> sequence;

    // slide x 0 -> 1 over 0.5 s with grow 1 -> 2 joined to it; 0.25 s wait; a callback;
    // slide back to 0 over 0.5 s; a callback at 0.125 s from the start.
    Banner() {
        grow->SetLocalScale({1, 1, 1});
        sequence = Tweens::Sequence();
        // Append starts a tween at the current end, and Join starts one together with the tween
        // appended last. The moves therefore cover 0 to 0.5 and 0.75 to 1.25, with "shown" at
        // 0.75. InsertCallback takes an absolute time and leaves the end where it is.
        sequence->Append(Lin(DOMoveX(*slide, 1, 0.5f)))
            .Join(Lin(DOScale(*grow, 2.0f, 0.5f)))
            .AppendInterval(0.25f)
            .AppendCallback([this] { log.push_back("shown@" + Now()); })
            .Append(Lin(DOMoveX(*slide, 0, 0.5f)))
            .InsertCallback(0.125f, [this] { log.push_back("early@" + Now()); });
        sequence->OnComplete([this] { log.push_back("done@" + Now()); });
    }

    template <typename T>
    static std::shared_ptr<T> Lin(std::shared_ptr<T> tween) {
        // Tweens ease with OutQuad by default. Linear makes the value at a given time plain
        // arithmetic: halfway through the time is halfway through the move.
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // std::to_string writes six decimals, so five characters keep three of them for times under 10
    // s: 0.125000 becomes "0.125".
    [[nodiscard]] std::string Now() const { return std::to_string(engine.TimeSeconds()).substr(0, 5); }
};

} // namespace

TEST(Sequence, PlaysItsTimelineWithIntervalsAndCallbacksInOrder) {
    Banner banner;
    EXPECT_FLOAT_EQ(banner.sequence->Duration(), 1.25f);
    // 0.25 s is half of the first move and of the scale joined to it.
    banner.engine.RunFrames(2, Frame);
    EXPECT_FLOAT_EQ(banner.slide->position().x, 0.5f);
    EXPECT_FLOAT_EQ(banner.grow->localScale().x, 1.5f);
    banner.engine.RunFrames(4, Frame);  // 0.75 s: in the wait
    EXPECT_FLOAT_EQ(banner.slide->position().x, 1);
    EXPECT_FLOAT_EQ(banner.grow->localScale().x, 2);
    banner.engine.RunFrames(2, Frame);  // 1.0 s: half way back
    EXPECT_FLOAT_EQ(banner.slide->position().x, 0.5f);
    // This runs to 1.5 s, past the end, yet "done" carries 1.250: completion falls in the tenth
    // frame and is not repeated after it.
    banner.engine.RunFrames(4, Frame);
    EXPECT_FLOAT_EQ(banner.slide->position().x, 0);
    EXPECT_EQ(banner.log, (std::vector<std::string>{"early@0.125", "shown@0.750", "done@1.250"}));
    EXPECT_FALSE(banner.sequence->IsActive());
}

TEST(Sequence, KillStopsEverythingItHoldsAndKillCompletingFinishesIt) {
    {
        Banner banner;
        banner.engine.RunFrames(2, Frame);
        banner.sequence->Kill();
        // Another 1.5 s would be enough to play the rest, so unchanged values show that the nested
        // tweens stopped along with the sequence.
        banner.engine.RunFrames(12, Frame);
        EXPECT_FLOAT_EQ(banner.slide->position().x, 0.5f);
        EXPECT_FLOAT_EQ(banner.grow->localScale().x, 1.5f);
        EXPECT_EQ(banner.log, (std::vector<std::string>{"early@0.125"}));
    }
    {
        Banner banner;
        banner.engine.RunFrames(2, Frame);
        // Completing plays out the rest at once. The slide ends at 0, where its second move leads,
        // and the callbacks not yet run fire now, stamped 0.250. "early" has already run and is
        // not logged again.
        banner.sequence->Kill(true);
        EXPECT_FLOAT_EQ(banner.slide->position().x, 0);
        EXPECT_FLOAT_EQ(banner.grow->localScale().x, 2);
        EXPECT_EQ(banner.log, (std::vector<std::string>{"early@0.125", "shown@0.250", "done@0.250"}));
        banner.engine.RunFrames(12, Frame);
        EXPECT_EQ(banner.log.size(), 3u);
    }
}

TEST(Sequence, RefusesWhatItCannotPlay) {
    Engine engine;
    Transform* t = GameObject::Create("t")->transform();
    auto sequence = Tweens::Sequence();
    auto forever = DOMoveX(*t, 1, 1);
    // An endless tween has no end for the timeline to continue from, so Append refuses it. It goes
    // on playing by itself, which the count at the end of the test relies on.
    forever->SetLoops(-1);
    EXPECT_THROW(sequence->Append(forever), std::logic_error);
    EXPECT_THROW(sequence->SetLoops(2), std::logic_error);
    auto move = DOMoveX(*t, 1, 1);
    sequence->Append(move);
    EXPECT_THROW(Tweens::Sequence()->Append(move), std::logic_error) << "already in a sequence";
    EXPECT_THROW(sequence->Append(nullptr), std::invalid_argument);
    // The first step starts the sequence, and from then on its timeline can't be extended.
    engine.Step(Frame);
    EXPECT_THROW(sequence->AppendInterval(1).AppendCallback([] {}), std::logic_error) << "started";
    // The empty sequence made for the refused second Append is not counted, since it completed
    // during the step.
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 2) << "the sequence and the endless tween; the nested one is the sequence's";
}

TEST(Sequence, AnEmptyOrCallbackOnlySequenceCompletesInItsFirstFrame) {
    Engine engine;
    int calls = 0;
    auto sequence = Tweens::Sequence();
    // One call comes from the timeline callback and one from completion, so both must happen in
    // the single step below to reach 2.
    sequence->AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; });
    engine.Step(Frame);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sequence->IsActive());
}
