// The ready room's request list, member list and mini-map as a finger and an eye meet them:
// the rows and cells the lists show now (in list order), their texts, marks and buttons, and
// the host's notices sent through the ball host.
#pragma once

#include "tests/ball_ui/support/BallHudFixture.h"

#include "ball/ui/Member/MaskedMemberListCell.h"
#include "ball/ui/MiniMap/MiniMapViewController.h"
#include "ball/ui/Request/RequestCell.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/Image.h"

#include <algorithm>
#include <string>
#include <vector>

namespace QuenBallTest {

inline constexpr int32_t Rose = 20001;  // female, seat 1
inline constexpr int32_t Fox = 20002;   // male, seat 3

class BallListsTest : public BallHudTest {
protected:
    using RequestCell = QuenFramework::Scenes::MaskedBall::Request::RequestCell;
    using MemberCell = QuenFramework::Scenes::MaskedBall::Member::MaskedMemberListCell;
    using MiniMapViewController = QuenFramework::Scenes::MaskedBall::MiniMap::MiniMapViewController;

    // The room ready with both lists, and the own card's answer handled (its one free edit is
    // known), so that its redraw of the member list is behind the test.
    bool OpenRoomWithLists() {
        return OpenReadyRoom() && Widget("RequestUI") != nullptr && Widget("MemberUI") != nullptr &&
               StepUntil([] { return ::Modules::MaskedBall::MaskedBallUserCardManager::Get().FreeCnt == 1; });
    }

    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    // A list lays its cells out once more at the first canvas layout after it got records, and that
    // redraw hides a speaking indicator; these frames (no game time) let it pass.
    static void SettleLists() {
        for (int frame = 0; frame < 3; ++frame) engine->Step(0);
    }
    // Waits (without game time) until the list shows that many rows.
    bool WaitForRows(size_t count) {
        return StepUntil([&] { return RequestRows().size() == count; });
    }

    // The shown cells of a list in list order.
    template <class Cell>
    static std::vector<Cell*> ShownCells(const std::string& root) {
        std::vector<Cell*> cells;
        auto* content = Widget(root, "Content");
        if (content == nullptr) return cells;
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            auto* object = content->transform()->GetChild(i)->gameObject();
            auto* cell = object->GetComponent<Cell>();
            if (cell != nullptr && object->activeInHierarchy()) cells.push_back(cell);
        }
        std::sort(cells.begin(), cells.end(), [](const Cell* a, const Cell* b) { return a->Index() < b->Index(); });
        return cells;
    }
    static std::vector<RequestCell*> RequestRows() { return ShownCells<RequestCell>("RequestUI"); }
    static std::vector<MemberCell*> MemberCells() { return ShownCells<MemberCell>("MemberUI"); }

    template <class T>
    static T* PartOf(const TesselEngine::Component* cell, const char* path) {
        auto* child = cell != nullptr ? cell->transform()->Find(path) : nullptr;
        return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
    }
    static std::string TextOf(const TesselEngine::Component* cell, const char* path) {
        const auto* text = PartOf<TesselEngine::Text>(cell, path);
        return text != nullptr ? text->text() : std::string("(none)");
    }
    static bool Shown(const TesselEngine::Component* cell, const char* path) {
        auto* child = cell != nullptr ? cell->transform()->Find(path) : nullptr;
        return child != nullptr && child->gameObject()->activeSelf();
    }
    static float BarOf(const RequestCell* row) {
        const auto* bar = PartOf<TesselEngine::Image>(row, "TimeBg/TheLast");
        return bar != nullptr ? bar->fillAmount() : -1.0f;
    }
    static std::string IconOf(const RequestCell* row) {
        const auto* icon = PartOf<QuenFramework::UI::UriImage>(row, "TimeBg/RequestTypeIcon");
        return icon != nullptr ? icon->Uri() : std::string("(none)");
    }
    static void TapRow(const RequestCell* row, const char* button) { TapOn(PartOf<TesselEngine::Button>(row, button)); }

    static ::Modules::MaskedBall::PlayerController* Member(int32_t maskedID) {
        ::Modules::MaskedBall::PlayerController* controller = nullptr;
        return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, controller) ? controller : nullptr;
    }
};

} // namespace QuenBallTest
