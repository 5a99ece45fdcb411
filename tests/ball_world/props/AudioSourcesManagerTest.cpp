// The room's sound: the stage track starts once the own avatar is in, the user's switch and
// volume apply to every source, the dice source never starts with the others, and a track that
// has ended is followed by the next one.
#include "ball/world/props/AudioSourcesManager.h"

#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "support/LogCapture.h"
#include "tests/ball_world/support/PropsRoomFixture.h"

#include <gtest/gtest.h>

namespace PropsTest {
namespace {

using Modules::MaskedBall::AudioSourcesManager;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

class AudioSourcesManagerTest : public PropsRoomFixture {
protected:
    static AudioSourcesManager& Sound() { return AudioSourcesManager::Get(); }
    void Seconds(double seconds, double step = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += step) engine->Step(step);
    }
};

TEST_F(AudioSourcesManagerTest, TheOwnAvatarsArrivalStartsEverySourceButTheDiceOnce) {
    EXPECT_FALSE(Source("StageSound")->isPlaying());
    Bus().Post(QuenFramework::Core::EventMessage(Events::OnMasterInitFinished, {}));
    engine->Step(0.1);
    EXPECT_TRUE(Sound().IsPlayer());
    EXPECT_TRUE(Source("StageSound")->isPlaying());
    EXPECT_TRUE(Source("Ambient")->isPlaying());
    EXPECT_FALSE(Source("AudioSourceDice")->isPlaying());

    // A second arrival (the avatar made again after a refresh) leaves the track running.
    Seconds(1);
    const float into = Source("StageSound")->time();
    Bus().Post(QuenFramework::Core::EventMessage(Events::OnMasterInitFinished, {}));
    engine->Step(0.1);
    EXPECT_GT(Source("StageSound")->time(), into);
}

TEST_F(AudioSourcesManagerTest, WithTheSoundOffNothingPlaysUntilItIsSwitchedOn) {
    Sound().SetVolumeToggle(false);
    Sound().InitPlay();
    engine->Step(0.1);
    EXPECT_FALSE(Sound().IsPlayer());
    EXPECT_NE(Source("StageSound")->clip(), nullptr);
    for (const char* name : {"StageSound", "Ambient", "AudioSourceDice"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Source(name)->isPlaying());
        EXPECT_FALSE(Source(name)->enabled());
    }
    Sound().SetIsPlayer(true);
    engine->Step(0.1);
    EXPECT_TRUE(Source("StageSound")->isPlaying());
    EXPECT_TRUE(Source("Ambient")->isPlaying());
    EXPECT_FALSE(Source("AudioSourceDice")->isPlaying());
    EXPECT_TRUE(Source("AudioSourceDice")->enabled());
}

TEST_F(AudioSourcesManagerTest, VolumeIsClampedOnEverySource) {
    struct Case { const char* name; float asked; float volume; };
    const Case cases[] = {{"too loud", 1.5f, 1}, {"below silence", -0.2f, 0}, {"between", 0.4f, 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sound().SetVolume(c.asked);
        EXPECT_FLOAT_EQ(Sound().Volume(), c.volume);
        for (const char* name : {"StageSound", "Ambient", "AudioSourceDice"}) EXPECT_FLOAT_EQ(Source(name)->volume(), c.volume) << name;
    }
}

TEST_F(AudioSourcesManagerTest, TheStoredVolumeAppliesWhenTheMusicStarts) {
    Sound().SetVolumeSize(0.25f);
    EXPECT_FLOAT_EQ(Sound().VolumeSize(), 0.25f);
    Sound().InitPlay();
    EXPECT_FLOAT_EQ(Source("Ambient")->volume(), 0.25f);
    EXPECT_FLOAT_EQ(Sound().Volume(), 0.25f);
}

// The stage clip lasts 3.5 s: the watch sees less than a second left at about 3 s and starts
// the next track a second later (the table is empty here, so the same clip starts over).
TEST_F(AudioSourcesManagerTest, AnEndingTrackIsFollowedByTheNext) {
    Sound().InitPlay();
    Seconds(3.4);
    EXPECT_TRUE(Source("StageSound")->isPlaying());
    EXPECT_GT(Source("StageSound")->time(), 3.0f);
    Seconds(1.5);
    EXPECT_TRUE(Source("StageSound")->isPlaying());
    EXPECT_LT(Source("StageSound")->time(), 1.0f);
}

// Frames of 0.9 s let the watch look at 1.8 s and 3.6 s: the 3 s track stopped by itself in
// between, and a stopped source reads time 0. The ended track is still followed by the next.
TEST_F(AudioSourcesManagerTest, ATrackThatEndedBetweenTwoLooksIsStillFollowedByTheNext) {
    SceneOptions().stageClipSeconds = 3;
    Source("StageSound")->SetClip(std::make_shared<TesselEngine::AudioClip>("StageSound", 3));
    Sound().InitPlay();
    Seconds(3.6, 0.9);
    EXPECT_FALSE(Source("StageSound")->isPlaying());
    Seconds(2.7, 0.9);
    EXPECT_TRUE(Source("StageSound")->isPlaying());
}

class RoomWithoutStageClipTest : public AudioSourcesManagerTest {
protected:
    void BeforeRoomLoads() override { SceneOptions().stageClipSeconds = 0; }
};

TEST_F(RoomWithoutStageClipTest, LogsTheLossAndPlaysNoMusic) {
    QuenTest::LogCapture logs;
    Sound().InitPlay();
    EXPECT_TRUE(logs.Contains("Loss of audio."));
    EXPECT_TRUE(Source("Ambient")->isPlaying());
    Seconds(3);
    EXPECT_FALSE(Source("StageSound")->isPlaying());
}

} // namespace
} // namespace PropsTest
