// The SVGA player on a real engine: the stage it builds, the frames it draws at 25 a second,
// play counts, pause and resume, and the "_Matrix32" it hands each sprite's material.
#include "uikit/Svga/SvgaPlayer.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Image.h"
#include "tests/uikit/support/SvgaFixture.h"
#include "uikit/Svga/ShaderPropertyController.h"
#include "uikit/Svga/SvgaFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

using namespace TesselEngine;
using namespace Svga;

namespace {

// Drives the player directly, without a loader, so a movie that cannot be loaded throws into the
// test. Load puts the movie through the complete file format, and Run then steps the engine one
// movie frame at a time.
struct Stage {
    Engine engine;
    GameObject* object = nullptr;
    SvgaPlayer* player = nullptr;
    std::shared_ptr<Material> m = std::make_shared<Material>(std::make_shared<Shader>("UI/Svga"));

    Stage() {
        object = GameObject::Create("Player");
        object->AddComponent<RectTransform>();
        player = object->AddComponent<SvgaPlayer>();
        player->SetM(m);
    }

    void Load(const MovieEntity& movie) { player->LoadSvgaFileData(SvgaFixture::Bytes(SvgaFixture::File(movie))); }

    // The frame the first sprite shows (its alpha is frame / 100).
    [[nodiscard]] int Shown() const {
        // Needs a loaded movie with at least one sprite, since the front of the list is taken
        // unchecked.
        const auto* image = player->SubSprites().front()->GetComponent<Image>();
        return static_cast<int>(std::lround(image->color().a * 100));
    }

    // Steps of 0.04 s, recording the frame shown after each.
    std::vector<int> Run(int steps) {
        std::vector<int> shown;
        for (int i = 0; i < steps; ++i) {
            // The step is as long as one movie frame, so each entry in the result is one advance
            // of the movie.
            engine.Step(SvgaPlayer::FrameSeconds);
            shown.push_back(Shown());
        }
        return shown;
    }
};

// Flattens the sixteen values row by row, so the translation stands at positions 3 and 7 of the
// expected lists below.
std::vector<float> Rows(const Matrix4x4& m) { return {m.m.begin(), m.m.end()}; }

} // namespace

TEST(SvgaPlayer, BuildsOneChildPerSpriteInOrderWithItsOwnMaterialCopy) {
    Stage s;
    s.Load(SvgaFixture::Movie(3, {"head", "tail", "head"}));
    EXPECT_EQ(dynamic_cast<RectTransform*>(s.object->transform())->sizeDelta(), (Vector2{300, 200}));
    ASSERT_EQ(s.object->children().size(), 3u);
    // Three sprites but two images, because "head" is used twice and its picture is shared.
    EXPECT_EQ(s.player->SpriteImages().size(), 2u);
    const auto children = s.player->SubSprites();
    ASSERT_EQ(children.size(), 3u);
    const char* names[] = {"head", "tail", "head"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        GameObject* child = s.object->children()[i].get();
        EXPECT_EQ(child->name(), names[i]);
        auto* image = child->GetComponent<Image>();
        auto* rect = dynamic_cast<RectTransform*>(child->transform());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite(), s.player->SpriteImages().at(names[i]));
        EXPECT_EQ(image->sprite()->pixelsPerUnit, 100);
        EXPECT_EQ(image->sprite()->pivot, (Vector2{0.5f, 0.5f}));
        // The material is a copy with the same shader. Each sprite writes its own "_Matrix32", so
        // with a shared material the last one drawn would set the matrix for all.
        EXPECT_NE(image->material(), s.m);
        EXPECT_EQ(image->material()->shader(), s.m->shader());
        EXPECT_EQ(rect->anchorMin(), (Vector2{0, 1}));
        EXPECT_EQ(rect->pivot(), (Vector2{0, 1}));
        EXPECT_EQ(rect->sizeDelta(), (Vector2{4, 2}));
        EXPECT_EQ(children[i]->frameEntities.size(), 3u);
        // The frame list holds what drawing reads, by value; shapes and layouts stay in the movie.
        EXPECT_TRUE(std::is_trivially_copyable_v<std::decay_t<decltype(children[i]->frameEntities[0])>>);
        EXPECT_FLOAT_EQ(children[i]->frameEntities[2].alpha, 0.02f);
        // The fixture moves the sprite by one pixel a frame, so entry 2 is the identity with a
        // horizontal shift of 2.
        EXPECT_EQ(children[i]->frameEntities[2].transform, (std::array<float, 6>{1, 0, 0, 1, 2, 0}));
    }
    // Shared image, separate materials.
    EXPECT_NE(s.object->children()[0]->GetComponent<Image>()->material(), s.object->children()[2]->GetComponent<Image>()->material());
}

TEST(SvgaPlayer, PlaysTheRequestedNumberOfTimesAt25FramesASecond) {
    Stage s;
    s.Load(SvgaFixture::Movie(3, {"a"}, 30));  // the file's fps is not used
    int calls = 0;
    double calledAt = -1;
    // The callback notes the engine's time, so the test can check when the end is announced and
    // not only that it is.
    s.player->Play(2, [&] {
        ++calls;
        calledAt = s.engine.TimeSeconds();
    });
    EXPECT_EQ(s.Shown(), 0);  // the first frame is drawn inside Play
    const double start = s.engine.TimeSeconds();
    // Frame 0 is already on show. Two steps give 1 and 2, the third wraps to 0 for the second
    // play, and two more reach 2 again. The sixth step would wrap once more but ends the play
    // instead and leaves frame 2 standing.
    EXPECT_EQ(s.Run(7), (std::vector<int>{1, 2, 0, 1, 2, 2, 2}));
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt - start, 6 * SvgaPlayer::FrameSeconds, 1e-9);  // 0.04 s after the second frame 2
    EXPECT_FALSE(s.player->IsPlaying());
    EXPECT_EQ(s.player->PlayedCount(), 2);
    s.Run(10);
    EXPECT_EQ(calls, 1);
}

TEST(SvgaPlayer, PlayWithoutEndNeverCallsBackAndPlayWhilePlayingChangesNothing) {
    Stage s;
    s.Load(SvgaFixture::Movie(3, {"a"}));
    int first = 0;
    int second = 0;
    // A count of 0 means no end, so this callback must never run.
    s.player->Play(0, [&] { ++first; });
    s.Run(2);
    s.player->Play(1, [&] { ++second; });  // ignored, callback dropped
    EXPECT_EQ(s.player->LoopCount(), 0);
    // Two steps have brought the movie to frame 2, so it goes on with 0. The seven steps wrap
    // three times, which would have ended a play limited to one round.
    EXPECT_EQ(s.Run(7), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(s.player->IsPlaying());
}

TEST(SvgaPlayer, PauseKeepsTheFrameAndPlayResumesAfterIt) {
    Stage s;
    s.Load(SvgaFixture::Movie(20, {"a"}));
    s.player->Play(0, {});
    s.Run(7);
    EXPECT_EQ(s.Shown(), 7);
    s.player->Pause();
    EXPECT_EQ(s.Run(3), (std::vector<int>{7, 7, 7}));

    int calls = 0;
    // After a pause Play is not ignored: it takes the new count and callback and draws the next
    // frame, 8, at once.
    s.player->Play(1, [&] { ++calls; });
    EXPECT_EQ(s.Shown(), 8);
    // Eleven steps lead from 8 to 19. The resumed play counts as one round although it began in
    // the middle, and the end is announced one step later.
    const auto shown = s.Run(11);
    EXPECT_EQ(shown.back(), 19);
    EXPECT_EQ(calls, 0);
    s.Run(1);
    EXPECT_EQ(calls, 1);  // the wrap after frame 19 ends the play
    EXPECT_EQ(s.Shown(), 19);
}

TEST(SvgaPlayer, HandsEachSpriteItsFrameMatrixAboutItsPositionAndItsAlpha) {
    Stage s;
    MovieEntity movie = SvgaFixture::Movie(2, {"a"});
    auto* frame0 = movie.mutable_sprites(0)->mutable_frames(0);
    // Frame 0 has no transform and an alpha of 0, to show that a missing transform acts as the
    // identity and that an invisible sprite stays active, only fully transparent.
    frame0->clear_transform();
    frame0->set_alpha(0);
    auto* t = movie.mutable_sprites(0)->mutable_frames(1)->mutable_transform();
    *t = {};
    t->set_a(1);
    t->set_d(1);
    t->set_tx(5);
    t->set_ty(7);
    s.Load(movie);
    auto* controller = s.player->SubSprites().front();
    auto* image = controller->GetComponent<Image>();
    // At 100 pixels to a unit this position is (200, 300) in pixels. The z of 9 must not turn up
    // in any matrix.
    controller->transform()->SetPosition({2, 3, 9});

    controller->DrawFrame(0);  // no transform: the identity about any point
    EXPECT_EQ(controller->Matrix32(), (std::array<float, 6>{1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(Rows(image->material()->GetMatrix("_Matrix32")), (std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(image->color(), (Color{1, 1, 1, 0}));
    EXPECT_TRUE(controller->gameObject()->activeSelf());

    controller->DrawFrame(1);
    // With no turn or scale the position cancels out: 5 + 200 - 200 = 5 across and 300 - 7 - 300 =
    // -7 down. The vertical shift changes sign because the file's y axis points down and the
    // engine's points up.
    EXPECT_EQ(Rows(image->material()->GetMatrix("_Matrix32")), (std::vector<float>{1, 0, 0, 5, 0, 1, 0, -7, 0, 0, 0, 0, 0, 0, 0, 1}));

    // A turned and scaled frame acts about the position in pixels (200, 300).
    t->set_a(0);
    t->set_b(-2);
    t->set_c(2);
    t->set_d(0);
    // The controller draws from its own copies of the frames, so changing the movie has no effect
    // until the entry is made anew from it.
    controller->frameEntities[1] = ShaderPropertyController::FrameOf(movie.sprites(0).frames(1));
    controller->DrawFrame(1);
    const Matrix4x4 m = image->material()->GetMatrix("_Matrix32");
    // The expected shift is 5 + 200 + 600 = 805 here and 300 - 7 - 400 = -107 in the row below, so
    // a matrix applied about the origin would fail both.
    EXPECT_FLOAT_EQ(m(0, 3), 5 + 200 - 0 * 200 - (-2) * 300);
    EXPECT_FLOAT_EQ(m(1, 3), 300 - 7 - 2 * 200 - 0 * 300);
}

TEST(SvgaPlayer, ASpriteWithFewerFramesThanTheMovieHoldsItsLastEntry) {
    Stage s;
    MovieEntity movie = SvgaFixture::Movie(4, {"short", "full"});
    // Removes frames 2 and 3 from the first sprite, leaving entries 0 and 1, while the movie
    // itself still lasts four frames.
    movie.mutable_sprites(0)->mutable_frames()->DeleteSubrange(2, 2);
    s.Load(movie);
    int calls = 0;
    s.player->Play(1, [&] { ++calls; });
    // Three steps reach frame 3 and the fourth ends the play. The short sprite meanwhile stays on
    // its entry 1, with alpha 0.01.
    s.Run(4);
    EXPECT_EQ(calls, 1);  // the movie did not freeze
    const auto sprites = s.player->SubSprites();
    EXPECT_FLOAT_EQ(sprites[0]->Alpha(), 0.01f);
    EXPECT_FLOAT_EQ(sprites[1]->Alpha(), 0.03f);
}

TEST(SvgaPlayer, ASecondMovieReplacesTheFirst) {
    Stage s;
    s.Load(SvgaFixture::Movie(3, {"a", "b"}));
    s.player->Play(0, {});
    s.Run(2);
    // Loading over a running movie stops it and swaps the children at once: the checks below run
    // without another engine step.
    s.Load(SvgaFixture::Movie(5, {"c"}));
    EXPECT_FALSE(s.player->IsPlaying());
    ASSERT_EQ(s.object->children().size(), 1u);
    EXPECT_EQ(s.object->children()[0]->name(), "c");
    EXPECT_EQ(s.player->TotalFrame(), 5);
    s.player->Play(1, {});
    EXPECT_EQ(s.Shown(), 0);
}

TEST(SvgaPlayer, PlayWithoutAMovieEndsAtOnce) {
    Stage s;
    int calls = 0;
    // Without a movie there is nothing to play, so the player does not enter the playing state and
    // the callback is dropped, not called.
    s.player->Play(0, [&] { ++calls; });
    EXPECT_FALSE(s.player->IsPlaying());
    s.engine.RunFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.player->TotalFrame(), 0);
}

TEST(SvgaPlayer, RefusesAMovieWithoutParamsOrWithASpriteWithoutItsImage) {
    Stage s;
    MovieEntity noParams = SvgaFixture::Movie(2, {"a"});
    noParams.clear_params();
    EXPECT_THROW(s.Load(noParams), SvgaFileException);
    // Missing params are noticed before the stage is touched, so no child exists.
    EXPECT_TRUE(s.object->children().empty());

    MovieEntity missingImage = SvgaFixture::Movie(2, {"a", "b"});
    // Only the image goes; the sprite "b" remains and still names it.
    missingImage.mutable_images()->erase("b");
    EXPECT_THROW(s.Load(missingImage), SvgaFileException);
    // Sprites are built in order, so "a" already stands when "b" fails. A refused load can
    // therefore leave part of a stage behind, and callers cannot take an exception to mean that
    // nothing was built.
    EXPECT_EQ(s.object->children().size(), 1u);  // built before the failing sprite
}

// One image whose bytes do not decode costs only its own picture: its sprite stands over an
// empty texture, the others show, and a line says which image it was.
TEST(SvgaPlayer, AnImageThatDoesNotDecodeLeavesItsSpriteEmpty) {
    Stage s;
    // The load is expected to log, so the echo is off while it runs, and clearing first makes the
    // search below see only this movie's lines.
    Console::SetEcho(false);
    Console::Clear();
    // The two failures differ: "bad" is no image at all, while "header only" has a readable size
    // of 64 by 64 but no pixel data after it.
    MovieEntity movie = SvgaFixture::Movie(2, {"good", "bad", "header only"});
    (*movie.mutable_images())["bad"] = "not an image";
    (*movie.mutable_images())["header only"] = SvgaFixture::PngHeader(64, 64);
    s.Load(movie);
    Console::SetEcho(true);
    ASSERT_EQ(s.player->SubSprites().size(), 3u);
    // The good image has its real width of 4, which sets it apart from the 1 by 1 texture given to
    // the others.
    EXPECT_EQ(s.player->SpriteImages().at("good")->texture->width(), 4);
    for (const char* key : {"bad", "header only"}) {
        SCOPED_TRACE(key);
        const auto& sprite = s.player->SpriteImages().at(key);
        EXPECT_EQ(sprite->texture->width(), 1);
        EXPECT_EQ(sprite->texture->height(), 1);
        bool logged = false;
        // The key is part of the text searched for, so each failing image needs a line of its own,
        // wherever it stands in the log.
        for (const auto& line : Console::Lines()) logged |= line.text.find(std::string("SVGA image \"") + key + "\" does not decode") != std::string::npos;
        EXPECT_TRUE(logged);
    }
    s.player->Play(1, {});
    EXPECT_TRUE(s.player->IsPlaying());
}

// The images' pixels are budgeted from their headers: past the budget nothing is decoded.
TEST(SvgaPlayer, RefusesImagesBeyondThePixelBudgetBeforeDecodingAny) {
    Stage s;
    MovieEntity movie = SvgaFixture::Movie(2, {"a"});
    // No sprite uses these images, yet they count towards the budget. One alone claims 4096 * 4096
    // = 16777216 pixels, the whole of it.
    for (int i = 0; i < 48; ++i) (*movie.mutable_images())["big" + std::to_string(i)] = SvgaFixture::PngHeader(4096, 4096);
    try {
        s.Load(movie);
        ADD_FAILURE() << "loaded";
    } catch (const SvgaFileException& e) {
        EXPECT_NE(std::string(e.what()).find("image pixels in all"), std::string::npos) << e.what();
    }
    // Not even the small image "a", which would decode, has been made into a sprite, so the
    // refusal comes before any image is turned into a texture.
    EXPECT_TRUE(s.player->SpriteImages().empty());
    EXPECT_TRUE(s.object->children().empty());
}
