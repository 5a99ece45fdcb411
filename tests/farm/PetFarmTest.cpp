// The pet on the farm over the farm host: the own 3D pet patrols the walkable ground and reacts
// to a finger on it, a friend's pet guards the crops after a steal, feeding asks once and sends
// one request per feed, a full pet only says so, and answers about pets the configuration does
// not know are skipped without breaking the host's handlers.
#include "farm/support/PetFarmFixture.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshWorld.h"
#include "framework/Modules/EventMsgTypes.h"

using namespace QuenFarmTest;
using TesselEngine::Vector3;
using Ids = QuenFramework::Modules::EventMsgTypes;

namespace {

Json Pet(int64_t id, int32_t owner, int energy, int type = 1) {
    return {{"pet_id", id}, {"owner_id", owner}, {"type", type}, {"level", 1}, {"energy", energy}, {"max_energy", 100},
            {"lower_energy", 30}, {"feed_coin", 10}, {"feed_energy", 20}};
}

const Vector3 Origin{2, 0, -4.8f};
const Vector3 PatrolPoints[] = {{4.8f, 0, -2}, {4.8f, 0, 4.8f}, {-4.8f, 0, 4.8f}};

bool IsReaction(PetAction action) { return action == PetAction::MoeA || action == PetAction::MoeB || action == PetAction::MoeC; }

} // namespace

TEST_F(PetFarmTest, OwnPetPatrolsTheWalkableGroundAndReactsToATap) {
    UsePets(Json::array({Pet(OwnPet, Master, 100)}));
    ASSERT_TRUE(OpenFarmWithPet());
    EXPECT_EQ(TesselEngine::NavMeshWorld::Current().Polygons().size(), 8u);  // the farm scene's ground, once
    auto* pet = ShownPet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->transform()->position(), Origin);
    EXPECT_TRUE(Shown("PetHungerUI"));
    EXPECT_FLOAT_EQ(HungerValue(), 100);
    EXPECT_EQ(Requests("queryPetInfo"), (std::vector<Json>{{{"_petID", OwnPet}}}));

    // Half a minute of patrol: always on the ground, walking between the configured points.
    bool walked = false;
    bool reachedPoint = false;
    for (int frame = 0; frame < 30 * 30; ++frame) {
        engine->Step(1.0 / 30);
        const Vector3 at = pet->transform()->position();
        TesselEngine::NavMeshHit hit;
        ASSERT_TRUE(TesselEngine::NavMesh::SamplePosition(at, hit, 1e-3f)) << "off the ground at frame " << frame;
        walked = walked || pet->PetAction == PetAction::Walk;
        for (const auto& point : PatrolPoints) reachedPoint = reachedPoint || Vector3::Distance(at, point) < 0.1f;
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(reachedPoint);

    // A finger on the pet: it stops for a reaction and shows its feed bar.
    TapPet();
    EXPECT_TRUE(IsReaction(pet->PetAction)) << static_cast<int>(pet->PetAction);
    EXPECT_TRUE(pet->IsActiveState());
    EXPECT_TRUE(pet->IsStopped());
    EXPECT_TRUE(Shown("PetFeedUI"));
    const Vector3 stoppedAt = pet->transform()->position();
    const auto reaction = pet->PetAction;
    TapPet();  // a second press while it plays changes nothing
    EXPECT_EQ(pet->PetAction, reaction);
    Advance(1, 1.0 / 30);
    EXPECT_EQ(pet->transform()->position(), stoppedAt);
    // The reaction's clip ends (1.5 s): the pet goes back to its patrol, the feed bar goes.
    Advance(1, 1.0 / 30);
    EXPECT_FALSE(pet->IsActiveState());
    EXPECT_FALSE(Shown("PetFeedUI"));
}

// The hunger bar follows the walking pet over the home page's buttons, the pet's own badge
// among them: it only shows, so a finger on it reaches whatever lies below.
TEST_F(PetFarmTest, TheHungerBarOverThePetTakesNoTaps) {
    UsePets(Json::array({Pet(OwnPet, Master, 50)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(Shown("PetHungerUI"));
    auto* text = TesselEngine::GameObject::Find("HungerText");
    ASSERT_NE(text, nullptr);
    TesselEngine::PointerEventData finger;
    finger.position = CenterOf(*text->transform());
    std::vector<TesselEngine::RaycastResult> hits;
    TesselEngine::EventSystem::current()->RaycastAll(finger, hits);
    const auto* bar = TesselEngine::GameObject::Find("PetHungerUI")->transform();
    for (const auto& hit : hits) EXPECT_FALSE(hit.gameObject->transform()->IsChildOf(bar)) << hit.gameObject->name();
}

TEST_F(PetFarmTest, AStealOnAFriendsFarmMakesItsPetGuardTheCrop) {
    UsePets(Json::array({Pet(FriendPet, Friend, 80)}), Friend);
    ASSERT_TRUE(OpenFarmWithPet());
    auto* pet = ShownPet();
    ASSERT_NE(pet, nullptr);
    EXPECT_FALSE(PetManager::Get().IsOwner());
    EventLog steals{Ids::Farm::OnStealVegetables};

    const size_t from = host.FrameCount();
    QuenFramework::API::CppRequest::FarmCppRequest::StealVegetables(Friend, 1);  // the friend's ripe crop, as a tap on it sends
    ASSERT_TRUE(AnsweredRequests("stealVegetables", 1, from));
    ASSERT_EQ(steals.Count(Ids::Farm::OnStealVegetables), 1u);
    EXPECT_EQ(pet->PetAction, PetAction::ProtectVeg);
    EXPECT_TRUE(pet->IsActiveState());
    EXPECT_TRUE(pet->IsStopped());
    engine->Step(1.0 / 30);
    EXPECT_TRUE(pet->Animator()->GetCurrentAnimatorStateInfo(0).IsName("protectVeg") ||
                pet->Animator()->GetNextAnimatorStateInfo(0).IsName("protectVeg"));
    EXPECT_EQ(TipText(), "Paws off our vegetables!");
    EXPECT_TRUE(Shown("PetMessageTipUI"));
    // The guard clip (2 s) ends and the pet walks on; the tip closes after its 5 s.
    Advance(2.5, 1.0 / 30);
    EXPECT_FALSE(pet->IsActiveState());
    Advance(3, 1.0 / 30);
    EXPECT_FALSE(Shown("PetMessageTipUI"));
}

TEST_F(PetFarmTest, APetWithoutEnergyOrAwayDoesNotGuard) {
    UsePets(Json::array({Pet(FriendPet, Friend, 0)}), Friend);
    ASSERT_TRUE(OpenFarmWithPet());
    auto* pet = ShownPet();
    ASSERT_NE(pet, nullptr);
    const size_t from = host.FrameCount();
    QuenFramework::API::CppRequest::FarmCppRequest::StealVegetables(Friend, 1);
    ASSERT_TRUE(AnsweredRequests("stealVegetables", 1, from));
    EXPECT_NE(pet->PetAction, PetAction::ProtectVeg);
    EXPECT_FALSE(pet->IsActiveState());

    // Away on a trip: the state answer takes the pet off the farm.
    Answer("onQueryPetState", {{"_peerID", Friend}, {"_petID", FriendPet}, {"_petType", 1}, {"_state", 1}, {"_roomID", 0}});
    EXPECT_EQ(ShownPet(), nullptr);
    EXPECT_TRUE(PetCreatureManager::Get().Farm3DPet().empty());
}

TEST_F(PetFarmTest, FeedingAsksOnceAndSendsOneRequestPerFeed) {
    UsePets(Json::array({Pet(OwnPet, Master, 50)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ResetFeedQuestion();
    auto* pet = ShownPet();
    ASSERT_NE(pet, nullptr);
    EXPECT_FLOAT_EQ(HungerValue(), 50);

    TapPet();
    ASSERT_TRUE(Shown("PetFeedUI"));
    const size_t from = host.FrameCount();
    TapWidget("FeedBtn");
    ASSERT_TRUE(Shown("AlertViewUI"));  // the first feed asks
    EXPECT_EQ(TesselEngine::GameObject::Find("TitleText")->GetComponent<TesselEngine::Text>()->text(), Text("farm_first_feed_pet_tips"));
    EXPECT_TRUE(Requests("feedPet", from).empty());
    TapWidget("ConfirmButton");
    EXPECT_FALSE(Shown("AlertViewUI"));
    ASSERT_TRUE(AnsweredRequests("feedPet", 1, from));
    const Json expected = {{"_petID", OwnPet}, {"_userID", Master}, {"_userName", CardName}};
    EXPECT_EQ(Requests("feedPet", from), std::vector<Json>{expected});
    EXPECT_EQ(PetManager::Get().Info()->PetEnergy, 70);
    EXPECT_FLOAT_EQ(HungerValue(), 70);
    EXPECT_EQ(pet->PetAction, PetAction::ProtectVeg);  // the feed reaction
    EXPECT_EQ(TipText(), "Yum, delicious!");

    // Once the feed reaction is over, the next feed goes out at once: no second question.
    Advance(2.5, 1.0 / 30);
    TapPet();
    ASSERT_TRUE(Shown("PetFeedUI"));
    TapWidget("FeedBtn");
    EXPECT_FALSE(Shown("AlertViewUI"));
    ASSERT_TRUE(AnsweredRequests("feedPet", 2, from));
    EXPECT_EQ(Requests("feedPet", from), (std::vector<Json>{expected, expected}));
    EXPECT_EQ(PetManager::Get().Info()->PetEnergy, 90);
}

TEST_F(PetFarmTest, AFullPetOnlySaysItIsFull) {
    UsePets(Json::array({Pet(OwnPet, Master, 100)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ResetFeedQuestion();
    auto* pet = ShownPet();
    ASSERT_NE(pet, nullptr);
    TapPet();
    ASSERT_TRUE(Shown("PetFeedUI"));
    const size_t from = host.FrameCount();
    TapWidget("FeedBtn");
    ASSERT_TRUE(Shown("AlertViewUI"));  // asked even though the pet is full, and never again
    TapWidget("ConfirmButton");
    EXPECT_EQ(TipText(), "I'm full, thank you!");
    EXPECT_TRUE(Shown("PetMessageTipUI"));
    TapPet();
    TapWidget("FeedBtn");
    EXPECT_FALSE(Shown("AlertViewUI"));
    Settle();
    EXPECT_TRUE(Requests("feedPet", from).empty());
    EXPECT_TRUE(Requests("syncUserCard", from).empty());
}

TEST_F(PetFarmTest, AnswersAboutPetsTheConfigurationLacksAreSkipped) {
    UsePets(Json::array({Pet(OwnPet, Master, 60, 99)}));
    ASSERT_TRUE(OpenFarmWithPet());
    // The host's answers went through; the unknown pet has no model and the farm goes on.
    ASSERT_TRUE(PetManager::Get().Info() != nullptr);
    EXPECT_EQ(PetManager::Get().Info()->PetType, 99);
    EXPECT_EQ(ShownPet(), nullptr);
    EXPECT_FALSE(Matching("PetViewController skips event 1300001: IsSvgaPet Please check pet config type=99").empty());
    EXPECT_FALSE(Matching("Pet type 99 level 1 skipped: IsSvgaPet Please check pet config type=99").empty());
    EXPECT_EQ(Lands().LandData().size(), 9u);
    // A level above every configured one uses the last: a known pet still comes.
    Answer("onQueryPetState", {{"_peerID", Master}, {"_petID", OwnPet + 1}, {"_petType", 1}, {"_state", 0}, {"_roomID", 0}});
    Answer("onQueryPetInfo", {{"_petID", OwnPet + 1}, {"_petType", 1}, {"_gradeLevel", 42}, {"_vitalityCur", 100}, {"_vitalityMax", 0}});
    ASSERT_NE(ShownPet(), nullptr);
    EXPECT_EQ(PetCreatureManager::Get().Farm3DPet().at(Master).PrefabName, "farm_pet_dog_02");
    EXPECT_FLOAT_EQ(HungerValue(), 0);  // no maximum: no share of it
}

TEST_F(PetFarmTest, AHungryPetStaysAtItsOriginAndKeepsSayingSo) {
    UsePets(Json::array({Pet(OwnPet, Master, 20)}));  // below its lower energy of 30
    ASSERT_TRUE(OpenFarmWithPet());
    auto* pet = ShownPet();
    ASSERT_NE(pet, nullptr);
    for (int frame = 0; frame < 20 * 30; ++frame) {
        engine->Step(1.0 / 30);
        ASSERT_LT(Vector3::Distance(pet->transform()->position(), Origin), 0.1f) << "left the origin at frame " << frame;
    }
    EXPECT_EQ(pet->PetAction, PetAction::Hungry);
    // The hungry tip stays on (it is not closed after 5 s like a plain tip).
    EXPECT_EQ(TipText(), "I'm so hungry...");
    EXPECT_TRUE(Shown("PetMessageTipUI"));
}

TEST_F(PetFarmTest, APetBelowFullButNotHungrySaysItOnceAndTheTipCloses) {
    UsePets(Json::array({Pet(OwnPet, Master, 99)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(Pump([] { return TipText() == "I'm so hungry..."; }));
    EXPECT_TRUE(Shown("PetMessageTipUI"));
    Advance(5.5, 1.0 / 30);
    EXPECT_FALSE(Shown("PetMessageTipUI"));
}
