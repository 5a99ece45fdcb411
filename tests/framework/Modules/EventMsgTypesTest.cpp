// Module event ids where the table is easy to get wrong: gaps, the shared base name, the ends.
#include "framework/FrameworkMessageTypes.h"
#include "framework/Modules/EventMsgTypes.h"

#include <gtest/gtest.h>

using QuenFramework::FrameworkMessageTypes;
using QuenFramework::Modules::EventMsgTypes;

// Compares a sample of message ids with numbers written out as literals. An entry inserted,
// removed or moved in the tables fails here as soon as it shifts a sampled id. In these rows each
// module keeps to its own block of 100000, such as 11xxxxx for Farm and 12xxxxx for Couple.
TEST(EventMsgTypes, IdsMatchTheirPublishedValues) {
    struct Case { const char* name; int got; int want; };
    // Expected values are not computed from a base constant, because a wrong base would then shift
    // both sides and go unnoticed. The Character row reads a constant with App in its name, which
    // must still give Character's 1500000 and not a number from App's 14xxxxx block.
    const Case cases[] = {
        {"HostConnectionChanged", FrameworkMessageTypes::HostConnectionChanged, 100000},
        {"InitDone", FrameworkMessageTypes::InitDone, 100001},
        {"CurrencyChg", EventMsgTypes::Currency::CurrencyChg, 1000001},
        {"OnNotifyCoupleFertilizerChanged", EventMsgTypes::Farm::OnNotifyCoupleFertilizerChanged, 1100017},
        {"OnFarmLotterModel", EventMsgTypes::Farm::OnFarmLotterModel, 1100020},
        {"OnPesticidesViewOpen", EventMsgTypes::Farm::OnPesticidesViewOpen, 1100024},
        {"OnNotifyFertilRefresh", EventMsgTypes::Farm::OnNotifyFertilRefresh, 1100026},
        {"OnRefreshMasterExpShow", EventMsgTypes::Farm::OnRefreshMasterExpShow, 1100027},
        {"OnQueryCouple", EventMsgTypes::Couple::OnQueryCouple, 1200001},
        {"OnClickFeedPet", EventMsgTypes::Pet::OnClickFeedPet, 1300007},
        {"OnNotifySceneParamsChanged", EventMsgTypes::App::OnNotifySceneParamsChanged, 1400002},
        {"Character base", EventMsgTypes::Character::AppEventMsgBase, 1500000},
        {"OnCancelCharacterOutfit", EventMsgTypes::Character::OnCancelCharacterOutfit, 1500006},
        {"OnMemberMaskedBallSpeaking", EventMsgTypes::MaskedBall::OnMemberMaskedBallSpeaking, 1600011},
        {"OnSendMaskedBallSingleSms", EventMsgTypes::MaskedBall::OnSendMaskedBallSingleSms, 1600038},
        {"OnRefreshSceneNotify", EventMsgTypes::MaskedBall::OnRefreshSceneNotify, 1600100},
        {"OnClickDrink", EventMsgTypes::MaskedBall::OnClickDrink, 1600114},
        {"OnRoleControlDiceButtonClick", EventMsgTypes::MaskedBall::OnRoleControlDiceButtonClick, 1600120},
        {"OnAndriodMediaAuthorizedTipsStateChange", EventMsgTypes::MaskedBall::OnAndriodMediaAuthorizedTipsStateChange, 1600132},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A mismatch does not stop the loop, so one run names every sampled id that moved.
        EXPECT_EQ(c.got, c.want);
    }
}
