// The farm booted to its home page, with the home page's controller at hand and the requests the
// module sent since a point, each as "name payload" exactly as the host read it.
#pragma once

#include "farm/QuenGame/Farm/FarmViewController.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tests/farm/support/FarmSceneFixture.h"

#include <string>
#include <vector>

namespace QuenFarmTest {

class FarmHomeTest : public FarmSceneTest {
protected:
    // The home page; the test fails when it is not the scene's root.
    [[nodiscard]] static QuenGame::Farm::FarmViewController& Home() {
        auto* controller = SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
        auto* stack = controller != nullptr ? controller->ViewControllerStack() : nullptr;
        if (stack == nullptr || stack->IsEmpty()) throw std::runtime_error("the farm has no screens");
        auto* home = dynamic_cast<QuenGame::Farm::FarmViewController*>(&stack->Peek());
        if (home == nullptr) throw std::runtime_error("the home page is not the top screen");
        return *home;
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
