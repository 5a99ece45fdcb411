// The toast kit keeps what it showed, in order, per engine, and tells its listeners.
#include "engine/Engine.h"
#include "engine/Kits/Toast/Toast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TesselEngine::Kits::Toast;

TEST(Toast, KeepsShownTextsInOrderAndTellsListeners) {
    // Declared outside the engine's block because the listener holds it by reference, and because
    // it is read after that engine has gone.
    std::vector<std::string> heard;
    {
        TesselEngine::Engine engine;
        const auto token = Toast::Current().ToastShown().Subscribe([&](const std::string& text) { heard.push_back(text); });
        Toast::Show("first");
        Toast::Show("second");
        EXPECT_EQ(Toast::Current().Shown(), (std::vector<std::string>{"first", "second"}));
        Toast::Current().ToastShown().Unsubscribe(token);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    // Made only after the first engine's block has closed, so Toast::Current() now means this
    // engine's kit, with no texts carried over.
    TesselEngine::Engine next;
    EXPECT_TRUE(Toast::Current().Shown().empty()) << "a new engine starts with none";
}
