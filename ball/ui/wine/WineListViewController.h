// The wine list popup: the web wine list's offers this client can pour, the first one chosen;
// the user buys the chosen wine for oneself or treats another member with it.
//
//   controller.Popup<WineListViewController>(WineListViewController::WineParam{memberID, 0});
#pragma once

#include "ball/ui/wine/WineListView.h"
#include "comm/API/Http/Model/DrinkData.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QuenFramework::Scenes::MaskedBall::WineList {

class WineListViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using DrinkData = QuenFramework::Scenes::MaskedBall::WineList::DrinkData;

    struct WineParam {
        int32_t PeerID = 0;  // masked id of the member the wine is for; the own id buys for oneself
        int32_t Module = 0;  // 0 in the room, 1 from the dice result; sent on as the purchase's module
    };

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] const DrinkData* Selected() const { return _drinkData.get(); }

protected:
    void OnCreate(const std::any& param) override;

private:
    void RefreshView();
    void InitData();
    void OnCellClick(int index);
    void DineAndWine();

    WineListView* _wineListView = nullptr;
    std::shared_ptr<DrinkData> _drinkData;
    std::vector<std::shared_ptr<DrinkData>> _wineListData;
    WineParam _param;
    bool _isMaster = true;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // a late list answer finds the popup gone
};

} // namespace QuenFramework::Scenes::MaskedBall::WineList
