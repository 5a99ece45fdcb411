// The module event ids, one nested class per module: a base constant and base + n for each
// event. The poster of an id fixes its payload type.
#pragma once

#include <cstdint>

namespace QuenFramework::Modules {

// Gives each module its own number range by spacing the bases 100000 apart, from 1000000 for
// Currency to 1600000 for MaskedBall, so an id also tells its module: 1300003 is Pet's base plus
// 3, OnFeedPet. The highest offset in use is 132, far below the spacing, and that keeps the ranges
// from meeting. The ids are plain int32_t constants, so the compiler accepts an id of one module
// where another module's is expected. As static constexpr members they are implicitly inline, need
// no definition in a source file and can serve as case labels.
struct EventMsgTypes final {
    struct Currency final {
        // The event constants add to this one, so changing it moves the module's ids together. The
        // values are compiled into the code that uses them, so the users of this header must be
        // rebuilt after such a change.
        static constexpr int32_t CurrencyEventMsgBase = 1000000;
        // Equals 1000001. Offsets start at 1 in each module, so a bare base value is not an event
        // id.
        static constexpr int32_t CurrencyChg = CurrencyEventMsgBase + 1;
    };

    // Runs from 1100001 to 1100027, with no constant at offsets 18, 19 and 25. Offsets must stay
    // unique inside a module: two names with the same number could not be told apart by a
    // receiver, and nothing here checks for it.
    struct Farm final {
        static constexpr int32_t FarmEventMsgBase = 1100000;
        static constexpr int32_t GetFarmTaskList                 = FarmEventMsgBase + 1;
        static constexpr int32_t OnGetVegetables                 = FarmEventMsgBase + 2;
        static constexpr int32_t OnGetFarmInfo                   = FarmEventMsgBase + 3;
        static constexpr int32_t OnUnlockLevel                   = FarmEventMsgBase + 4;
        static constexpr int32_t OnGetFriendFarmList             = FarmEventMsgBase + 5;
        static constexpr int32_t OnGetFarmTaskReward             = FarmEventMsgBase + 6;
        static constexpr int32_t OnNotifyFarmTaskState           = FarmEventMsgBase + 7;
        static constexpr int32_t OnNotifyFarmEvent               = FarmEventMsgBase + 8;
        static constexpr int32_t OnUnlockVegetables              = FarmEventMsgBase + 9;
        static constexpr int32_t OnHarvestVegetables             = FarmEventMsgBase + 10;
        static constexpr int32_t OnGetGiftBackpackList           = FarmEventMsgBase + 11;
        static constexpr int32_t OnGetFarmLandList               = FarmEventMsgBase + 12;
        static constexpr int32_t OnPlantVegetables               = FarmEventMsgBase + 13;
        static constexpr int32_t OnStealVegetables               = FarmEventMsgBase + 14;
        static constexpr int32_t OnCancelPlant                   = FarmEventMsgBase + 15;
        static constexpr int32_t OnShopBuySuccess                = FarmEventMsgBase + 16;
        static constexpr int32_t OnNotifyCoupleFertilizerChanged = FarmEventMsgBase + 17;
        // Jumps from offset 17 to 20, giving 1100020. Each offset is written out instead of
        // counted as in an enum without explicit values, so adding or removing a line leaves the
        // other ids unchanged.
        static constexpr int32_t OnFarmLotterModel               = FarmEventMsgBase + 20;
        static constexpr int32_t OnFarmlotteryResultList         = FarmEventMsgBase + 21;
        static constexpr int32_t OnGetVegetableConfigs           = FarmEventMsgBase + 22;
        static constexpr int32_t OnGuideSetAsLastSibling         = FarmEventMsgBase + 23;
        static constexpr int32_t OnPesticidesViewOpen            = FarmEventMsgBase + 24;
        // Offset 25 is skipped, so this is 1100026; read the value from the offset, not from the
        // position in the list.
        static constexpr int32_t OnNotifyFertilRefresh           = FarmEventMsgBase + 26;
        // The highest Farm id, 1100027. An id added at the end takes offset 28.
        static constexpr int32_t OnRefreshMasterExpShow          = FarmEventMsgBase + 27;
    };

    // Uses one id, 1200001; the numbers from there up to Pet's base at 1300000 leave room for
    // more.
    struct Couple final {
        static constexpr int32_t CoupleEventMsgBase = 1200000;
        static constexpr int32_t OnQueryCouple = CoupleEventMsgBase + 1;
    };

    // Offsets 1 to 7 without a hole, so the ids are 1300001 to 1300007 and the next free one is
    // 1300008.
    struct Pet final {
        static constexpr int32_t PetEventMsgBase = 1300000;
        static constexpr int32_t OnQueryPetState            = PetEventMsgBase + 1;
        static constexpr int32_t OnGetPetInfo               = PetEventMsgBase + 2;
        static constexpr int32_t OnFeedPet                  = PetEventMsgBase + 3;
        static constexpr int32_t OnNotifyPetActivate        = PetEventMsgBase + 4;
        static constexpr int32_t OnNotifyPetBack            = PetEventMsgBase + 5;
        static constexpr int32_t OnNotifyRefreshPetRedBadge = PetEventMsgBase + 6;
        static constexpr int32_t OnClickFeedPet             = PetEventMsgBase + 7;
    };

    // Ids 1400001 and 1400002. The base name here appears again in Character with another value,
    // so outside these structs it has to be qualified.
    struct App final {
        static constexpr int32_t AppEventMsgBase = 1400000;
        static constexpr int32_t OnLogin                    = AppEventMsgBase + 1;
        static constexpr int32_t OnNotifySceneParamsChanged = AppEventMsgBase + 2;
    };

    struct Character final {
        // Has the same name as the base in App but is a separate constant, since each nested
        // struct is its own scope. Offset 1 therefore gives 1500001 for OnBuyCharacterOutfit here
        // and 1400001 for App::OnLogin. Lines copied between the two structs would compile
        // unchanged and silently take the other range.
        static constexpr int32_t AppEventMsgBase = 1500000;
        static constexpr int32_t OnBuyCharacterOutfit      = AppEventMsgBase + 1;
        static constexpr int32_t OnGetCharacterOutfitList  = AppEventMsgBase + 2;
        static constexpr int32_t OnQueryCharacterCurOutfit = AppEventMsgBase + 3;
        static constexpr int32_t OnSetCharacterOutfit      = AppEventMsgBase + 4;
        static constexpr int32_t OnMergePNGsAnimate        = AppEventMsgBase + 5;
        static constexpr int32_t OnCancelCharacterOutfit   = AppEventMsgBase + 6;
    };

    // Holds two runs of offsets: 1 to 38 without a hole, then 100 to 132 with 101 to 103, 113 and
    // 121 to 130 unassigned. Check both runs before picking a number for a new event.
    struct MaskedBall final {
        // The highest base. A further module keeps the spacing by starting at 1700000.
        static constexpr int32_t MaskedBallEventMsgBase = 1600000;
        static constexpr int32_t OnJoinMaskedBall                        = MaskedBallEventMsgBase + 1;
        static constexpr int32_t OnMemberMaskedBallJoin                  = MaskedBallEventMsgBase + 2;
        static constexpr int32_t OnMemberMaskedBallLeave                 = MaskedBallEventMsgBase + 3;
        static constexpr int32_t OnMaskedBallSmsForbidNotify             = MaskedBallEventMsgBase + 4;
        static constexpr int32_t OnRecvMessage                           = MaskedBallEventMsgBase + 5;
        static constexpr int32_t OnSendMessage                           = MaskedBallEventMsgBase + 6;
        static constexpr int32_t OnMemberMaskedBallDislike               = MaskedBallEventMsgBase + 7;
        static constexpr int32_t OnMemberMaskedBallSelected              = MaskedBallEventMsgBase + 8;
        static constexpr int32_t OnMemberMaskedBallReceiveGift           = MaskedBallEventMsgBase + 9;
        // Equals 1600010, a different event from OnMemberMaskedBallDislike at 1600007. Several
        // names here differ by little more than the word Member, and swapping them still compiles,
        // so compare the offsets when subscribing.
        static constexpr int32_t OnMaskedBallDislike                     = MaskedBallEventMsgBase + 10;
        static constexpr int32_t OnMemberMaskedBallSpeaking              = MaskedBallEventMsgBase + 11;
        static constexpr int32_t OnSendSeatAction                        = MaskedBallEventMsgBase + 12;
        static constexpr int32_t OnBroadcastMemberSeatAction             = MaskedBallEventMsgBase + 13;
        static constexpr int32_t OnMaskedBallLike                        = MaskedBallEventMsgBase + 14;
        static constexpr int32_t OnMemberMaskedBallSuccess               = MaskedBallEventMsgBase + 15;
        static constexpr int32_t OnMemberMaskedBallCancelLike            = MaskedBallEventMsgBase + 16;
        static constexpr int32_t OnMemberMaskedBallRefuseLike            = MaskedBallEventMsgBase + 17;
        static constexpr int32_t OnMaskedBallStartMedia                  = MaskedBallEventMsgBase + 18;
        static constexpr int32_t OnMemberMaskedBallListenList            = MaskedBallEventMsgBase + 19;
        static constexpr int32_t OnShieldMaskedBallSpeaker               = MaskedBallEventMsgBase + 20;
        static constexpr int32_t OnQueryMaskedBallUserCard               = MaskedBallEventMsgBase + 21;
        static constexpr int32_t OnMemberMaskedBallUserCardChg           = MaskedBallEventMsgBase + 22;
        static constexpr int32_t OnMemberMaskedBallBuyWine               = MaskedBallEventMsgBase + 23;
        static constexpr int32_t OnNotifyMaskedBallWineActionCnt         = MaskedBallEventMsgBase + 24;
        static constexpr int32_t OnEnterDiceGame                         = MaskedBallEventMsgBase + 25;
        static constexpr int32_t OnExitDiceGame                          = MaskedBallEventMsgBase + 26;
        static constexpr int32_t OnNotifyDiceGameResult                  = MaskedBallEventMsgBase + 27;
        static constexpr int32_t OnNotifyDiceGameJoin                    = MaskedBallEventMsgBase + 28;
        static constexpr int32_t OnMemberMaskedBallDiceGameAction        = MaskedBallEventMsgBase + 29;
        static constexpr int32_t OnNotifyDiceGameStart                   = MaskedBallEventMsgBase + 30;
        static constexpr int32_t OnLookDiceGame                          = MaskedBallEventMsgBase + 31;
        static constexpr int32_t OnNotifyDiceGameKickout                 = MaskedBallEventMsgBase + 32;
        // Equals 1600033, while the similar OnNotifyDiceGameJoin is 1600028; a receiver comparing
        // against one does not match the other.
        static constexpr int32_t OnJoinDiceGame                          = MaskedBallEventMsgBase + 33;
        static constexpr int32_t OnNotifyDiceGameState                   = MaskedBallEventMsgBase + 34;
        static constexpr int32_t OnMemberMaskedBallActionInvite          = MaskedBallEventMsgBase + 35;
        static constexpr int32_t OnMemberCancelAction                    = MaskedBallEventMsgBase + 36;
        static constexpr int32_t OnMemberMaskedBallDealActionInvite      = MaskedBallEventMsgBase + 37;
        // End of the first run, 1600038. Offsets 39 to 99 are open, so this run can grow without
        // renumbering the second.
        static constexpr int32_t OnSendMaskedBallSingleSms               = MaskedBallEventMsgBase + 38;
        // Start of the second run, 1600100.
        static constexpr int32_t OnRefreshSceneNotify                    = MaskedBallEventMsgBase + 100;
        static constexpr int32_t OnOffline                               = MaskedBallEventMsgBase + 104;
        static constexpr int32_t OnAdminForbid                           = MaskedBallEventMsgBase + 105;
        static constexpr int32_t OnJoinMaskedBallFailure                 = MaskedBallEventMsgBase + 106;
        static constexpr int32_t OnMasterInitFinished                    = MaskedBallEventMsgBase + 107;
        static constexpr int32_t OnClickRecvMessage                      = MaskedBallEventMsgBase + 108;
        static constexpr int32_t OnClickPrivateChat                      = MaskedBallEventMsgBase + 109;
        static constexpr int32_t OnSendPrivateChatMessage                = MaskedBallEventMsgBase + 110;
        static constexpr int32_t OnClick3DName                           = MaskedBallEventMsgBase + 111;
        static constexpr int32_t OnAndriodMediaAuthorizedPermission      = MaskedBallEventMsgBase + 112;
        // Offset 113 has no constant, so this is 1600114, two above the entry before it.
        static constexpr int32_t OnClickDrink                            = MaskedBallEventMsgBase + 114;
        static constexpr int32_t OnClickCheers                           = MaskedBallEventMsgBase + 115;
        static constexpr int32_t OnClickTantalize                        = MaskedBallEventMsgBase + 116;
        static constexpr int32_t OnSetMenuBarHidden                      = MaskedBallEventMsgBase + 117;
        static constexpr int32_t OnRecvGiftBarrage                       = MaskedBallEventMsgBase + 118;
        static constexpr int32_t OnUpdateSeatAction                      = MaskedBallEventMsgBase + 119;
        static constexpr int32_t OnRoleControlDiceButtonClick            = MaskedBallEventMsgBase + 120;
        // Jumps from 120 to 131, giving 1600131; the ten offsets between are unassigned.
        static constexpr int32_t OnMinimizedDiceGame                     = MaskedBallEventMsgBase + 131;
        // The largest id of all, 1600132, far below the int32_t maximum of 2147483647, so none of
        // the additions can overflow.
        static constexpr int32_t OnAndriodMediaAuthorizedTipsStateChange = MaskedBallEventMsgBase + 132;
    };
};

} // namespace QuenFramework::Modules
