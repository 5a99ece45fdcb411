// The pet page's show over the farm host, the page opened by a tap on the pet badge: a 3D pet
// drawn live through the pet camera into a texture on the page (a new one per show, the one
// before given back), turned by a finger dragging sideways over it; an SVGA pet's animation of
// its level and energy above the page, hidden while the page is covered; the go-out image of a
// pet away from home.
#include "farm/support/PetDetailFixture.h"

#include "engine/Animation/Animator.h"
#include "engine/Input/Input.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/UI/RawImage.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/Pet/PetDragComponent.h"
#include "uikit/Svga/SvgaPlayer.h"

#include <cmath>
#include <memory>

using namespace QuenFarmTest;
using QuenGame::Farm::Pet::PetDragComponent;
using TesselEngine::Vector2;
using TesselEngine::Vector3;

namespace {

const Vector3 DefaultCameraPos{-0.01f, -6.723f, 1.22f};  // a show position without its own camera place

TesselEngine::Camera* PetCamera() {
    auto* object = TesselEngine::GameObject::Find("PetCamera");
    return object != nullptr ? object->GetComponent<TesselEngine::Camera>() : nullptr;
}

int LiveTextures() { return TesselEngine::RenderSystem::Current().LiveTextureCount(); }

// The playing SVGA clone above the interface, or null.
TesselEngine::GameObject* SvgaClone() {
    auto* canvas = TesselEngine::GameObject::Find("SvgaCanvas");
    auto* clone = canvas != nullptr ? canvas->transform()->Find("Svga(Clone)") : nullptr;
    return clone != nullptr && !clone->gameObject()->IsDestroyPending() ? clone->gameObject() : nullptr;
}

// The clone's sprite objects (one per sprite of the movie) and how many draw.
struct Sprites {
    int count = 0;
    int drawn = 0;
};
Sprites SpritesOf(const TesselEngine::GameObject& clone) {
    Sprites sprites;
    for (const auto& child : clone.children()) {
        const auto* image = child->GetComponent<TesselEngine::Image>();
        if (image == nullptr) continue;
        ++sprites.count;
        sprites.drawn += image->enabled() ? 1 : 0;
    }
    return sprites;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

bool InState(const TesselEngine::Transform& pet, const char* state) {
    const auto* animator = pet.gameObject()->GetComponentInChildren<TesselEngine::Animator>(true);
    return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

float HorizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

class PetShowTest : public PetDetailTest {
protected:
    [[nodiscard]] static PetDragComponent* Drag() {
        auto* area = PageWidget("PetStore");
        return area != nullptr ? area->GetComponent<PetDragComponent>() : nullptr;
    }
    [[nodiscard]] static TesselEngine::RawImage* ShowImage() {
        auto* image = PageWidget("StandbyImage");
        return image != nullptr ? image->GetComponent<TesselEngine::RawImage>() : nullptr;
    }
    // A finger put down at from and moved by step moves times, one frame of dt each, then lifted.
    void FingerDrag(Vector2 from, Vector2 step, int moves, double dt) {
        TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Began, from);
        engine->Step(dt);
        Vector2 at = from;
        for (int i = 0; i < moves; ++i) {
            at = at + step;
            TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Moved, at);
            engine->Step(dt);
        }
        TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Ended, at);
        engine->Step(dt);
        engine->Step(0);
    }
    // The same with the mouse's left button held.
    void MouseDrag(Vector2 from, Vector2 step, int moves, double dt) {
        TesselEngine::InputScript::MoveMouse(from);
        TesselEngine::InputScript::PressMouseButton(0);
        engine->Step(dt);
        Vector2 at = from;
        for (int i = 0; i < moves; ++i) {
            at = at + step;
            TesselEngine::InputScript::MoveMouse(at);
            engine->Step(dt);
        }
        TesselEngine::InputScript::ReleaseMouseButton(0);
        engine->Step(dt);
        engine->Step(0);
    }
};

// Every opening of a 3D pet's page draws the pet through the pet camera into a new 512 x 512
// texture with a 16-bit depth buffer, shown on the page. The texture of the show before gives
// its memory back, so the engine's count of live textures stays flat however often the page
// opens, and a closed page's camera draws no more. A new pet on the open page does the same.
TEST_F(PetShowTest, EachShowOfA3DPetGivesBackTheTextureOfTheShowBefore) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    auto* camera = PetCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled()) << "the pet camera draws only for the page";
    const int before = LiveTextures();

    std::shared_ptr<TesselEngine::RenderTexture> previous;
    for (int opening = 0; opening < 6; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(OpenPage());
        engine->Step(0);
        ASSERT_TRUE(PageShown("StandbyImage"));
        ASSERT_NE(ShowImage(), nullptr);
        const auto texture = ShowImage()->texture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture, camera->targetTexture());
        EXPECT_EQ(texture->width(), 512);
        EXPECT_EQ(texture->height(), 512);
        EXPECT_EQ(texture->depth(), 16);
        EXPECT_TRUE(texture->IsCreated()) << "the camera draws into it";
        EXPECT_TRUE(camera->enabled());
        EXPECT_NE(texture, previous);
        if (previous != nullptr) {
            EXPECT_FALSE(previous->IsCreated()) << "the show before gave its memory back";
        }
        EXPECT_EQ(LiveTextures(), before + 1);
        previous = texture;

        TapPage("CloseButton");
        ASSERT_EQ(Page(), nullptr);
        engine->Step(0);
        EXPECT_FALSE(camera->enabled()) << "a closed page's camera draws no more";
        EXPECT_EQ(LiveTextures(), before);
    }

    // Another pet while the page is open: its show replaces the one before, texture and all.
    ASSERT_TRUE(OpenPage());
    engine->Step(0);
    const auto first = ShowImage()->texture();
    ASSERT_TRUE(HostChangesPet(PagePet(OwnPet + 1, Master, DogType, {{"level", 3}})));
    ASSERT_NE(Page(), nullptr);
    engine->Step(0);
    ASSERT_NE(ShowImage()->texture(), nullptr);
    EXPECT_NE(ShowImage()->texture(), first);
    EXPECT_EQ(ShowImage()->texture(), camera->targetTexture());
    EXPECT_FALSE(first->IsCreated());
    EXPECT_EQ(LiveTextures(), before + 1);
}

// The page's pet stands where its level's show position says, the pet camera takes the level's
// place (or the default one) and turns round the pet's "CameraTargetedPos" when the model has
// one; a hungry pet plays its hungry pose. Nothing of an SVGA show is on screen.
TEST_F(PetShowTest, The3DPetStandsAtItsLevelsShowPositionInItsPose) {
    struct Case {
        const char* name;
        int level;
        int energy;
        Vector3 position;
        Vector3 cameraPos;
        const char* pose;
        bool pivotIsTarget;
    };
    const Case cases[] = {
        {"fed, level 1", 1, 100, {0, -0.5f, 0}, DefaultCameraPos, "stand", false},
        {"hungry, level 3", 3, 20, {0, -0.6f, 0}, {0, -6.5f, 1.3f}, "hungry", true},
        {"fed, level 3", 3, 30, {0, -0.6f, 0}, {0, -6.5f, 1.3f}, "stand", true},
    };
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    int64_t id = OwnPet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ReopenWith(PagePet(++id, Master, DogType, {{"level", c.level}, {"energy", c.energy}})));
        auto* drag = Drag();
        ASSERT_NE(drag, nullptr);
        auto* camera = PetCamera();
        EXPECT_EQ(drag->BoundCamera(), camera);
        ASSERT_NE(drag->PetTransform(), nullptr);
        const auto& pet = *drag->PetTransform();
        ExpectNear(pet.position(), c.position);
        EXPECT_TRUE(InState(pet, c.pose));
        ExpectNear(camera->transform()->localPosition(), c.cameraPos);
        EXPECT_NEAR(camera->transform()->localEulerAngles().y, 180, 1e-3);
        EXPECT_EQ(drag->Pivot()->name(), c.pivotIsTarget ? "CameraTargetedPos" : pet.name());
        EXPECT_TRUE(PageShown("StandbyImage"));
        EXPECT_FALSE(PageShown("UpdateVersionImage"));
        EXPECT_FALSE(PageShown("PetGoOutImage"));
        EXPECT_EQ(SvgaClone(), nullptr);
    }
}

// A drag that starts on the pet turns the pet camera round the pet's pivot about the world up
// axis, 260 degrees a second of frame time, left for a leftward move and right otherwise, by a
// finger or the mouse; a mostly vertical drag does not turn it. A drag never counts as a tap on
// the pet, while a tap still opens the diary.
TEST_F(PetShowTest, DraggingSidewaysOverThePetTurnsTheCameraRoundIt) {
    struct Case {
        const char* name;
        bool mouse;
        Vector2 step;
        float degrees;  // 260 a second over the moves after the one that starts the drag
    };
    constexpr double Dt = 0.05;
    constexpr int Moves = 4;
    constexpr float Turn = 260 * static_cast<float>(Dt) * (Moves - 1);
    const Case cases[] = {
        {"leftwards", false, {-20, 3}, -Turn},
        {"rightwards", false, {20, -3}, Turn},
        {"mostly upwards", false, {4, 20}, 0},
        {"mostly downwards and a little left", false, {-6, -20}, 0},
        {"leftwards with the mouse", true, {-20, 0}, -Turn},
    };
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType, {{"level", 3}})}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    auto* camera = PetCamera();
    ASSERT_NE(Drag(), nullptr);
    const Vector3 pivot = Drag()->Pivot()->position();
    const Vector2 onThePet = PointOf(*PageWidget("PetClickImage"));
    const size_t from = host.FrameCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 start = camera->transform()->position();
        const float yaw = camera->transform()->eulerAngles().y;
        if (c.mouse) {
            MouseDrag(onThePet, c.step, Moves, Dt);
        } else {
            FingerDrag(onThePet, c.step, Moves, Dt);
        }
        EXPECT_FALSE(Drag()->IsSlide());
        const Vector3 end = camera->transform()->position();
        float turned = camera->transform()->eulerAngles().y - yaw;
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        EXPECT_NEAR(turned, c.degrees, 1e-2);
        EXPECT_NEAR(HorizontalDistance(end, pivot), HorizontalDistance(start, pivot), 1e-3) << "it swings round the pivot";
        EXPECT_NEAR(end.y, start.y, 1e-4);
    }
    EXPECT_TRUE(Ops("OpenPetDaily", from).empty()) << "a drag is no tap";
    TapPage("PetClickImage");
    EXPECT_EQ(Ops("OpenPetDaily", from).size(), 1u);
}

// An SVGA pet at home: its level's animation for its energy plays on a clone above the page
// (the fed cat's movie has two sprites, the hungry one's one), hidden while another screen
// covers the page and shown again when it comes back; the page's close ends it. A level
// without an animation shows the update notice instead. The 3D show stays off.
TEST_F(PetShowTest, AnSvgaPetPlaysItsAnimationAboveThePageWhileThePageIsUncovered) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, CatType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ResetFeedQuestion();
    const int textures = LiveTextures();
    ASSERT_TRUE(OpenPage());
    auto* clone = SvgaClone();
    ASSERT_NE(clone, nullptr);
    auto* player = clone->GetComponent<Svga::SvgaPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->LoopCount(), 0) << "it loops";
    EXPECT_EQ(SpritesOf(*clone).count, 2);
    EXPECT_EQ(SpritesOf(*clone).drawn, 2);
    EXPECT_EQ(clone->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(PageShown("StandbyImage"));
    EXPECT_FALSE(PageShown("UpdateVersionImage"));
    EXPECT_FALSE(PageShown("PetGoOutImage"));
    EXPECT_FALSE(PetCamera()->enabled());
    EXPECT_EQ(LiveTextures(), textures);

    // The first feed's question covers the page: the animation hides until the page is back.
    TapPage("EnergyView");
    ASSERT_NE(TopScreen<QuenGame::Farm::Common::AlertViewController>(), nullptr);
    ASSERT_EQ(SvgaClone(), clone);
    EXPECT_EQ(SpritesOf(*clone).drawn, 0);
    TapWidget("ConfirmButton");
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(SpritesOf(*clone).drawn, 2);

    TapPage("CloseButton");
    engine->Step(0);
    EXPECT_EQ(SvgaClone(), nullptr) << "the page's close ends its animation";

    struct Case {
        const char* name;
        int level;
        int energy;
        int sprites;  // 0: no animation
    };
    const Case cases[] = {
        {"hungry", 1, 20, 1},
        {"fed, level 2", 2, 100, 2},
        {"a level without its animation", 3, 100, 0},
    };
    int64_t id = OwnPet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ReopenWith(PagePet(++id, Master, CatType, {{"level", c.level}, {"energy", c.energy}})));
        EXPECT_EQ(PageShown("UpdateVersionImage"), c.sprites == 0);
        EXPECT_FALSE(PageShown("StandbyImage"));
        auto* shown = SvgaClone();
        if (c.sprites == 0) {
            EXPECT_EQ(shown, nullptr);
            continue;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(SpritesOf(*shown).count, c.sprites);
        EXPECT_EQ(SpritesOf(*shown).drawn, c.sprites);
    }
    TapPage("CloseButton");
    engine->Step(0);
    EXPECT_EQ(SvgaClone(), nullptr);
}

// A pet away from home shows the go-out image instead of its show: the state image moves while
// the pet is in foster care or in a chat room (whose note shows) and stands still while it
// travels elsewhere, with the image of where it is.
TEST_F(PetShowTest, APetAwayShowsTheGoOutImageOfWhereItIs) {
    struct Case {
        const char* name;
        int type;
        int state;
        int room;
        const char* motion;
        bool roomNote;
        const char* image;
    };
    const Case cases[] = {
        {"a cat travelling", CatType, 1, 0, "Stop", false, "pet_img_cat_traveling_01.png"},
        {"a cat in a chat room", CatType, 1, 7, "Move", true, "pet_img_avatar_in_room.png"},
        {"a cat in foster care", CatType, 2, 0, "Move", false, "pet_img_avatar_fosterCare_image.png"},
        {"a dog travelling", DogType, 1, 0, "Stop", false, "pet_img_dog_traveling_01.png"},
        {"a dog in foster care", DogType, 2, 0, "Move", false, "pet_img_avatar_fosterCare_image.png"},
    };
    UsePagePets(Json::array({PagePet(OwnPet, Master, CatType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    int64_t id = OwnPet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ReopenWith(PagePet(++id, Master, c.type, {{"state", c.state}, {"room_id", c.room}})));
        EXPECT_TRUE(PageShown("PetGoOutImage"));
        EXPECT_TRUE(PageShown("PetGoOutStateImage"));
        EXPECT_EQ(PageShown("PetGoOutTextBGImage"), c.roomNote);
        EXPECT_EQ(PageImage("PetGoOutStateImage"), std::string("Assets/Bundles/Pet/Texture/Icon/") + c.image);
        const auto* animator = PageWidget("PetGoOutStateImage")->GetComponent<TesselEngine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.motion));
        EXPECT_EQ(SvgaClone(), nullptr);
        EXPECT_FALSE(PageShown("StandbyImage"));
        EXPECT_FALSE(PetCamera()->enabled());
    }
}

// A pet type the configuration lacks: the show's step stops with a logged error and nothing of
// a show appears; the page stays usable and shows the next, known pet in full.
TEST_F(PetShowTest, APetTheConfigurationLacksHasNoShowAndThePageGoesOn) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, 99)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    EXPECT_FALSE(Matching("Pet show skipped: IsSvgaPet Please check pet config type=99").empty());
    EXPECT_EQ(SvgaClone(), nullptr);
    EXPECT_FALSE(PageShown("StandbyImage"));
    EXPECT_FALSE(PetCamera()->enabled());
    ASSERT_TRUE(HostChangesPet(PagePet(OwnPet + 1, Master, DogType)));
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(PageShown("StandbyImage"));
    EXPECT_TRUE(PetCamera()->enabled());
}

// On one open page the host sends pet after pet: each new show replaces the one before, whatever
// its kind. After a 3D show the camera stops drawing, its texture is given back and the page's
// image of it hides; after an SVGA show its clone is gone; a drag turns nothing but a 3D pet.
TEST_F(PetShowTest, ANewPetOnTheOpenPageEndsTheShowBefore) {
    struct Step {
        const char* name;
        int type;
        int state;  // 0 at home, 1 travelling
        bool live3D;
        bool svga;
    };
    const Step steps[] = {
        {"an SVGA pet after a 3D one", CatType, 0, false, true},
        {"a pet away after an SVGA one", CatType, 1, false, false},
        {"a 3D pet after a pet away", DogType, 0, true, false},
        {"a pet away after a 3D one", DogType, 1, false, false},
        {"a 3D pet again", DogType, 0, true, false},
        {"an SVGA pet again", CatType, 0, false, true},
    };
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    const int before = LiveTextures();
    ASSERT_TRUE(OpenPage());
    engine->Step(0);
    ASSERT_TRUE(PetCamera()->enabled());
    ASSERT_EQ(LiveTextures(), before + 1);
    int64_t id = OwnPet;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(HostChangesPet(PagePet(++id, Master, s.type, {{"state", s.state}})));
        ASSERT_NE(Page(), nullptr);
        engine->Step(0);
        auto* camera = PetCamera();
        EXPECT_EQ(camera->enabled(), s.live3D);
        EXPECT_EQ(camera->targetTexture() != nullptr, s.live3D);
        EXPECT_EQ(LiveTextures(), before + (s.live3D ? 1 : 0));
        EXPECT_EQ(PageShown("StandbyImage"), s.live3D);
        EXPECT_EQ(ShowImage()->texture() != nullptr, s.live3D);
        EXPECT_EQ(SvgaClone() != nullptr, s.svga);
        EXPECT_EQ(PageShown("PetGoOutImage"), s.state != 0);
        ASSERT_NE(Drag(), nullptr);
        EXPECT_EQ(Drag()->BoundCamera() != nullptr, s.live3D);
    }
    TapPage("CloseButton");
    engine->Step(0);
    EXPECT_EQ(SvgaClone(), nullptr);
    EXPECT_FALSE(PetCamera()->enabled());
    EXPECT_EQ(LiveTextures(), before);
}

// The page turns the pet camera off and gives back only what it drew into: a texture someone
// else set on the camera keeps its memory through the page's next show, and the camera keeps
// drawing into it when the page closes.
TEST_F(PetShowTest, ThePageGivesBackOnlyItsOwnTextureOfThePetCamera) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    const int before = LiveTextures();
    ASSERT_TRUE(OpenPage());
    engine->Step(0);
    auto* camera = PetCamera();
    const auto own = camera->targetTexture();
    ASSERT_NE(own, nullptr);
    const auto other = std::make_shared<TesselEngine::RenderTexture>(64, 64, 0);
    other->Create();
    camera->SetTargetTexture(other);

    ASSERT_TRUE(HostChangesPet(PagePet(OwnPet + 1, Master, DogType, {{"level", 3}})));
    engine->Step(0);
    EXPECT_TRUE(other->IsCreated()) << "not the page's to give back";
    EXPECT_FALSE(own->IsCreated()) << "the page's show before gave its memory back";
    EXPECT_EQ(camera->targetTexture(), ShowImage()->texture());
    EXPECT_EQ(LiveTextures(), before + 2);

    camera->SetTargetTexture(other);
    TapPage("CloseButton");
    ASSERT_EQ(Page(), nullptr);
    engine->Step(0);
    EXPECT_TRUE(camera->enabled()) << "the camera draws for whoever set its texture";
    EXPECT_EQ(camera->targetTexture(), other);
    EXPECT_TRUE(other->IsCreated());
    EXPECT_EQ(LiveTextures(), before + 1) << "the page's own texture is given back";

    camera->SetTargetTexture(nullptr);
    camera->SetEnabled(false);
    other->Release();
}

// A 3D pet whose show cannot start (the pet camera's object is inactive at the moment) after a
// 3D show: the error is logged and the show before is over all the same, its texture given back,
// its image hidden, the drag bound to nothing; the camera, active again, draws nothing.
TEST_F(PetShowTest, A3DShowThatCannotStartStillEndsTheShowBefore) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    const int before = LiveTextures();
    ASSERT_TRUE(OpenPage());
    engine->Step(0);
    auto* camera = PetCamera();
    ASSERT_NE(camera, nullptr);
    const auto first = ShowImage()->texture();
    ASSERT_NE(first, nullptr);

    camera->gameObject()->SetActive(false);
    ASSERT_TRUE(HostChangesPet(PagePet(OwnPet + 1, Master, DogType, {{"level", 3}})));
    engine->Step(0);
    EXPECT_FALSE(Matching("Pet show skipped: no PetCamera in the scene").empty());
    EXPECT_FALSE(first->IsCreated());
    EXPECT_EQ(LiveTextures(), before);
    EXPECT_FALSE(PageShown("StandbyImage"));
    EXPECT_EQ(ShowImage()->texture(), nullptr);
    ASSERT_NE(Drag(), nullptr);
    EXPECT_EQ(Drag()->BoundCamera(), nullptr);
    EXPECT_EQ(Drag()->PetTransform(), nullptr);
    camera->gameObject()->SetActive(true);
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(camera->targetTexture(), nullptr);
}
