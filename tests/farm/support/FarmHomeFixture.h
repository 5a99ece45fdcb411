// The farm booted to its home page, with the home page's controller at hand (while it is on top) and the requests the
// module sent since a point, each as "name payload" exactly as the host read it.
#pragma once

#include "engine/UI/Button.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "uikit/list/ScrollView.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Home/HomeBottomView.h"
#include "farm/QuenGame/Farm/Home/HomeTopView.h"
#include "tests/farm/support/FarmSceneFixture.h"
#include "tests/farm/support/FarmScreens.h"

#include <stdexcept>

#include <string>
#include <vector>

namespace QuenFarmTest {

class FarmHomeTest : public FarmSceneTest {
protected:
    // The home page; the test fails when it is not the scene's root.
    [[nodiscard]] static QuenGame::Farm::FarmViewController& Home() {
        auto* home = TopScreen<QuenGame::Farm::FarmViewController>();
        if (home == nullptr) throw std::runtime_error("the home page is not the top screen");
        return *home;
    }

    using TopButton = QuenGame::Farm::Home::HomeTopView::FuncBtnEnum;
    using BottomButton = QuenGame::Farm::Home::HomeBottomView::FuncBtnEnum;

    // A finger on a bar's button.
    static void Tap(TopButton button) {
        auto* child = Home().TopView()->GetChild(QuenGame::Farm::Home::HomeTopView::Name(button));
        TapOn(*engine, child != nullptr ? child->GetComponent<TesselEngine::Button>() : nullptr);
    }
    static void Tap(BottomButton button) { TapOn(*engine, Home().BottomView()->ButtonOf(button)); }

    // A finger on the friend strip's row of a friend (rows follow the friend list).
    static void TapFriend(int32_t userID) {
        const auto& friends = ::Modules::Farm::FarmFriendManager::Get().FriendList();
        int index = -1;
        for (size_t i = 0; i < friends.size(); ++i) {
            if (friends[i]->UserID == userID) index = static_cast<int>(i);
        }
        TesselEngine::GameObject* row = nullptr;
        for (const auto& item : Home().FriendStrip()->ScrollView()->cellsInUse()) {
            if (item.active && item.actualIndex == index && item.transform) row = item.transform->gameObject();
        }
        ASSERT_NE(row, nullptr) << "no row for " << userID;
        TapAt(*engine, PointOf(*row));
    }

    [[nodiscard]] std::vector<std::string> Sent(size_t from) const {
        std::vector<std::string> sent;
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::CppRequest)) sent.push_back(frame.Name() + " " + frame.PayloadText());
        }
        return sent;
    }
    // Lets the module's requests reach the host: its answers are handled when this returns.
    bool Flush(const std::string& lastFunc, size_t count, size_t from) { return AnsweredRequests(lastFunc, count, from); }
};

} // namespace QuenFarmTest
