// The pet's answers and the pet's hunger as the farm reads it.
#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "tests/comm/support/RecordTestSupport.h"

#include <gtest/gtest.h>

using namespace QuenFramework::API::CppResponse::Model::Pet;
using QuenFramework::PetFeedInfo;
using QuenFramework::Modules::Farm::Pet::State;
using QuenTest::Case;

// Checks how pet records are filled from JSON and how a pet's hunger follows from two of their
// fields. The table test decodes one text per record and compares the fields, with ids and a
// timestamp too large for 32 bits. The second test skips JSON, sets the energy fields directly and
// asks EnergyState for the result.
TEST(PetModels, DecodeEveryKeyedField) {
    QuenTest::RunCases({
        Case<PetFeedInfo>("PetFeedInfo", R"({"_vitalityCur":80})",
            [](const PetFeedInfo& r) { EXPECT_EQ(r.CurrentEnergy, 80); }),
        Case<PetBackInfo>("PetBackInfo", R"({"_petType":2,"_reason":3,"_sendDT":1700000000123,"_petID":9000000001})",
            [](const PetBackInfo& r) {
                EXPECT_EQ(r.PetType, 2);
                EXPECT_EQ(r.Reason, PetBackInfo::BackReason::BackHome);
                // Both this timestamp and the pet id below exceed 4294967295, so 32-bit fields
                // would cut them short.
                EXPECT_EQ(r.SendDT, 1700000000123);
                EXPECT_EQ(r.PetID, 9000000001);
            }),
        Case<PetInfo>("PetInfo",
            R"({"_petID":9000000001,"_petName":"Bao","_petIntro":"loves carrots","_petType":1,)"
            R"("_showID":9000000002,"_allPraiseCnt":3,"_cpID":9000000003,"_curGradeLevel":"L4","_gradeLevel":4,)"
            R"("_ownerID":5,"_ownerID2":6,"_ownerType":7,"_petGender":2,"_receiveGiftCnt":8,"_feedGold":9,)"
            R"("_vitalityMax":100,"_tripMinVitality":30,"_vitalityCur":29,"_groupType":10})",
            [](const PetInfo& r) {
                EXPECT_EQ(r.PetID, 9000000001);
                EXPECT_EQ(r.PetName, "Bao");
                EXPECT_EQ(r.PetIntro, "loves carrots");
                EXPECT_EQ(r.PetType, 1);
                EXPECT_EQ(r.ShowID, 9000000002);
                EXPECT_EQ(r.AllPraiseCnt, 3);
                EXPECT_EQ(r.CpID, 9000000003);
                EXPECT_EQ(r.CurGradeLevel, "L4");
                EXPECT_EQ(r.GradeLevel, 4);
                EXPECT_EQ(r.OwnerID, 5);
                EXPECT_EQ(r.OwnerID2, 6);
                EXPECT_EQ(r.OwnerType, 7);
                EXPECT_EQ(r.PetGender, 2);
                EXPECT_EQ(r.ReceiveGiftCnt, 8);
                // FeedCoin is filled from the key _feedGold.
                EXPECT_EQ(r.FeedCoin, 9);
                // The three energy fields come from keys of other names: _vitalityMax,
                // _tripMinVitality and _vitalityCur, in this order.
                EXPECT_EQ(r.PetMaxEnergy, 100);
                EXPECT_EQ(r.LowerEnergy, 30);
                EXPECT_EQ(r.PetEnergy, 29);
                EXPECT_EQ(r.GroupType, 10);
            }),
        Case<PetStateInfo>("PetStateInfo", R"({"_petID":-1,"_peerID":12,"_petType":3,"_state":2,"_roomID":44})",
            [](const PetStateInfo& r) {
                // The id is signed: -1 must come back as -1 and not as a huge positive number.
                EXPECT_EQ(r.PetID, -1);
                EXPECT_EQ(r.PeerID, 12);
                EXPECT_EQ(r.PetType, 3);
                EXPECT_EQ(r.State, PetStateInfo::PetState::InFosterCare);
                EXPECT_EQ(r.RoomID, 44);
            }),
    });
}

// Hunger is a strict comparison: 29 against a lower bound of 30 is hungry, while 30 against 30 is
// not. The row with both at zero shows that an empty pet without a bound is not hungry either.
TEST(PetModels, IsHungryOnlyBelowTheLowerEnergy) {
    struct Case { const char* name; int32_t energy; int32_t lower; State::Energy want; };
    const Case cases[] = {
        {"below", 29, 30, State::Energy::Hungry},
        {"equal", 30, 30, State::Energy::Default},
        {"above", 31, 30, State::Energy::Default},
        {"both zero", 0, 0, State::Energy::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the two fields the rule is tested on are set; the rest of the pet keeps its
        // defaults.
        PetInfo pet;
        pet.PetEnergy = c.energy;
        pet.LowerEnergy = c.lower;
        EXPECT_EQ(pet.EnergyState(), c.want);
    }
}
