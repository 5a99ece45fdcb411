// Host record decoding from arbitrary bytes: the first byte picks a record family, the rest is
// the payload text. Every decode must end as a value; whatever decodes must survive a round trip.
#include "comm/API/CppResponse/Model/App/AppModels.h"
#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/API/CppResponse/Model/Couple/CoupleInfo.h"
#include "comm/API/CppResponse/Model/Currency/CurrencyInfo.h"
#include "comm/API/CppResponse/Model/Farm/FarmFriendItem.h"
#include "comm/API/CppResponse/Model/Farm/FarmHarvestModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmLandModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmListInfo.h"
#include "comm/API/CppResponse/Model/Farm/FarmLotteryModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmTaskModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmVegetableModels.h"
#include "comm/API/CppResponse/Model/Farm/GiftBackpackItem.h"
#include "comm/API/CppResponse/Model/MaskedBall/ActionInviteModels.h"
#include "comm/API/CppResponse/Model/MaskedBall/CppNullData.h"
#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"
#include "comm/API/CppResponse/Model/MaskedBallCardModels.h"
#include "comm/API/CppResponse/Model/MaskedBallGiftModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/API/CppResponse/Model/MaskedBallSmsModels.h"
#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "comm/API/CppResponse/Model/PhotoPickerInfo.h"
#include "comm/API/FromNative/Model/Farm/EventBadgeState.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/API/FromNative/Model/Pet/PetUnreadMsgState.h"
#include "comm/API/FromNative/Model/User/UserModels.h"
#include "comm/API/Http/Model/DrinkData.h"
#include "comm/Network/Json/HostJson.h"
#include "fuzz/support/RecordRoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

namespace FromNative = QuenFramework::API::FromNative::Model;
namespace Model = QuenFramework::API::CppResponse::Model;
namespace Farm = QuenFramework::API::CppResponse::Model::Farm;
namespace Ball = QuenFramework::API::CppResponse::Model::MaskedBall;

using QuenFuzz::ExerciseAll;
using QuenFuzz::Family;

// Each row is one ExerciseAll instantiation over a group of record types, and the row's position
// is part of the input format: the first input byte selects it. Reordering rows, or inserting one,
// makes saved inputs reach other records. Even appending changes the modulus: with these eleven
// rows byte 11 selects row 0, with twelve it would select the new last row. Adding a type to an
// existing row leaves the selection as it is. FarmListInfo is a template, so each item type it is
// used with has to be listed separately.
constexpr Family kFamilies[] = {
    ExerciseAll<FromNative::Init::InitDeviceInfo, FromNative::Init::InitMasterData,
                FromNative::Init::InitConfigTableInfo, FromNative::Init::OpenSceneParams>,
    ExerciseAll<FromNative::User::UserCard, FromNative::User::UserHonor, FromNative::Pet::PetUnreadMsgState,
                FromNative::Farm::EventBadgeState>,
    ExerciseAll<Model::App::KickOffInfo, Model::App::LoginInfo, Model::App::SensitiveWordInfo,
                Model::App::UserAccountState, Model::Character::OutfitInfo, Model::Character::OutfitInfoList,
                Model::Couple::CoupleInfo, Model::Currency::CurrencyInfo, Model::PhotoPickerInfo>,
    ExerciseAll<QuenFramework::PetFeedInfo, Model::Pet::PetBackInfo, Model::Pet::PetInfo, Model::Pet::PetStateInfo>,
    ExerciseAll<Farm::FarmInfo, Farm::FarmLevelInfo, Farm::FarmCpFertilizerInfo, Farm::FarmEventInfo,
                Farm::FarmBuyProductInfo>,
    ExerciseAll<Farm::FarmLandItem, Farm::FarmLandInfo, Farm::FarmHarvestVegetableInfo, Farm::FarmStealVegetableInfo,
                Farm::FarmCancelPlantInfo, Farm::FarmApplyFertilizerInfo>,
    ExerciseAll<Farm::FarmVegetablesInfo, Farm::FarmListInfo<Farm::FarmFriendItem>,
                Farm::FarmListInfo<Farm::FarmTaskItem>, Farm::FarmTaskReward,
                Farm::FarmListInfo<Farm::GiftBackpackItem>, Farm::FarmLotteryConfigInfo,
                Farm::FarmListInfo<Farm::FarmLotteryRewardModel>>,
    ExerciseAll<Model::MaskedBallMemberInfo, Model::MaskedBallInitJoinInfo, Model::MaskedBallMemberLeaveInfo,
                Model::MaskedBallExitInfo>,
    ExerciseAll<Model::MaskedBallInitInfo, Model::MaskedBallPeerInfo, Model::MaskedBallDislikeInfo,
                Model::MaskedBallRefuseLikeInfo, Model::MaskedBallSelectedInfo, Model::MaskedBallCancelLikeInfo,
                Model::MaskedBallCallInfo>,
    ExerciseAll<Model::MaskedBallGiftInfo, Model::MaskedBallBuyWineInfo, Model::MaskedBallWineActionInfo,
                Model::MaskedBallWineActionCntInfo, Model::MaskedBallSmsInfo, Model::MaskedBallSmsForbidInfo,
                Model::MaskedBallSpeakingInfo, Model::MaskedBallUserCardInfo, Model::MaskedBallUserCardChgInfo,
                Model::MaskedBallShieldInfo, Model::MaskedBallListenInfo,
                QuenFramework::Scenes::MaskedBall::WineList::DrinkData>,
    ExerciseAll<Ball::ActionInviteInfo, Ball::ActionInviteDealInfo, Ball::CppNullData, Ball::DiceGameSyncState,
                Ball::DiceGameEnterInfo, Ball::DiceGameActionInfo, Ball::DiceGameReadyInfo, Ball::DiceGameJoinInfo,
                Ball::DiceGameStartInfo, Ball::DiceGameResultInfo, Ball::DiceGameKickoutInfo>,
};

} // namespace

// The entry point libFuzzer calls again and again in one process; extern "C" keeps the name
// unmangled so that the fuzzer's driver links to it. The bytes belong to the caller and are valid
// only during the call. No exception is caught here, so one that escapes a family ends the run as
// a crash, which is how a decode that throws instead of ending as a value would show up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is nothing to select with, and size - 1 below would wrap round to
    // a huge length. An input of one byte does go on, and gives its family an empty payload.
    if (size == 0) return 0;
    // The remainder keeps every byte value within the table, so no input is wasted on a bad
    // selector: byte 12 selects row 1, the user records. The divisor comes from the table itself
    // and follows it when rows are added.
    const auto family = kFamilies[data[0] % std::size(kFamilies)];
    // The payload is a view into the fuzzer's buffer, not a copy, and has no terminating zero, so
    // a decoder has to respect its length. The input 0C 7B 7D hands "{}" to row 1.
    family(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    // Zero is returned whatever the payload held, so text that fails to decode may still enter the
    // corpus if it reaches new code.
    return 0;
}
