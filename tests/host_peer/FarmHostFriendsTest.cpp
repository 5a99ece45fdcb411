// The farm host's friends and tasks: what each friend's farm offers the signed-in user, the task
// list, and a claim that pays once and is refused after.
#include "tools/host_peer/FarmHost.h"

#include <gtest/gtest.h>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

constexpr int Master = 10001;

// The answer's payload; the host's change notices may follow it.
Json Answered(FarmHost& host, const std::string& func, const Json& payload, int result = 0) {
    const auto answers = host.Answer(func, payload);
    EXPECT_GE(answers.size(), 1u) << func;
    if (answers.empty()) return {};
    EXPECT_EQ(answers.front().Result, result) << func;
    EXPECT_EQ(answers.front().Name, AnswerName(func));
    return Json::parse(answers.front().Text);
}

TEST(FarmHostFriends, FriendListSaysWhatEachFarmOffersTheSignedInUser) {
    // The signed-in user's farm comes last in the scenario and first in the list.
    const Json farm = Json::parse(R"({"farms": [
      {"user_id": 20001, "level": 4, "lands": [{"land_id": 1, "status": 3, "plant_status": 1}, {"land_id": 2, "status": 3, "grow_left": 30}]},
      {"user_id": 20002, "lands": [{"land_id": 1, "status": 3, "plant_status": 2, "thieves": [{"id": 10001}]}, {"land_id": 2, "status": 2}]},
      {"user_id": 20003, "lease_state": 3, "lands": [{"land_id": 1, "status": 2, "mole": 1}]},
      {"user_id": 20004, "lands": [{"land_id": 1, "status": 3, "grow_left": 12.2}]},
      {"user_id": 20005, "is_friend": false, "lands": [{"land_id": 1, "status": 3, "plant_status": 1}]},
      {"user_id": 10001}]})");
    FarmHost host(FarmHost::Parse(&farm, Master));
    host.SetClock([] { return 0.0; });
    const auto list = Answered(host, "getFriendFarmList", Json::object())["_list"];
    struct Row { int id; int status; int matureLeft; int mole; };
    const Row rows[] = {
        {Master, 0, 0, 0},
        {20001, 1, 30, 0},  // a ripe crop
        {20002, 2, 0, 0},   // stolen from already: the empty land to plant is what is left
        {20003, 3, 0, 1},   // an empty land under protection, and a mole
        {20004, 0, 13, 0},  // nothing yet; whole seconds, rounded up
    };
    ASSERT_EQ(list.size(), std::size(rows)) << "farms that are not friends are not listed";
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(list[i]["_userID"], rows[i].id);
        EXPECT_EQ(list[i]["_status"], rows[i].status);
        EXPECT_EQ(list[i]["_matureLeftDT"], rows[i].matureLeft);
        EXPECT_EQ(list[i]["_moleState"], rows[i].mole);
    }
    EXPECT_EQ(list[1]["_farmLevel"], 4);
}

TEST(FarmHostFriends, AClaimableTaskPaysOnceAndIsRefusedAfter) {
    const Json farm = Json::parse(R"({"farms": [{"user_id": 10001, "coins": 5, "stars": 1}], "tasks": [
      {"task_id": 4, "text": "Plant", "status": 1, "reward_type": 1, "reward_cnt": 20, "cur": 1, "total": 1},
      {"task_id": 5, "text": "Steal", "status": 0, "reward_type": 0, "reward_cnt": 3, "cur": 0, "total": 2}]})");
    FarmHost host(FarmHost::Parse(&farm, Master));
    const auto tasks = Answered(host, "getFarmTaskList", Json::object())["_list"];
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0], (Json{{"_taskID", 4}, {"_taskStatus", 1}, {"_taskText", "Plant"}, {"_leftDur", 0}, {"_rewardType", 1},
                              {"_rewardCnt", 20}, {"_curCnt", 1}, {"_totalCnt", 1}}));

    EXPECT_EQ(Answered(host, "getFarmTaskReward", {{"_taskID", 4}}),
              (Json{{"_taskStatus", 2}, {"_rewardCnt", 20}, {"_rewardType", 1}, {"_taskID", 4}}));
    EXPECT_EQ(host.Snapshot().Farms.front().Gold, 20) << "a gold reward is paid into the wallet";
    struct Refusal { const char* name; int taskID; };
    for (const Refusal& refused : {Refusal{"claimed already", 4}, Refusal{"under way", 5}, Refusal{"unknown", 9}}) {
        SCOPED_TRACE(refused.name);
        Answered(host, "getFarmTaskReward", {{"_taskID", refused.taskID}}, FarmHost::TaskNotClaimable);
    }
    EXPECT_EQ(host.Snapshot().Farms.front().Gold, 20);
    EXPECT_EQ(host.Snapshot().Farms.front().Star, 1);
}

TEST(FarmHostFriends, TasksOfAScenarioMustBeWellFormed) {
    for (const char* text : {R"({"tasks": {}})", R"({"tasks": [3]})", R"({"tasks": [{"status": "done"}]})", R"({"tasks": [{"text": 1}]})"}) {
        SCOPED_TRACE(text);
        const Json farm = Json::parse(text);
        EXPECT_THROW((void)FarmHost::Parse(&farm, Master), ScenarioError);
    }
    FarmHost builtIn(FarmHost::Parse(nullptr, Master));
    EXPECT_EQ(Answered(builtIn, "getFarmTaskList", Json::object())["_list"].size(), 3u);
}

} // namespace
} // namespace HostPeerTest
