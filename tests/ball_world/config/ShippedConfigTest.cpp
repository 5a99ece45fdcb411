// The configuration files the room's bundles ship read whole, and agree with each other.
#include "ball/world/config/EmojiManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the real configuration files from the asset folder and runs them through the same managers
// the room uses, expecting a silent log and rows that refer to each other correctly. A file that
// cannot be opened gives an empty string here, not an error, so the room test checks the text
// before loading it. An edit to the shipped files that breaks a cross-reference fails here.
std::string Shipped(const std::string& relative) {
    std::ifstream file(std::string(QUEN_ASSETS_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ShippedRoomConfig, ReadsWholeAndEveryDiceSeatIsASeat) {
    TesselEngine::Engine engine;
    QuenTest::LogCapture log;
    Modules::MaskedBall::MaskedBallConfigManager config;
    const std::string text = Shipped("Bundles/MaskedBall/Config/configs.xml");
    ASSERT_FALSE(text.empty());
    config.LoadConfig([&](const std::string&) { return std::make_shared<const TesselEngine::TextAsset>("configs", text); });
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front();

    EXPECT_FALSE(config.GetAudios().empty());
    EXPECT_FALSE(config.GetFlowers().empty());
    EXPECT_FALSE(config.GetAcitons(1, false).empty());
    EXPECT_FALSE(config.GetAcitons(2, true).empty());
    for (int dot = 1; dot <= 6; ++dot) EXPECT_NE(config.TryGetDiceDotXmlConfig(dot), nullptr) << dot;
    // Follows the link in two steps: the seat number finds a dice row, and that row's id must in
    // turn be the id of an entry in the seats table.
    for (int seat = 1; seat <= 4; ++seat) {
        const auto* dice = config.TryGetDiceSeatWithSeatID(seat);
        ASSERT_NE(dice, nullptr) << seat;
        EXPECT_NE(config.TryGetSeatInfo(static_cast<uint32_t>(dice->ID)), nullptr) << seat;
    }
    // Every configured wine action has a drink time for both genders.
    for (int wine = 1; wine <= 3; ++wine) {
        const auto* row = config.TryGetWineXmlConfig(wine);
        ASSERT_NE(row, nullptr) << wine;
        for (const auto& action : row->ActionList) {
            // The lookup answers 0 for a missing entry, so a value above 0 proves that the time is
            // configured.
            EXPECT_GT(config.GetWineTimeValue(1, wine, action.ID), 0) << wine << "/" << action.ID;
            EXPECT_GT(config.GetWineTimeValue(2, wine, action.ID), 0) << wine << "/" << action.ID;
        }
    }
}

TEST(ShippedEmojis, ReadWhole) {
    QuenTest::LogCapture log;
    Modules::MaskedBall::EmojiManager emojis;
    emojis.LoadEmojis(Shipped("Bundles/Emojis/configs.xml"));
    EXPECT_TRUE(log.Messages().empty());
    // A lower bound, so emojis can be added to the file without touching this test.
    EXPECT_GE(emojis.GetEmojis().size(), 8u);
}

} // namespace
