// The farm host's friends and tasks: the friend list with what each farm offers, the signed-in
// user's task list and the claim of a task's reward.
#include "tools/host_peer/FarmHost.h"

#include <algorithm>
#include <cmath>

namespace QuenTools::Host {

namespace {

constexpr int Empty = 2;
constexpr int Planting = 3;
constexpr int Growing = 0;
constexpr int Mature = 1;
constexpr int Stolen = 2;
constexpr int LeaseNone = 0;
constexpr int FriendSteal = 1;
constexpr int FriendPlant = 2;
constexpr int FriendHasEmptyLand = 3;
constexpr int TaskClaimable = 1;
constexpr int TaskFinished = 2;
constexpr int RewardStar = 0;
constexpr int RewardGold = 1;
constexpr int RewardExp = 2;
constexpr int RewardVoucher = 3;
constexpr int RewardFertilizer = 4;

std::int32_t Int(const Json& object, const char* key, std::int32_t fallback, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer()) throw ScenarioError(where + "." + key + " must be a whole number");
    return it->get<std::int32_t>();
}

std::vector<OutgoingEnvelope> One(const std::string& func, int result, const Json& json) {
    return {{BridgeType::CppResponse, AnswerName(func), result, DumpCompact(json)}};
}

} // namespace

// The tasks a farm starts with when the scenario lists none: one to claim, one under way, one done.
std::vector<FarmHost::Task> FarmHost::ReadTasks(const Json* tasks) {
    if (tasks == nullptr) {
        return {{1, TaskClaimable, "Harvest 3 crops", RewardGold, 20, 3, 3},
                {2, 0, "Steal from a friend", RewardStar, 5, 0, 1},
                {3, TaskFinished, "Plant a crop", RewardExp, 10, 1, 1}};
    }
    if (!tasks->is_array()) throw ScenarioError("farm.tasks must be an array");
    std::vector<Task> result;
    for (std::size_t i = 0; i < tasks->size(); ++i) {
        const auto& entry = (*tasks)[i];
        const std::string at = "farm.tasks[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw ScenarioError(at + " must be an object");
        Task task;
        task.TaskID = Int(entry, "task_id", static_cast<std::int32_t>(i + 1), at);
        task.Status = Int(entry, "status", 0, at);
        if (const auto it = entry.find("text"); it != entry.end()) {
            if (!it->is_string()) throw ScenarioError(at + ".text must be a string");
            task.Text = it->get<std::string>();
        }
        task.RewardType = Int(entry, "reward_type", task.RewardType, at);
        task.RewardCnt = Int(entry, "reward_cnt", 0, at);
        task.CurCnt = Int(entry, "cur", 0, at);
        task.TotalCnt = Int(entry, "total", 1, at);
        result.push_back(std::move(task));
    }
    return result;
}

// The signed-in user first, then every friend with the best thing their farm offers the user:
// a ripe crop the user has not stolen yet, else a land the user may plant, else an empty land.
std::vector<OutgoingEnvelope> FarmHost::FriendFarmList(const std::string& func) const {
    // The signed-in user heads the list wherever the scenario put their farm.
    std::vector<const Farm*> listed;
    for (const auto& farm : _state.Farms) {
        if (farm.UserID == _state.MasterID) listed.insert(listed.begin(), &farm);
        else if (farm.IsFriend) listed.push_back(&farm);
    }
    Json list = Json::array();
    for (const Farm* listedFarm : listed) {
        const Farm& farm = *listedFarm;
        bool ripe = false;
        bool empty = false;
        bool mole = false;
        double soonest = 0;
        for (const auto& land : farm.Lands) {
            mole = mole || land.Mole != 0;
            if (land.Status == Empty) empty = true;
            if (land.Status != Planting) continue;
            const bool stolenByMe = std::any_of(land.Thieves.begin(), land.Thieves.end(), [&](const Thief& t) { return t.ID == _state.MasterID; });
            if ((land.PlantStatus == Mature || land.PlantStatus == Stolen) && !stolenByMe) ripe = true;
            if (land.PlantStatus == Growing && (soonest == 0 || land.GrowLeft < soonest)) soonest = land.GrowLeft;
        }
        int status = 0;
        if (farm.UserID != _state.MasterID) {
            if (ripe) status = FriendSteal;
            else if (empty && farm.LeaseState == LeaseNone) status = FriendPlant;
            else if (empty) status = FriendHasEmptyLand;
        }
        list.push_back({{"_userID", farm.UserID}, {"_farmLevel", farm.Level}, {"_status", status},
                        {"_matureLeftDT", static_cast<std::int32_t>(std::ceil(soonest))}, {"_moleState", mole ? 1 : 0}});
    }
    return One(func, 0, {{"_list", list}});
}

std::vector<OutgoingEnvelope> FarmHost::TaskList(const std::string& func) const {
    Json list = Json::array();
    for (const auto& task : _state.Tasks) {
        list.push_back({{"_taskID", task.TaskID}, {"_taskStatus", task.Status}, {"_taskText", task.Text}, {"_leftDur", 0},
                        {"_rewardType", task.RewardType}, {"_rewardCnt", task.RewardCnt}, {"_curCnt", task.CurCnt}, {"_totalCnt", task.TotalCnt}});
    }
    return One(func, 0, {{"_list", list}});
}

// A done task's reward goes to the signed-in user's farm and the task is finished; anything
// else is refused.
std::vector<OutgoingEnvelope> FarmHost::TaskReward(const std::string& func, std::int32_t taskID) {
    Farm* own = FindFarm(_state.MasterID);
    const auto task = std::find_if(_state.Tasks.begin(), _state.Tasks.end(), [&](const Task& t) { return t.TaskID == taskID; });
    if (task == _state.Tasks.end() || task->Status != TaskClaimable || own == nullptr) {
        const std::int32_t status = task == _state.Tasks.end() ? 0 : task->Status;
        return One(func, TaskNotClaimable, {{"_taskStatus", status}, {"_rewardCnt", 0}, {"_rewardType", -1}, {"_taskID", taskID}});
    }
    task->Status = TaskFinished;
    switch (task->RewardType) {
    case RewardStar: own->Star += task->RewardCnt; own->TotalStar += task->RewardCnt; break;
    case RewardGold: own->Gold += task->RewardCnt; break;
    case RewardExp: own->Exp += task->RewardCnt; break;
    case RewardVoucher: own->Vouchers += task->RewardCnt; break;
    case RewardFertilizer: own->Fertilizer += task->RewardCnt; break;
    default: break;
    }
    return One(func, 0, {{"_taskStatus", task->Status}, {"_rewardCnt", task->RewardCnt}, {"_rewardType", task->RewardType}, {"_taskID", taskID}});
}

} // namespace QuenTools::Host
