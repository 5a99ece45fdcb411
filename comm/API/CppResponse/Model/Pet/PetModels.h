// The pet's answers: its profile, where it is, feeding and coming back.
#pragma once

#include "comm/API/CppResponse/Model/Pet/State.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework {

// The energy comes from "_vitalityCur", the same key that fills PetInfo::PetEnergy. It is the
// level reached and not the amount added, so it replaces the old value and must not be summed with
// it.
struct PetFeedInfo final {
    int32_t CurrentEnergy = 0;  // after feeding

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("CurrentEnergy", "_vitalityCur", r.CurrentEnergy);
    }
};

} // namespace QuenFramework

namespace QuenFramework::API::CppResponse::Model::Pet {

struct PetBackInfo final {
    enum class BackReason : int32_t {
        Home = 0,
        Receive = 1,
        Feeding = 2,
        BackHome = 3,
    };

    int32_t PetType = 0;
    // Starts at 0, which is Home, so an unfilled reason can't be told from a real return home.
    // BackHome (3) is a separate value, and testing for one does not cover the other.
    BackReason Reason{};
    int64_t SendDT = 0;
    int64_t PetID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("PetType", "_petType", r.PetType);
        v("Reason", "_reason", r.Reason);
        v("SendDT", "_sendDT", r.SendDT);
        v("PetID", "_petID", r.PetID);
    }
};

// The profile of one pet. Several keys differ from the member names: the three energy fields are
// sent as vitality and the feeding price as "_feedGold", so searching for a member's name will not
// find its key.
struct PetInfo final {
    int64_t PetID = 0;
    std::optional<std::string> PetName;
    std::optional<std::string> PetIntro;
    int32_t PetType = 0;
    int64_t ShowID = 0;
    int32_t AllPraiseCnt = 0;
    int64_t CpID = 0;
    std::optional<std::string> CurGradeLevel;
    int32_t GradeLevel = 0;
    int32_t OwnerID = 0;
    int32_t OwnerID2 = 0;
    int32_t OwnerType = 0;
    int32_t PetGender = 0;
    int32_t ReceiveGiftCnt = 0;
    int32_t FeedCoin = 0;
    int32_t PetMaxEnergy = 0;
    int32_t LowerEnergy = 0;  // below this the pet is hungry
    int32_t PetEnergy = 0;
    int32_t GroupType = 0;

    // Worked out from the two energy fields on every call and not stored, so a change to
    // PetEnergy, as after feeding, shows at the next call.
    [[nodiscard]] Modules::Farm::Pet::State::Energy EnergyState() const {
        using Energy = Modules::Farm::Pet::State::Energy;
        // The comparison is strict: with LowerEnergy 20, an energy of 19 is Hungry and 20 is
        // Default. An unfilled record compares 0 with 0 and so is not hungry.
        return PetEnergy < LowerEnergy ? Energy::Hungry : Energy::Default;
    }

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("PetID", "_petID", r.PetID);
        v("PetName", "_petName", r.PetName);
        v("PetIntro", "_petIntro", r.PetIntro);
        v("PetType", "_petType", r.PetType);
        v("ShowID", "_showID", r.ShowID);
        v("AllPraiseCnt", "_allPraiseCnt", r.AllPraiseCnt);
        v("CpID", "_cpID", r.CpID);
        v("CurGradeLevel", "_curGradeLevel", r.CurGradeLevel);
        v("GradeLevel", "_gradeLevel", r.GradeLevel);
        v("OwnerID", "_ownerID", r.OwnerID);
        v("OwnerID2", "_ownerID2", r.OwnerID2);
        v("OwnerType", "_ownerType", r.OwnerType);
        v("PetGender", "_petGender", r.PetGender);
        v("ReceiveGiftCnt", "_receiveGiftCnt", r.ReceiveGiftCnt);
        v("FeedCoin", "_feedGold", r.FeedCoin);
        v("PetMaxEnergy", "_vitalityMax", r.PetMaxEnergy);
        // The hunger limit that EnergyState uses is the host's "_tripMinVitality". PetMaxEnergy
        // plays no part in that check.
        v("LowerEnergy", "_tripMinVitality", r.LowerEnergy);
        v("PetEnergy", "_vitalityCur", r.PetEnergy);
        v("GroupType", "_groupType", r.GroupType);
    }
};

// Check PetID before anything else. State starts at 0, which is InProfile, so a record without a
// pet can still look like a pet at home.
struct PetStateInfo final {
    enum class PetState : int32_t {
        InProfile = 0,
        InTravel = 1,
        InFosterCare = 2,
    };

    int64_t PetID = 0;  // 0 or less when the user has no pet
    int32_t PeerID = 0;  // the farm owner asked about
    int32_t PetType = 0;
    PetState State{};
    int32_t RoomID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("PetID", "_petID", r.PetID);
        v("PeerID", "_peerID", r.PeerID);
        v("PetType", "_petType", r.PetType);
        v("State", "_state", r.State);
        v("RoomID", "_roomID", r.RoomID);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Pet
