// The pet page over the farm host, opened by a tap on the pet badge: the pet's record on the page,
// the host operations its buttons send, the energy bar and feeding of an SVGA pet, the speech tip
// and the diary's badges, the refresh when the app comes back, and pets the configuration lacks.
#include "farm/support/PetDetailFixture.h"

#include "comm/API/Http/PetHttpAPI.h"
#include "engine/Platform/Application.h"
#include "engine/Time/Clock.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "framework/Modules/EventMsgTypes.h"

using namespace QuenFarmTest;
using Ids = QuenFramework::Modules::EventMsgTypes;

TEST_F(PetDetailTest, TheAvatarOpensThePageWithThePetsRecord) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    EXPECT_TRUE(PageShown("PetUI"));
    EXPECT_EQ(PageText("NameText"), "Rex");
    EXPECT_EQ(PageText("IDText"), "00042");
    EXPECT_EQ(PageText("Manifesto"), "Guarding the carrots");
    EXPECT_EQ(PageText("GiftValueText"), "3");
    EXPECT_EQ(PageText("LikeValueText"), "7");
    EXPECT_TRUE(PageShown("DailyButton"));
    EXPECT_EQ(PageImage("FoodImage"), "Assets/Bundles/Pet/Texture/Icon/pet_img_dog_food_01.png");
    EXPECT_EQ(PageImage("Levelicon"), "Assets/Bundles/Pet/Texture/Icon/farm_img_pet_lv1.png");
    EXPECT_EQ(PageImage("GroupTypeImage"), "Assets/Bundles/Pet/Texture/Icon/farm_pet_group_type_2.png");
}
