// Vibration requests are counted per engine, so one test's vibrations never show in the next.
#include "engine/Platform/Handheld.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

TEST(Handheld, CountsEachVibrationOfItsEngine) {
    {
        Engine engine;
        EXPECT_EQ(Handheld::VibrationCount(), 0);
        Handheld::Vibrate();
        Handheld::Vibrate();
        EXPECT_EQ(Handheld::VibrationCount(), 2);
    }
    Engine next;
    EXPECT_EQ(Handheld::VibrationCount(), 0);
}
