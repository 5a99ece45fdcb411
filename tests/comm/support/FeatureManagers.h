// A stand-in for the feature managers that are not in the module yet: one object implementing every
// interface the host handlers call, writing each call to a journal.
#pragma once

#include "comm/API/Handlers/CharacterHandlers.h"
#include "comm/API/Handlers/DiceGameManagerHandlers.h"
#include "comm/API/Handlers/FarmHandlers.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/FoundationHandlers.h"
#include "comm/API/Handlers/MaskedBallHandlers.h"
#include "comm/API/Handlers/PetManagerHandlers.h"

#include <any>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

namespace QuenTest {

// Puts a test's stand-in in the place of whichever implementation holds the interface now: the
// registry refuses a second registration, so the holder is taken off first.
template <class I>
void TakeOver(I* standIn) {
    using Registry = QuenFramework::API::Handlers::FeatureRegistry<I>;
    if (auto* holder = Registry::Get()) Registry::Unregister(holder);
    Registry::Register(standIn);
}

using namespace QuenFramework::Modules::Foundation;
using namespace QuenFramework::Modules::Farm;
using namespace QuenFramework::Modules::Farm::Pet;
using namespace QuenFramework::API::Handlers;
using namespace QuenFramework::Modules::MaskedBall;
using QuenFramework::PetFeedInfo;
namespace FarmModel = QuenFramework::API::CppResponse::Model::Farm;
namespace RoomModel = QuenFramework::API::CppResponse::Model;
namespace DiceModel = QuenFramework::API::CppResponse::Model::MaskedBall;
namespace API = QuenFramework::API;

// Because a single object stands behind all of these interfaces, calls meant for different
// managers land in one list in the order they arrive, and a test can check the order across
// managers. Constructing it registers nothing: a test calls Register, and
// RegisterOverGlobalManagers where it wants those three as well, lets the handlers run, then reads
// calls and lastModel. An interface added to this base list also needs a line in ForEach, or it
// compiles but is neither registered nor unregistered.
class FeatureManagers final : public AppManagerHandlers,
                                 public UserManagerHandlers,
                                 public SensitiveWordManagerHandlers,
                                 public ConfigTableManagerHandlers,
                                 public FarmManagerHandlers,
                                 public FarmLandManagerHandlers,
                                 public FarmFriendManagerHandlers,
                                 public FarmVegetableManagerHandlers,
                                 public FarmTaskManagerHandlers,
                                 public FarmBackpackManagerHandlers,
                                 public FarmTurntableManagerHandlers,
                                 public FarmCreatureManagerHandlers,
                                 public PetManagerHandlers,
                                 public CharacterManagerHandlers,
                                 public CharacterUploadManagerHandlers,
                                 public MaskedBallManagerHandlers,
                                 public ElopeManagerHandlers,
                                 public MaskedBallSmsManagerHandlers,
                                 public MaskedBallUserCardManagerHandlers,
                                 public ActionManagerHandlers,
                                 public MaskedBallMicRequests,
                                 public DiceGameManagerHandlers {
public:
    // Marks a call that carries no result code, so that Note writes the bare name without
    // parentheses. It shares the int32_t range with real results: a handler given -999 as its
    // result would be journaled as if it had none, so tests should use other codes.
    static constexpr int32_t NoResult = -999;
    FeatureManagers() = default;
    ~FeatureManagers() override { ForEach([](auto* self) { QuenFramework::API::Handlers::FeatureRegistry<std::remove_pointer_t<decltype(self)>>::Unregister(self); }); }
    // The registries are given addresses inside this very object, so a copy would not be the
    // registered one and would keep a journal of its own. Declaring the copy operations also
    // suppresses the implicit moves, so the object stays at one address for its whole life.
    FeatureManagers(const FeatureManagers&) = delete;
    FeatureManagers& operator=(const FeatureManagers&) = delete;

    // Registers itself, once the engine runs, for every interface that no global manager of
    // the module takes when the master data creates the managers.
    void Register() {
        // The lambda is generic, so it is instantiated once per interface and the pointer type
        // names the registry to use. Of the 22 interfaces that ForEach visits, four are filtered
        // out and 18 are registered.
        ForEach([](auto* self) {
            using Interface = std::remove_pointer_t<decltype(self)>;
            // The choice is made at compile time from the interface type, not from who holds the
            // place at run time. The registry refuses a second registration, so the interfaces of
            // the module's own managers are left alone here.
            if constexpr (!IsGlobalManagers<Interface>) QuenFramework::API::Handlers::FeatureRegistry<Interface>::Register(self);
        });
    }
    // Takes over the places that the real app, user and sensitive-word managers took when the
    // master data created them.
    void RegisterOverGlobalManagers() {
        // The cast decides which registry is changed: with a plain this, the template would deduce
        // FeatureManagers itself as the interface. The real managers must already be registered
        // when this runs, because one that registers later would find its place taken. The
        // configuration-table interface is not taken over, so its calls keep going to whoever
        // holds it.
        TakeOver(static_cast<AppManagerHandlers*>(this));
        TakeOver(static_cast<UserManagerHandlers*>(this));
        TakeOver(static_cast<SensitiveWordManagerHandlers*>(this));
    }

    // "OnUnlockLand(7)": the operation and its result; the model of the last call is kept.
    std::vector<std::string> calls;
    // Holds a copy of the model under its exact type, so a test reads it with std::any_cast of
    // that type; another type throws, or gives null in the pointer form. Calls that have no model
    // leave it untouched: after OnLogin and then OnLogout it still holds the LoginInfo, although
    // the last entry in calls is the logout.
    std::any lastModel;

    // AppManagerHandlers
    void OnKickOff(int32_t reason, const std::optional<std::string>&) override { Note("OnKickOff", NoResult, reason); }
    // With no model to keep, this picks the two-argument Note and only adds to the journal, for
    // example "OnLogout(0)".
    void OnLogout(int32_t result) override { Note("OnLogout", result); }
    void OnLogin(int32_t result, const API::CppResponse::Model::App::LoginInfo& info) override { Note("OnLogin", result, info); }
    // UserManagerHandlers
    void OnSyncUserCard(int32_t result, const API::FromNative::Model::User::UserCard& card) override { Note("OnSyncUserCard", result, card); }
    void OnSyncUserHonor(int32_t result, const API::FromNative::Model::User::UserHonor& honor) override { Note("OnSyncUserHonor", result, honor); }
    void OnQueryUserAccountState(int32_t result, const API::CppResponse::Model::App::UserAccountState& state) override { Note("OnQueryUserAccountState", result, state); }
    // SensitiveWordManagerHandlers
    void OnCheckSensitiveWord(int32_t result, const API::CppResponse::Model::App::SensitiveWordInfo& info) override { Note("OnCheckSensitiveWord", result, info); }
    // ConfigTableManagerHandlers
    void SetServerMd5(const std::optional<std::string>& md5) override { Note("SetServerMd5", NoResult, md5); }
    // The journal shows only "SetServerToken"; the token itself is found in lastModel as an
    // int32_t. Neither Register nor RegisterOverGlobalManagers installs this object for the
    // configuration table, so this and SetServerMd5 are reached through the registry only if a
    // test calls TakeOver for that interface itself.
    void SetServerToken(int32_t token) override { Note("SetServerToken", NoResult, token); }
    // FarmManagerHandlers
    void OnGetFarmInfo(const FarmModel::FarmInfo& info) override { Note("OnGetFarmInfo", NoResult, info); }
    // Leaves the same model type as OnGetFarmInfo, and neither has a result, so only the name in
    // the journal tells the two apart.
    void OnNotifyFarmInfoChg(const FarmModel::FarmInfo& info) override { Note("OnNotifyFarmInfoChg", NoResult, info); }
    void OnUnlockFarmLevel(int32_t result, const FarmModel::FarmLevelInfo& info) override { Note("OnUnlockFarmLevel", result, info); }
    void OnNotifyFarmEvent(int32_t result, const FarmModel::FarmEventInfo& info) override { Note("OnNotifyFarmEvent", result, info); }
    void OnBuyFertilizer(int32_t result) override { Note("OnBuyFertilizer", result); }
    void OnNotifyCoupleFertilizerChanged(int32_t result, const FarmModel::FarmCpFertilizerInfo& info) override { Note("OnNotifyCoupleFertilizerChanged", result, info); }
    void OnQueryCouple(int32_t result, const API::CppResponse::Model::Couple::CoupleInfo& info) override { Note("OnQueryCouple", result, info); }
    void OnSyncFarmEventRedBadgeState(int32_t result, const API::FromNative::Model::Farm::EventBadgeState& state) override { Note("OnSyncFarmEventRedBadgeState", result, state); }
    // FarmLandManagerHandlers
    void OnGetFarmLandList(int32_t result, const FarmModel::FarmLandInfo& info) override { Note("OnGetFarmLandList", result, info); }
    // For result 7 the journal gets "OnUnlockLand(7)" and lastModel holds a FarmLandItem, a single
    // item, where OnGetFarmLandList and OnPlantVegetables leave a whole FarmLandInfo.
    void OnUnlockLand(int32_t result, const FarmModel::FarmLandItem& item) override { Note("OnUnlockLand", result, item); }
    void OnPlantVegetables(int32_t result, const FarmModel::FarmLandInfo& info) override { Note("OnPlantVegetables", result, info); }
    void OnHarvestVegetables(int32_t result, const FarmModel::FarmHarvestVegetableInfo& info) override { Note("OnHarvestVegetables", result, info); }
    void OnStealVegetables(int32_t result, const FarmModel::FarmStealVegetableInfo& info) override { Note("OnStealVegetables", result, info); }
    void OnApplyFertilizer(int32_t result, const FarmModel::FarmApplyFertilizerInfo& info) override { Note("OnApplyFertilizer", result, info); }
    void OnSprinklePesticide(int32_t result, const FarmModel::FarmTaskReward& reward) override { Note("OnSprinklePesticide", result, reward); }
    void OnCancelPlant(int32_t result, const FarmModel::FarmCancelPlantInfo& info) override { Note("OnCancelPlant", result, info); }
    // FarmFriendManagerHandlers
    void OnGetFriendFarmList(int32_t result, const FarmModel::FarmListInfo<FarmModel::FarmFriendItem>& info) override { Note("OnGetFriendFarmList", result, info); }
    // FarmVegetableManagerHandlers
    void OnGetVegetables(const FarmModel::FarmVegetablesInfo& info) override { Note("OnGetVegetables", NoResult, info); }
    // The small first letter belongs to the interface's method name, and the journal repeats it,
    // so a test must expect "onUnlockVegetables(0)" in that spelling.
    void onUnlockVegetables(int32_t result) override { Note("onUnlockVegetables", result); }
    // FarmTaskManagerHandlers
    void OnGetTaskList(const FarmModel::FarmListInfo<FarmModel::FarmTaskItem>& info) override { Note("OnGetTaskList", NoResult, info); }
    void OnNotifyFarmTaskState(const FarmModel::FarmTaskItem& item) override { Note("OnNotifyFarmTaskState", NoResult, item); }
    void OnGetFarmTaskReward(int32_t result, const FarmModel::FarmTaskReward& reward) override { Note("OnGetFarmTaskReward", result, reward); }
    // FarmBackpackManagerHandlers
    void OnGetGiftBackpackList(int32_t result, const FarmModel::FarmListInfo<FarmModel::GiftBackpackItem>& info) override { Note("OnGetGiftBackpackList", result, info); }
    // FarmTurntableManagerHandlers
    void OnFarmLotteryModel(const FarmModel::FarmLotteryConfigInfo& info) override { Note("OnFarmLotteryModel", NoResult, info); }
    // The journal keeps the interface's spelling with a small l in "lottery". The list is stored
    // as the full FarmListInfo<FarmLotteryRewardModel> type, and std::any_cast has to name that
    // same instantiation, since lists of other items are unrelated types.
    void OnFarmlotteryResultList(int32_t result, const FarmModel::FarmListInfo<FarmModel::FarmLotteryRewardModel>& info) override { Note("OnFarmlotteryResultList", result, info); }
    // FarmCreatureManagerHandlers
    void OnOpenHitMouse() override { Note("OnOpenHitMouse", NoResult); }
    // PetManagerHandlers
    void OnQueryPetState(int32_t result, const API::CppResponse::Model::Pet::PetStateInfo& info) override { Note("OnQueryPetState", result, info); }
    // Carries no result, so the entry is the bare "OnGetPetInfo", unlike the other pet calls,
    // which show theirs in parentheses.
    void OnGetPetInfo(const API::CppResponse::Model::Pet::PetInfo& info) override { Note("OnGetPetInfo", NoResult, info); }
    void OnFeedPet(int32_t result, const PetFeedInfo& info) override { Note("OnFeedPet", result, info); }
    void OnNotifyPetBack(int32_t result, const API::CppResponse::Model::Pet::PetBackInfo& info) override { Note("OnNotifyPetBack", result, info); }
    void OnSyncPetUnreadMsgState(int32_t result, const API::FromNative::Model::Pet::PetUnreadMsgState& state) override { Note("OnSyncPetUnreadMsgState", result, state); }
    // CharacterManagerHandlers
    void OnBuyCharacterOutfit(int32_t result, const API::CppResponse::Model::Character::OutfitInfoList& list) override { Note("OnBuyCharacterOutfit", result, list); }
    // The four outfit calls all leave an OutfitInfoList, so the stored type does not show which of
    // them ran; the journal entry does.
    void OnGetCharacterOutfitList(int32_t result, const API::CppResponse::Model::Character::OutfitInfoList& list) override { Note("OnGetCharacterOutfitList", result, list); }
    void OnQueryCurCharacterOutfit(int32_t result, const API::CppResponse::Model::Character::OutfitInfoList& list) override { Note("OnQueryCurCharacterOutfit", result, list); }
    void OnSetCharacterOutfit(int32_t result, const API::CppResponse::Model::Character::OutfitInfoList& list) override { Note("OnSetCharacterOutfit", result, list); }
    // CharacterUploadManagerHandlers
    void OnUploadCharacterVideo(int32_t result) override { Note("OnUploadCharacterVideo", result); }
    void OnSyncProfileCharacterBg(int32_t result) override { Note("OnSyncProfileCharacterBg", result); }
    // MaskedBallManagerHandlers
    void OnJoinMaskedBall(int32_t result, const RoomModel::MaskedBallInitJoinInfo& info) override { Note("OnJoinMaskedBall", result, info); }
    void OnMemberMaskedBallJoin(int32_t result, const RoomModel::MaskedBallMemberInfo& info) override { Note("OnMemberMaskedBallJoin", result, info); }
    void OnMemberMaskedBallLeave(int32_t result, const RoomModel::MaskedBallMemberLeaveInfo& info) override { Note("OnMemberMaskedBallLeave", result, info); }
    // Only the result goes into the journal text, and the reason goes into lastModel as an
    // int32_t. A call with result 0 and reason 3 gives "OnMaskedBallShutDown(0)" and a stored 3,
    // so a test that cares about the reason must look at both.
    void OnMaskedBallShutDown(int32_t result, int32_t reason) override { Note("OnMaskedBallShutDown", result, reason); }
    void OnMemberMaskedBallInfo(int32_t result, const RoomModel::MaskedBallInitInfo& info) override { Note("OnMemberMaskedBallInfo", result, info); }
    void OnExitMaskedBall(int32_t result, int32_t reason) override { Note("OnExitMaskedBall", result, reason); }
    // The peer is kept as a bare int32_t, the same stored type as the reason of OnExitMaskedBall,
    // so check the journal entry before reading the number.
    void OnMaskedBallDislike(int32_t result, int32_t peerID) override { Note("OnMaskedBallDislike", result, peerID); }
    void OnMemberMaskedBallDislike(int32_t result, const RoomModel::MaskedBallDislikeInfo& info) override { Note("OnMemberMaskedBallDislike", result, info); }
    void OnMemberMaskedBallReceiveGift(int32_t result, const RoomModel::MaskedBallGiftInfo& info) override { Note("OnMemberMaskedBallReceiveGift", result, info); }
    // The optional itself is what gets stored. When no list was given, lastModel still has a
    // value, namely an empty optional, so a test must cast to the optional type and then test
    // that, which also keeps a missing list apart from an empty one.
    void OnMemberMaskedBallListenList(int32_t result, const std::optional<std::vector<RoomModel::MaskedBallListenMemberInfo>>& list) override { Note("OnMemberMaskedBallListenList", result, list); }
    void OnShieldMaskedBallSpeaker(int32_t result, const RoomModel::MaskedBallShieldInfo& info) override { Note("OnShieldMaskedBallSpeaker", result, info); }
    void OnBuyMaskedBallWine(int32_t result, const RoomModel::MaskedBallBuyWineInfo& info) override { Note("OnBuyMaskedBallWine", result, info); }
    void OnMemberMaskedBallBuyWine(int32_t result, const RoomModel::MaskedBallBuyWineInfo& info) override { Note("OnMemberMaskedBallBuyWine", result, info); }
    void OnDrinkMaskedBallWine(int32_t result, const RoomModel::MaskedBallWineActionInfo& info) override { Note("OnDrinkMaskedBallWine", result, info); }
    void OnMemberMaskedBallDrinkWine(int32_t result, const RoomModel::MaskedBallWineActionInfo& info) override { Note("OnMemberMaskedBallDrinkWine", result, info); }
    void OnNotifyMaskedBallWineActionCnt(int32_t result, const RoomModel::MaskedBallWineActionCntInfo& info) override { Note("OnNotifyMaskedBallWineActionCnt", result, info); }
    // The text is stored as a std::string, so read it back as that type and not as a const char*.
    void OnMaskedBallStartMedia(int32_t result, const std::string& text) override { Note("OnMaskedBallStartMedia", result, text); }
    // ElopeManagerHandlers
    void OnMaskedBallLike(int32_t result, const RoomModel::MaskedBallPeerInfo& info) override { Note("OnMaskedBallLike", result, info); }
    void OnMemberMaskedBallRefuseLike(int32_t result, const RoomModel::MaskedBallRefuseLikeInfo& info) override { Note("OnMemberMaskedBallRefuseLike", result, info); }
    void OnMemberMaskedBallSelected(int32_t result, const RoomModel::MaskedBallSelectedInfo& info) override { Note("OnMemberMaskedBallSelected", result, info); }
    void OnMemberMaskedBallCancelLike(int32_t result, const RoomModel::MaskedBallCancelLikeInfo& info) override { Note("OnMemberMaskedBallCancelLike", result, info); }
    void OnMemberMaskedBallSuccess(int32_t result, const RoomModel::MaskedBallCallInfo& info) override { Note("OnMemberMaskedBallSuccess", result, info); }
    // MaskedBallSmsManagerHandlers
    void OnSendMaskedBallSms(int32_t result, const RoomModel::MaskedBallSmsInfo& info) override { Note("OnSendMaskedBallSms", result, info); }
    void OnMemberMaskedBallSms(int32_t result, const RoomModel::MaskedBallSmsInfo& info) override { Note("OnMemberMaskedBallSms", result, info); }
    void OnMaskedBallSmsForbidNotify(int32_t result, const RoomModel::MaskedBallSmsForbidInfo& info) override { Note("OnMaskedBallSmsForbidNotify", result, info); }
    void OnMaskedBallReportSms(int32_t result) override { Note("OnMaskedBallReportSms", result); }
    void OnSendMaskedBallSingleSms(int32_t result, const RoomModel::MaskedBallSmsInfo& info) override { Note("OnSendMaskedBallSingleSms", result, info); }
    void OnMemberMaskedBallSingleSms(int32_t result, const RoomModel::MaskedBallSmsInfo& info) override { Note("OnMemberMaskedBallSingleSms", result, info); }
    // MaskedBallUserCardManagerHandlers
    void OnSelectedImageFromPhotoPicker(int32_t result, const RoomModel::PhotoPickerInfo& info) override { Note("OnSelectedImageFromPhotoPicker", result, info); }
    void OnQueryMaskedBallUserCard(int32_t result, const RoomModel::MaskedBallUserCardInfo& card) override { Note("OnQueryMaskedBallUserCard", result, card); }
    void OnUpdMaskedBallUserCard(int32_t result, const RoomModel::MaskedBallUserCardInfo& card) override { Note("OnUpdMaskedBallUserCard", result, card); }
    void OnMemberMaskedBallUserCardChg(int32_t result, const RoomModel::MaskedBallUserCardChgInfo& info) override { Note("OnMemberMaskedBallUserCardChg", result, info); }
    // ActionManagerHandlers
    void OnMaskedBallActionInvite(int32_t result) override { Note("OnMaskedBallActionInvite", result); }
    // The interface passes this model by value, unlike most of the others; the journal takes its
    // own copy in the same way, so tests see no difference.
    void OnMemberMaskedBallActionInvite(int32_t result, RoomModel::MaskedBall::ActionInviteInfo info) override { Note("OnMemberMaskedBallActionInvite", result, info); }
    void OnMaskedBallDealActionInvite(int32_t result) override { Note("OnMaskedBallDealActionInvite", result); }
    void OnMemberMaskedBallDealActionInvite(int32_t result, RoomModel::MaskedBall::ActionInviteDealInfo info) override { Note("OnMemberMaskedBallDealActionInvite", result, info); }
    // MaskedBallMicRequests
    void PauseMic(bool pause) override { calls.push_back(std::string("PauseMic(")+(pause ? "on" : "off")+")"); }
    // The three microphone calls have neither a result nor a model, so they skip Note and write
    // their flag as a word: Speaker(true) becomes "Speaker(on)" and Speaker(false) becomes
    // "Speaker(off)". They leave lastModel as it was.
    void Speaker(bool optype) override { calls.push_back(std::string("Speaker(")+(optype ? "on" : "off")+")"); }
    // Has its own prefix, so a switch made here cannot be mistaken for one made through Speaker
    // when a test compares whole entries.
    void MaskedBallSpeaker(bool speaker) override { calls.push_back(std::string("MaskedBallSpeaker(")+(speaker ? "on" : "off")+")"); }
    // DiceGameManagerHandlers
    void OnNotifyDiceGameState(int32_t result, const DiceModel::DiceGameSyncState& data) override { Note("OnNotifyDiceGameState", result, data); }
    void OnEnterDiceGame(int32_t result, const DiceModel::DiceGameEnterInfo& data) override { Note("OnEnterDiceGame", result, data); }
    void OnMemberMaskedBallDiceGameAction(int32_t result, const DiceModel::DiceGameActionInfo& data) override { Note("OnMemberMaskedBallDiceGameAction", result, data); }
    // The CppNullData is stored like any other model, so it replaces whatever lastModel held
    // before. A test that needs the model of an earlier call must read it before this one arrives.
    void OnStartDiceGame(int32_t result, const DiceModel::CppNullData& data) override { Note("OnStartDiceGame", result, data); }
    void OnNotifyDiceGameJoin(int32_t result, const DiceModel::DiceGameReadyInfo& data) override { Note("OnNotifyDiceGameJoin", result, data); }
    void OnJoinDiceGame(int32_t result, const DiceModel::DiceGameJoinInfo& data) override { Note("OnJoinDiceGame", result, data); }
    void OnNotifyDiceGameStart(int32_t result, const DiceModel::DiceGameStartInfo& data) override { Note("OnNotifyDiceGameStart", result, data); }
    void OnLookDiceGame(int32_t result, const DiceModel::CppNullData& data) override { Note("OnLookDiceGame", result, data); }
    void OnNotifyDiceGameResult(int32_t result, const DiceModel::DiceGameResultInfo& data) override { Note("OnNotifyDiceGameResult", result, data); }
    // Unlike the calls that carry a CppNullData, this one has no model at all, so the model of the
    // preceding call stays readable.
    void OnExitDiceGame(int32_t result) override { Note("OnExitDiceGame", result); }
    void OnKickoutDiceGame(int32_t result, const DiceModel::CppNullData& data) override { Note("OnKickoutDiceGame", result, data); }
    void OnNotifyDiceGameKickout(int32_t result, const DiceModel::DiceGameKickoutInfo& data) override { Note("OnNotifyDiceGameKickout", result, data); }

private:
    // T is deduced from the handler's argument, so the stored type is exactly the declared model
    // type. Storing it in std::any requires the model to be copyable.
    template <class T>
    void Note(const char* name, int32_t result, const T& model) {
        // The handlers mostly receive references that need not outlive the call, so the model is
        // copied here for the test to inspect afterwards.
        lastModel = model;
        // Two arguments select the plain overload below, so entries with and without a model are
        // formatted by the same code.
        Note(name, result);
    }
    // A result is written in decimal with its sign, so -1 gives "OnLogin(-1)", while NoResult
    // gives the name alone. Entries are only ever appended; a test that wants to look at one step
    // on its own can clear the public vector first.
    void Note(const char* name, int32_t result) { calls.push_back(result == NoResult ? std::string(name) : std::string(name) + "(" + std::to_string(result) + ")"); }
    // The interfaces that the module's own global managers register.
    template <class I>
    static constexpr bool IsGlobalManagers = std::is_same_v<I, AppManagerHandlers> || std::is_same_v<I, UserManagerHandlers> ||
                                             std::is_same_v<I, SensitiveWordManagerHandlers> || std::is_same_v<I, ConfigTableManagerHandlers>;
    // Calls each once per interface, with a pointer of that interface's type, which is why callers
    // pass a generic lambda. The casts matter for the address as well as the type: with several
    // base classes the interfaces lie at different places inside the object. Registering and
    // unregistering both go through this list, so the destructor hands each registry the same
    // pointer that Register gave it.
    template <class F>
    void ForEach(F each) {
        // The first three are the ones RegisterOverGlobalManagers can put in place; Register skips
        // them.
        each(static_cast<AppManagerHandlers*>(this));
        each(static_cast<UserManagerHandlers*>(this));
        each(static_cast<SensitiveWordManagerHandlers*>(this));
        // Also skipped by Register and, unlike the three above, not covered by
        // RegisterOverGlobalManagers. The destructor visits it all the same, which clears the
        // place if a test took it over by hand.
        each(static_cast<ConfigTableManagerHandlers*>(this));
        // From here to the end of the list, Register installs each interface, so none of these
        // places may already be held when it runs.
        each(static_cast<FarmManagerHandlers*>(this));
        each(static_cast<FarmLandManagerHandlers*>(this));
        each(static_cast<FarmFriendManagerHandlers*>(this));
        each(static_cast<FarmVegetableManagerHandlers*>(this));
        each(static_cast<FarmTaskManagerHandlers*>(this));
        each(static_cast<FarmBackpackManagerHandlers*>(this));
        each(static_cast<FarmTurntableManagerHandlers*>(this));
        each(static_cast<FarmCreatureManagerHandlers*>(this));
        each(static_cast<PetManagerHandlers*>(this));
        each(static_cast<CharacterManagerHandlers*>(this));
        each(static_cast<CharacterUploadManagerHandlers*>(this));
        each(static_cast<MaskedBallManagerHandlers*>(this));
        each(static_cast<ElopeManagerHandlers*>(this));
        each(static_cast<MaskedBallSmsManagerHandlers*>(this));
        each(static_cast<MaskedBallUserCardManagerHandlers*>(this));
        each(static_cast<ActionManagerHandlers*>(this));
        each(static_cast<MaskedBallMicRequests*>(this));
        each(static_cast<DiceGameManagerHandlers*>(this));
    }
};

} // namespace QuenTest
