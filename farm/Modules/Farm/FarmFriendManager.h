// The friends' farms of the friend strip: the host's friend list in display order (the couple
// partner first), kept in step with what the shown friend's farm offers, and counted down by the
// farm timer while their crops ripen.
#pragma once

#include "comm/API/CppResponse/Model/Couple/CoupleInfo.h"
#include "comm/API/Handlers/FarmHandlers.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Modules::Farm {

using FarmFriendItem = QuenFramework::API::CppResponse::Model::Farm::FarmFriendItem;
using FarmFriendItemPtr = std::shared_ptr<FarmFriendItem>;

class FarmFriendManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                public QuenFramework::API::Handlers::FarmFriendManagerHandlers {
public:
    // What the shown friend's farm offers, as the land manager sees it.
    struct FriendStateSycnInfo {
        FarmFriendItem::FriendMoleState HasMole{};  // Appear while a land has a mole, else 0
        int32_t UserID = 0;
        int32_t MatureLeftDt = 0;  // seconds until the soonest crop ripens; 0 when none grows
        FarmFriendItem::FriendStatus status = FarmFriendItem::FriendStatus::None;
    };

    [[nodiscard]] static FarmFriendManager& Get();

    void OnStart() override;
    void OnStop() override;

    [[nodiscard]] const std::vector<FarmFriendItemPtr>& FriendList() const { return _friendList; }
    [[nodiscard]] const std::map<int32_t, FarmFriendItemPtr>& FriendData() const { return _friendData; }

    void OnGetFriendFarmList(int32_t result, const QuenFramework::API::CppResponse::Model::Farm::FarmListInfo<FarmFriendItem>& info) override;
    void MoveCpUserToHeadIfNeed(const std::optional<QuenFramework::API::CppResponse::Model::Couple::CoupleInfo>& info);
    void SyncFriendFarmStatus(const FriendStateSycnInfo& info);
    // The first row to show so that the shown farm's row is the third one in view, or the last
    // five rows fill the strip near the end of the list.
    [[nodiscard]] int GetScrollToIndex() const;

private:
    std::vector<FarmFriendItemPtr> _friendList;
    std::map<int32_t, FarmFriendItemPtr> _friendData;  // by user id
};

} // namespace Modules::Farm
