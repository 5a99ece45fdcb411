// The task screen over the farm host's tasks: the rows with progress, state and reward, a claim
// from the state button (request and reward), the host's notice that a task became claimable,
// and a reward type the row has no icon for.
#include "farm/support/FarmSocialFixture.h"

#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/UI/Button.h"
#include "farm/Modules/Farm/FarmTaskManager.h"
#include "framework/GlobalManagerCenter.h"

using namespace QuenFarmTest;
using ::Modules::Farm::FarmTaskManager;
using TaskReward = QuenFramework::API::CppResponse::Model::Farm::FarmTaskReward;

namespace {

constexpr const char* AwardIcons[] = {"StarIcon", "GoldIcon", "ExpIcon", "VoucherIcon", "FertilizerIcon"};
constexpr const char* Award = "ContentBGImage/Group/Award_img";
constexpr const char* StateButton = "ContentBGImage/Group/StateButton";

// The one award icon shown, or "" for none.
std::string ShownIcon(TesselEngine::GameObject* cell) {
    std::string shown;
    for (const char* icon : AwardIcons) {
        auto* object = cell->transform()->Find(std::string(Award) + "/Award_Text/" + icon);
        if (object != nullptr && object->gameObject()->activeInHierarchy()) shown += icon;
    }
    return shown;
}

bool Claimable(TesselEngine::GameObject* cell) {
    return cell->transform()->Find(StateButton)->GetComponent<TesselEngine::Button>()->interactable();
}

} // namespace

class TaskListTest : public FarmSocialTest {
protected:
    [[nodiscard]] static ScrollView& List() {
        return *Find("TaskUI")->GetComponentInChildren<ScrollView>();
    }
    bool OpenTasks() {
        const size_t asked = Requests("getFarmTaskList").size();
        Touch(Find("BtnTask"));  // the home page's bottom bar
        if (!AnsweredRequests("getFarmTaskList", asked + 1)) return false;
        engine->RunFrames(3);
        return Find("TaskUI") != nullptr;
    }
};

TEST_F(TaskListTest, ShowsTheHostsTasksWithProgressStateAndReward) {
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(OpenTasks());
    EXPECT_EQ(TextOf(Find("TaskUI"), "Content/TaskTitle"), Text("farm_task_title"));
    EXPECT_EQ(TextOf(Find("TaskUI"), "Content/TaskTip"), Text("farm_task_tip"));
    ASSERT_EQ(List().numItems(), 3u);

    struct Row { const char* name; const char* state; bool claimable; bool award; const char* icon; const char* count; };
    const Row rows[] = {
        {"Harvest 3 crops(3/3)", "farm_task_reward", true, true, "GoldIcon", "x20"},
        {"Steal from a friend(0/1)", "farm_task_intask", false, true, "StarIcon", "x5"},
        {"Plant a crop(1/1)", "farm_task_finished", false, false, "", ""},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].name);
        auto* cell = Cell(List(), i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(TextOf(cell, "ContentBGImage/TaskName"), rows[i].name);
        EXPECT_EQ(TextOf(cell, std::string(StateButton) + "/Text"), Text(rows[i].state));
        EXPECT_EQ(Claimable(cell), rows[i].claimable);
        EXPECT_EQ(Shown(cell, Award), rows[i].award);
        if (!rows[i].award) continue;
        EXPECT_EQ(ShownIcon(cell), rows[i].icon);
        EXPECT_EQ(TextOf(cell, std::string(Award) + "/Award_Text"), rows[i].count);
    }
    EXPECT_TRUE(FarmTaskManager::Get().HasTaskReward());

    // The close button closes the screen, and so does a touch beside its content.
    Touch(Part(Find("TaskUI"), "Content/CloseButton"));
    engine->RunFrames(2);
    EXPECT_EQ(Find("TaskUI"), nullptr);
    ASSERT_TRUE(OpenTasks());
    TapAt(*engine, {20, 20});
    engine->RunFrames(2);
    EXPECT_EQ(Find("TaskUI"), nullptr);
}

TEST_F(TaskListTest, ClaimingATaskSendsItsIdAndShowsItFinished) {
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(OpenTasks());
    EventLog events{EventMsgTypes::Farm::OnGetFarmTaskReward};
    const int64_t gold = host.Farm()->Snapshot().Farms.front().Gold;
    const size_t from = host.FrameCount();
    EXPECT_TRUE(Find("TaskBadge")->activeSelf()) << "the bottom bar shows a task to claim";

    // A task under way cannot be claimed: its button sends nothing.
    Touch(Part(Cell(List(), 1), StateButton));
    Touch(Part(Cell(List(), 0), StateButton));
    ASSERT_TRUE(AnsweredRequests("getFarmTaskReward", 1, from));
    EXPECT_EQ(RequestNames(from), std::vector<std::string>{"getFarmTaskReward"});
    EXPECT_EQ(Requests("getFarmTaskReward", from).front(), (Json{{"_taskID", 1}}));

    // The reward the host gave, on the host's side and in the screen that stays open.
    EXPECT_EQ(host.Farm()->Snapshot().Farms.front().Gold, gold + 20);
    EXPECT_EQ(QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().TotalGoldCoinCount(), 540)
        << "the host's balance notice reached the module";
    const auto* reward = events.Last<TaskReward>(EventMsgTypes::Farm::OnGetFarmTaskReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->TaskID, 1);
    EXPECT_EQ(reward->RewardCnt, 20);
    EXPECT_EQ(static_cast<int>(reward->RewardType), 1);
    engine->RunFrames(2);
    ASSERT_NE(Find("TaskUI"), nullptr);
    EXPECT_EQ(TextOf(Cell(List(), 0), std::string(StateButton) + "/Text"), Text("farm_task_finished"));
    EXPECT_FALSE(Shown(Cell(List(), 0), Award));
    EXPECT_FALSE(FarmTaskManager::Get().HasTaskReward());
    EXPECT_FALSE(Find("TaskBadge")->activeSelf());

    // A claim the host refuses changes nothing.
    Answer("onGetFarmTaskReward", {{"_taskID", 2}, {"_taskStatus", 2}, {"_rewardType", 0}, {"_rewardCnt", 5}}, 1020066);
    EXPECT_EQ(events.Count(EventMsgTypes::Farm::OnGetFarmTaskReward), 1u);
    EXPECT_EQ(static_cast<int>(FarmTaskManager::Get().Tasks()[1]->TaskStatus), 0);
}

TEST_F(TaskListTest, TheHostsNoticeMakesATaskClaimable) {
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(OpenTasks());
    EventLog events{EventMsgTypes::Farm::OnNotifyFarmTaskState};
    Answer("onNotifyFarmTaskState", {{"_taskID", 2}, {"_taskStatus", 1}});
    engine->RunFrames(2);
    EXPECT_EQ(TextOf(Cell(List(), 1), std::string(StateButton) + "/Text"), Text("farm_task_reward"));
    EXPECT_TRUE(Claimable(Cell(List(), 1)));
    EXPECT_TRUE(Find("TaskBadge")->activeSelf());
    // A notice about a task that is not listed changes no row, and still says so.
    Answer("onNotifyFarmTaskState", {{"_taskID", 99}, {"_taskStatus", 1}});
    EXPECT_EQ(events.Count(EventMsgTypes::Farm::OnNotifyFarmTaskState), 2u);
    EXPECT_EQ(static_cast<int>(FarmTaskManager::Get().Tasks()[2]->TaskStatus), 2);
}

// A reward type beyond the row's award icons shows no icon and logs a warning; None shows none
// but its count.
TEST_F(TaskListTest, ARewardTypeWithoutAnIconShowsNoIcon) {
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(OpenTasks());
    Answer("onGetFarmTaskList", {{"_list", Json::array({
                                              {{"_taskID", 7}, {"_taskStatus", 0}, {"_taskText", "New"}, {"_rewardType", 9}, {"_rewardCnt", 4}},
                                              {{"_taskID", 8}, {"_taskStatus", 0}, {"_taskText", "None"}, {"_rewardType", -1}, {"_rewardCnt", 6}},
                                          })}});
    engine->RunFrames(3);
    ASSERT_EQ(List().numItems(), 2u);
    EXPECT_EQ(ShownIcon(Cell(List(), 0)), "");
    EXPECT_EQ(ShownIcon(Cell(List(), 1)), "");
    EXPECT_EQ(TextOf(Cell(List(), 1), std::string(Award) + "/Award_Text"), "x6");
    EXPECT_FALSE(Matching("TaskListCell: task 7 has reward type 9").empty());
}
