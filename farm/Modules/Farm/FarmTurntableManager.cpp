/*
 * Stores the host's wheel configuration and passes draw results on as events without keeping them.
 * A configuration answer replaces the stored lists first and is posted afterwards, so a listener
 * that asks the manager back reads the new options. The registration made in OnStart is what lets
 * the answers in, and OnStop drops it before emptying the lists.
 */
#include "farm/Modules/Farm/FarmTurntableManager.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"

namespace Modules::Farm {

using QuenFramework::App;
using QuenFramework::Core::EventMessage;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::Handlers::FarmTurntableManagerHandlers;

FarmTurntableManager& FarmTurntableManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmTurntableManager>(); }

void FarmTurntableManager::OnStart() { FeatureRegistry<FarmTurntableManagerHandlers>::Register(this); }

void FarmTurntableManager::OnStop() {
    FeatureRegistry<FarmTurntableManagerHandlers>::Unregister(this);
    _rewardModels.clear();
    _timesModels.clear();
}

// The host's failure code is not looked at: the lists are used as sent.
void FarmTurntableManager::OnFarmLotteryModel(const FarmLotteryConfigInfo& info) {
    _hasFree = info.HasFree != 0;
    // A list the host left out becomes an empty one, so rewards or options of an earlier
    // configuration do not linger.
    _rewardModels = info.RewardList.value_or(std::vector<FarmLotteryRewardModel>{});
    _timesModels = info.TimesList.value_or(std::vector<FarmLotteryTimesModel>{});
    _isCanLottery = true;
    App::Current().EventBus()->Post(EventMessage(EventMsgTypes::Farm::OnFarmLotterModel, info));
}

void FarmTurntableManager::OnFarmlotteryResultList(int32_t result, const FarmLotteryResultList& info) {
    if (result != 0) {
        // A refusal and a success share this event id and differ only in payload type, DrawRefused
        // against the result list, so a listener must test which one it holds.
        App::Current().EventBus()->Post(EventMessage(EventMsgTypes::Farm::OnFarmlotteryResultList, DrawRefused{result}));
        return;
    }
    App::Current().EventBus()->Post(EventMessage(EventMsgTypes::Farm::OnFarmlotteryResultList, info));
}

int32_t FarmTurntableManager::RetunDrawCnt(int index) const {
    // With three options sent, indexes 0 to 2 are valid and 3 or -1 gives 0, as does any index
    // before a configuration has arrived.
    if (index < 0 || static_cast<size_t>(index) >= _timesModels.size()) return 0;
    return _timesModels[static_cast<size_t>(index)].DrawCnt;
}

int32_t FarmTurntableManager::RetunDrawPrice(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _timesModels.size()) return 0;
    return _timesModels[static_cast<size_t>(index)].Price;
}

} // namespace Modules::Farm
