// Audio clips from bundle entries, and sources playing them: time running with game time to the
// clip's end, looping, stopping, volume limits, and what a disabled source does.
#include "engine/Audio/AudioSource.h"

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/BundleFormat.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateReader.h"

#include "tests/engine/support/AssetTestSupport.h"
#include "tests/engine/support/Mp3Bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

// A quarter second is exact in binary, as are its sums and its half, so the times below can be
// compared with plain equality.
constexpr double Frame = 0.25;

// The engine is the first member and so exists before the constructor body creates an object in
// it. The source is a plain pointer that the rig does not own.
struct Rig {
    Engine engine;
    AudioSource* source = nullptr;

    Rig() {
        source = GameObject::Create("StageSound")->AddComponent<AudioSource>();
        // One second is four frames of 0.25 s, so the fourth frame lands exactly on the clip's
        // end.
        source->SetClip(std::make_shared<AudioClip>("stage", 1.0f));
    }
};

} // namespace

// The length is worked out from the MP3 frames in the entry, and a broken entry costs only its own
// load: the bundle still opens and its other clips can be used.
TEST(AudioClip, LoadsFromABundlesAudioEntryAsItsLength) {
    AssetTest::TempFolder folder;
    const std::string path = folder.File("config");
    AssetTest::WriteBytes(path, BundleFormat::WriteRuntime({
        {"Assets/Bundles/MaskedBall/Config/Audio/stage_1.mp3", BundleEntryType::AudioClip, AssetTest::Mp3(AssetTest::Mpeg1Stereo128k, 200)},
        {"Assets/Bundles/MaskedBall/Config/Audio/broken.mp3", BundleEntryType::AudioClip, AssetTest::Bytes("not audio")},
        {"Assets/Bundles/MaskedBall/Config/Text/stage.txt", BundleEntryType::Text, AssetTest::Bytes("text")},
    }));
    Engine engine;
    Console::SetEcho(false);
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    const auto clip = bundle->LoadAsset<AudioClip>("Assets/Bundles/MaskedBall/Config/Audio/stage_1.mp3");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "stage_1");
    // An MPEG-1 Layer III frame holds 1152 samples, so 200 frames at 44,100 samples per second
    // last about 5.2245 s.
    EXPECT_NEAR(clip->length(), 200 * 1152.0 / 44100, 1e-5);
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("Assets/Bundles/MaskedBall/Config/Audio/stage_1.mp3"), clip) << "read once and shared";

    Console::Clear();
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("Assets/Bundles/MaskedBall/Config/Audio/broken.mp3"), nullptr);
    // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
    // reported.
    ASSERT_FALSE(Console::Lines().empty());
    EXPECT_NE(Console::Lines().back().text.find("Cannot read audio clip 'Assets/Bundles/MaskedBall/Config/Audio/broken.mp3'"), std::string::npos);
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("Assets/Bundles/MaskedBall/Config/Text/stage.txt"), nullptr) << "text is no clip";
    bundle->Unload(true);
}

// Time is read after each frame of 0.25 s; the clip lasts 1 s.
TEST(AudioSource, PlaysItsClipWhileGameTimeRunsUntilItsEnd) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> before;        // before the first frame
        // Runs ahead of the frame it is numbered for, so an action at n == 3 already shows in the
        // third time.
        std::function<void(Rig&, int)> during;   // before frame n (1-based)
        int frames;
        std::vector<float> times;                // after each frame; -1: not playing
    };
    const auto play = [](Rig& r) { r.source->Play(); };
    // Reaching the end counts as over: at 4 * 0.25 = 1 s the plain clip has stopped (-1) and the
    // looping one stands at 0, then at 0.25 a frame later. At time scale 0.5 a frame adds 0.125.
    // Play called before the third frame goes back to 0, so that frame reads 0.25 again. The
    // replacing clip lasts 5 s, so the -1 after it cannot come from its own end.
    const Case cases[] = {
        {"stops at the clip's end", play, {}, 5, {0.25f, 0.5f, 0.75f, -1, -1}},
        {"a looping clip starts over", [](Rig& r) { r.source->SetLoop(true); r.source->Play(); }, {}, 5, {0.25f, 0.5f, 0.75f, 0, 0.25f}},
        {"game time runs at the time scale", [](Rig& r) { r.engine.SetTimeScale(0.5); r.source->Play(); }, {}, 3, {0.125f, 0.25f, 0.375f}},
        {"Stop ends it at once", play, [](Rig& r, int n) { if (n == 3) r.source->Stop(); }, 3, {0.25f, 0.5f, -1}},
        {"Play again starts from the beginning", play, [](Rig& r, int n) { if (n == 3) r.source->Play(); }, 3, {0.25f, 0.5f, 0.25f}},
        {"a new clip stops the old one", play, [](Rig& r, int n) { if (n == 2) r.source->SetClip(std::make_shared<AudioClip>("other", 5.0f)); },
         2, {0.25f, -1}},
        {"disabling stops it", play, [](Rig& r, int n) { if (n == 2) r.source->SetEnabled(false); }, 2, {0.25f, -1}},
        {"an inactive object stops it", play, [](Rig& r, int n) { if (n == 2) r.source->gameObject()->SetActive(false); }, 2, {0.25f, -1}},
        {"without a clip nothing plays", [](Rig& r) { r.source->SetClip(nullptr); r.source->Play(); }, {}, 1, {-1}},
        {"nothing plays before Play", {}, {}, 2, {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps loop, time scale and clip from carrying over to the
        // next.
        Rig rig;
        // The entries written as {} are empty functions, and calling one would throw, hence the
        // test here and in the loop.
        if (c.before) c.before(rig);
        std::vector<float> times;
        for (int n = 1; n <= c.frames; ++n) {
            if (c.during) c.during(rig, n);
            rig.engine.Step(Frame);
            times.push_back(rig.source->isPlaying() ? rig.source->time() : -1);
        }
        EXPECT_EQ(times, c.times);
    }
}

TEST(AudioSource, ADisabledSourceRefusesToPlay) {
    Rig rig;
    Console::SetEcho(false);
    Console::Clear();
    rig.source->SetEnabled(false);
    // Play on a disabled source changes nothing and is reported on the console instead of
    // throwing.
    rig.source->Play();
    EXPECT_FALSE(rig.source->isPlaying());
    ASSERT_EQ(Console::Lines().size(), 1u);
    EXPECT_EQ(Console::Lines()[0].text, "Can not play a disabled audio source");
    // The refusal leaves no lasting mark: once enabled, the source plays on the next call.
    rig.source->SetEnabled(true);
    rig.source->Play();
    EXPECT_TRUE(rig.source->isPlaying());
}

TEST(AudioSource, VolumeStaysWithinZeroAndOne) {
    struct Case { float set, read; };
    // Values outside the range are moved to the nearer end and not rejected: 1.5 reads back as 1
    // and -0.2 as 0, while both ends themselves are allowed.
    const Case cases[] = {{0.4f, 0.4f}, {1.5f, 1}, {-0.2f, 0}, {1, 1}, {0, 0}};
    Rig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        rig.source->SetVolume(c.set);
        EXPECT_FLOAT_EQ(rig.source->volume(), c.read);
    }
}

TEST(AudioSource, TemplatesSetVolumeAndLoopAndCopiesKeepTheClipNotThePlayback) {
    Engine engine;
    // The template's volume of 2 reads back as 1 below, so values from templates pass through the
    // same limits as those set by code.
    GameObject* sources = TemplateReader::Instantiate(R"({"name": "AudioSources", "children": [
        {"name": "AudioSourceDice", "components": [{"type": "AudioSource", "volume": 2, "loop": true}]}]})");
    ASSERT_NE(sources, nullptr);
    auto* dice = sources->transform()->Find("AudioSourceDice")->gameObject()->GetComponent<AudioSource>();
    ASSERT_NE(dice, nullptr);
    EXPECT_FLOAT_EQ(dice->volume(), 1);
    EXPECT_TRUE(dice->loop());
    dice->SetClip(std::make_shared<AudioClip>("dice", 2.0f));
    dice->Play();
    // Copied while the original is playing, so a copied playback state would show up. The clip is
    // shared by pointer and loop is carried over, but the copy stays silent until it is played
    // itself.
    auto* copy = Object::Instantiate(*dice->gameObject())->GetComponent<AudioSource>();
    EXPECT_EQ(copy->clip(), dice->clip());
    EXPECT_TRUE(copy->loop());
    EXPECT_FALSE(copy->isPlaying());
}

// A template names its clip by a bundle's audio entry: every instance takes the bundle's one
// clip when it wakes; an instance made before the bundle was loaded takes it when it plays,
// and one whose entry no loaded bundle holds plays nothing and says so.
TEST(AudioSource, TemplatesBindTheirClipToABundlesAudioEntry) {
    AssetTest::TempFolder folder;
    const std::string path = folder.File("config");
    AssetTest::WriteBytes(path, BundleFormat::WriteRuntime({
        {"Assets/Bundles/MaskedBall/Config/Audio/dice_shake.mp3", BundleEntryType::AudioClip, AssetTest::Mp3(AssetTest::Mpeg1Stereo128k, 40)},
    }));
    Engine engine;
    Console::SetEcho(false);
    // The path is pasted into the JSON as it stands, so it must not contain quotes or backslashes.
    const auto source = [](const char* clip) {
        return TemplateReader::Instantiate(std::string(R"({"name": "AudioSourceDice", "components": [{"type": "AudioSource", "clip": ")") + clip +
                                           R"("}]})")
            ->GetComponent<AudioSource>();
    };
    // Made before the bundle is open: a clip that cannot be found yet leaves the source without
    // one and is no error.
    auto* early = source("Assets/Bundles/MaskedBall/Config/Audio/dice_shake.mp3");
    EXPECT_EQ(early->clip(), nullptr);

    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    auto* first = source("Assets/Bundles/MaskedBall/Config/Audio/dice_shake.mp3");
    auto* second = source("Assets/Bundles/MaskedBall/Config/Audio/dice_shake.mp3");
    ASSERT_NE(first->clip(), nullptr);
    EXPECT_EQ(first->clip()->name(), "dice_shake");
    // 40 frames of 1152 samples at 44,100 per second make about 1.0449 s.
    EXPECT_NEAR(first->clip()->length(), 40 * 1152.0 / 44100, 1e-5);
    EXPECT_EQ(second->clip(), first->clip());

    // Play looks the entry up again when the source still has no clip, so sources created before
    // their bundle need no further setup.
    early->Play();
    EXPECT_EQ(early->clip(), first->clip());
    EXPECT_TRUE(early->isPlaying());

    // A clip set by code is not replaced by the template's.
    auto* set = source("Assets/Bundles/MaskedBall/Config/Audio/dice_shake.mp3");
    const auto own = std::make_shared<AudioClip>("own", 1.0f);
    set->SetClip(own);
    // The source had its template's clip before SetClip replaced it; Play must not go back to the
    // template's path while a clip is set.
    set->Play();
    EXPECT_EQ(set->clip(), own);

    // Cleared so that the last line can only come from the source made below. It has to name the
    // path, which tells a maintainer which template entry is wrong.
    Console::Clear();
    auto* missing = source("Assets/Bundles/MaskedBall/Config/Audio/none.mp3");
    missing->Play();
    EXPECT_EQ(missing->clip(), nullptr);
    EXPECT_FALSE(missing->isPlaying());
    ASSERT_FALSE(Console::Lines().empty());
    EXPECT_NE(Console::Lines().back().text.find("Assets/Bundles/MaskedBall/Config/Audio/none.mp3"), std::string::npos);
    bundle->Unload(true);
    Console::SetEcho(true);
}
