// The loader as a screen uses it: a text asset handed over with a path, a report of whether it
// had bytes, the movie started at the end of the frame, looping or once.
#include "uikit/Svga/SvgaLoader.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/UI/Image.h"
#include "tests/uikit/support/SvgaFixture.h"
#include "uikit/Svga/ShaderPropertyController.h"
#include "uikit/UIKitComponents.h"
#include "uikit/Svga/SvgaPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace TesselEngine;
using namespace Svga;

namespace {

// An engine with one object that carries a loader, plus a record of what the loader reports. The
// callbacks capture this, so a View has to stay where it was built while the loader can still call
// them.
struct View {
    Engine engine;
    GameObject* object = nullptr;
    SvgaLoader* loader = nullptr;
    std::vector<std::pair<bool, std::string>> reports;
    int finished = 0;

    View() {
        // The console is shared by all tests in the process. Clearing it makes ErrorLines count
        // only what this view causes, and the destructor turns the echo back on for whatever runs
        // next.
        Console::SetEcho(false);
        Console::Clear();
        object = GameObject::Create("PetInProfileImage");
        object->AddComponent<RectTransform>();
        loader = object->AddComponent<SvgaLoader>();
        // Adding the loader has also added the player, which is why Player() can be used straight
        // away.
        loader->Player()->SetM(std::make_shared<Material>(nullptr));
        (void)loader->PlayerFinished.Subscribe([this] { ++finished; });
    }
    ~View() { Console::SetEcho(true); }

    void Play(const std::string& bytes, bool loop) {
        // Reports are appended, not overwritten, so a test sees how many came and in which order.
        loader->Play("pet.svga", loop, std::make_shared<TextAsset>("pet", bytes),
                     [this](bool ok, const std::string& path) { reports.emplace_back(ok, path); });
    }

    // Reads the frame back from the first sprite's alpha: the fixture gives frame n an alpha of n
    // / 100, so 0.02 means frame 2. Rounding absorbs the float error, and -1 stands for no sprites
    // at all.
    [[nodiscard]] int Shown() const {
        const auto sprites = loader->Player()->SubSprites();
        if (sprites.empty()) return -1;
        return static_cast<int>(std::lround(sprites.front()->GetComponent<Image>()->color().a * 100));
    }

    [[nodiscard]] int ErrorLines() const {
        int n = 0;
        for (const auto& line : Console::Lines()) n += line.level == ConsoleLevel::Error ? 1 : 0;
        return n;
    }
};

} // namespace

TEST(SvgaLoader, AddingALoaderAddsAPlayer) {
    View v;
    ASSERT_NE(v.loader->Player(), nullptr);
    EXPECT_EQ(v.object->GetComponent<SvgaPlayer>(), v.loader->Player());
}

TEST(SvgaLoader, AnAssetWithoutBytesReportsFalseAndNothingElse) {
    View v;
    // Two ways to have no bytes: an asset with empty contents here and no asset at all on the next
    // line. Each has to report false with its own path.
    v.Play("", false);
    v.loader->Play("none.svga", true, nullptr, [&](bool ok, const std::string& path) { v.reports.emplace_back(ok, path); });
    // A movie starts only at the end of a frame, so a few frames must pass before the absence of a
    // start means anything.
    v.engine.RunFrames(5);
    EXPECT_EQ(v.reports, (std::vector<std::pair<bool, std::string>>{{false, "pet.svga"}, {false, "none.svga"}}));
    EXPECT_TRUE(v.object->children().empty());
    EXPECT_FALSE(v.loader->Player()->IsPlaying());
    EXPECT_EQ(v.finished, 0);
}

TEST(SvgaLoader, ACorruptFileReportsTrueThenFailsOnceAndShowsNothing) {
    View v;
    std::string file = SvgaFixture::File(SvgaFixture::Movie(3, {"a"}));
    // Half a file still has bytes, so the report is true; the damage is noticed only on decoding.
    file.resize(file.size() / 2);
    v.Play(file, false);
    // Checked before any frame runs: the report is made inside Play, and it tells whether there
    // were bytes, not whether they decode.
    EXPECT_EQ(v.reports, (std::vector<std::pair<bool, std::string>>{{true, "pet.svga"}}));
    v.engine.RunFrames(10);
    EXPECT_EQ(v.ErrorLines(), 1);
    EXPECT_TRUE(v.object->children().empty());
    EXPECT_FALSE(v.loader->Player()->IsPlaying());
    EXPECT_EQ(v.finished, 0);
}

TEST(SvgaLoader, APlayOnceStartsAtTheEndOfTheFrameAndFinishesOnce) {
    View v;
    v.Play(SvgaFixture::File(SvgaFixture::Movie(3, {"a"})), false);
    v.loader->Pause();  // in the same frame as Play: does not prevent the start
    EXPECT_EQ(v.object->children().size(), 1u);  // decoded inside Play
    EXPECT_FALSE(v.loader->Player()->IsPlaying());
    // This step ends with the start of the movie and frame 0 on show. The later steps advance it.
    v.engine.Step(SvgaPlayer::FrameSeconds);
    EXPECT_TRUE(v.loader->Player()->IsPlaying());
    EXPECT_EQ(v.Shown(), 0);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        v.engine.Step(SvgaPlayer::FrameSeconds);
        shown.push_back(v.Shown());
        // After the second step the last frame, 2, has only just appeared. It stays for its own
        // 0.04 s, so the finish may not be reported yet.
        if (i == 1) {
            EXPECT_EQ(v.finished, 0);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 2, 2, 2}));  // the last frame stays
    EXPECT_EQ(v.finished, 1);
}

TEST(SvgaLoader, ALoopingMovieRepeatsUntilPaused) {
    View v;
    v.Play(SvgaFixture::File(SvgaFixture::Movie(3, {"a"})), true);
    std::vector<int> shown;
    // The first step shows 0 because it only starts the movie, so eight steps cover the start and
    // seven advances, with two wraps.
    for (int i = 0; i < 8; ++i) {
        v.engine.Step(SvgaPlayer::FrameSeconds);
        shown.push_back(v.Shown());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1}));
    v.loader->Pause();
    // Unpaused, five more steps from frame 1 would pass through 2, 0, 1, 2 and 0, so finding 1
    // afterwards shows that the pause held.
    v.engine.RunFrames(5, SvgaPlayer::FrameSeconds);
    EXPECT_EQ(v.Shown(), 1);
    EXPECT_EQ(v.finished, 0);
}

TEST(SvgaLoader, DestroyingTheViewEndsTheMovieWithItsSprites) {
    View v;
    v.Play(SvgaFixture::File(SvgaFixture::Movie(3, {"a", "b"})), true);
    v.engine.RunFrames(3, SvgaPlayer::FrameSeconds);
    Object::Destroy(v.object);
    // Frames keep running after the destruction so that anything still driving the movie would
    // have its chance to log an error.
    v.engine.RunFrames(3, SvgaPlayer::FrameSeconds);
    // The sprite objects are named after their image keys, so a leftover child would be found
    // under "a".
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(v.ErrorLines(), 0);
}

TEST(SvgaLoader, ACopyOfATemplateWithALoaderPlaysItsMovie) {
    View v;  // the engine
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());  // twice: harmless
    auto material = std::make_shared<Material>(std::make_shared<Shader>("UI/Svga"));
    auto tree = GameObject::CreateTemplate("PetSvga");
    tree->AddComponent<RectTransform>();
    // The player is added before the loader and already has its material, so the checks below can
    // tell whether the copy keeps this set-up.
    tree->AddComponent<SvgaPlayer>()->SetM(material);
    tree->AddComponent<SvgaLoader>();

    GameObject* copy = Object::Instantiate(*tree);
    auto* loader = copy->GetComponent<SvgaLoader>();
    ASSERT_NE(loader, nullptr);
    // The copy's loader has to drive the player on the copy, not the one on the template.
    EXPECT_EQ(loader->Player(), copy->GetComponent<SvgaPlayer>());
    // The pointers are compared, so the copy shares the template's material instead of holding a
    // duplicate.
    EXPECT_EQ(loader->Player()->m(), material);
    // No callback is passed here: the report is optional.
    loader->Play("pet.svga", true, std::make_shared<TextAsset>("pet", SvgaFixture::File(SvgaFixture::Movie(3, {"a"}))));
    v.engine.RunFrames(2, SvgaPlayer::FrameSeconds);
    EXPECT_TRUE(loader->Player()->IsPlaying());
    EXPECT_EQ(copy->children().size(), 1u);
}
