// The demo's screen pictures on the booted farm: one PNG per screen, numbered in order and named
// after it, of the screen's size, taken once the screen has stood or on its last frame when it
// goes sooner, and none while the screen stays.
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmScreens.h"

#include "engine/Assets/ImageConversion.h"
#include "engine/UI/Screen.h"
#include "farm/QuenGame/Farm/Shop/ShopViewController.h"
#include "tools/demo/ScreenShots.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

using namespace QuenFarmTest;

class ScreenShotsTest : public FarmSceneTest {
protected:
    void SetUp() override {
        FarmSceneTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        // Ids are reused, so the folder is also emptied first: a leftover picture must not pass
        // for a new one.
        folder = std::filesystem::path(::testing::TempDir()) / ("demo-shots-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        FarmSceneTest::TearDown();
    }
    // Reads a saved file back through the engine's own decoder. A failure is recorded here but
    // does not stop the test, because a function that returns a value cannot use ASSERT; callers
    // check for null before they use the picture.
    static std::shared_ptr<TesselEngine::Texture2D> Picture(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto texture = TesselEngine::ImageConversion::Decode(bytes, error);
        EXPECT_NE(texture, nullptr) << file << ": " << error;
        return texture;
    }

    std::filesystem::path folder;
};

TEST_F(ScreenShotsTest, SavesEachScreenOnceAsAPngOfTheScreen) {
    ASSERT_TRUE(OpenFarm());
    QuenDemo::ScreenShots shots(folder);
    std::vector<std::filesystem::path> files;
    // Steps the engine and then offers the frame to `shots`, which returns the path of a picture
    // it saved, or an empty path. A null `screen` makes an empty function, so `shots` finds the
    // screen's name itself; otherwise the given name stands in for it. Step(0) lets frames pass
    // without game time.
    const auto frames = [&](int count, const std::function<std::string()>& screen) {
        for (int i = 0; i < count; ++i) {
            engine->Step(0);
            if (auto file = screen ? shots.Frame(screen()) : shots.Frame(); !file.empty()) files.push_back(file);
        }
    };
    // The 20 frames past the settling time are there to catch a second picture of a screen that
    // stays.
    frames(QuenDemo::ScreenShots::SettleFrames + 20, nullptr);
    ASSERT_EQ(files.size(), 1u) << "the home page, once";
    EXPECT_EQ(files[0].filename(), "001-FarmScene-FarmViewController.png");

    PopupOnTop<QuenGame::Farm::Shop::ShopViewController>();
    // No frames to spare this time: the popup's picture has to come within SettleFrames frames of
    // its opening.
    frames(QuenDemo::ScreenShots::SettleFrames, nullptr);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1].filename(), "002-FarmScene-ShopViewController.png");

    // Two frames are too few to settle, so nothing is saved until the name changes; the single
    // frame of "the next" then brings out the flash's picture. That frame adds no picture of its
    // own, which is why the count is 3 and not 4. In the file name the slash and the spaces each
    // become a hyphen.
    frames(2, [] { return std::string("a flash/of a screen"); });  // gone before it settles
    frames(1, [] { return std::string("the next"); });
    ASSERT_EQ(files.size(), 3u) << "a screen that went soon is kept from its last frame";
    EXPECT_EQ(files[2].filename(), "003-a-flash-of-a-screen.png") << "names made safe for a file";
    EXPECT_EQ(shots.Count(), 3u);

    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(std::filesystem::exists(file));
        const auto picture = Picture(file);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), TesselEngine::Screen::width());
        EXPECT_EQ(picture->height(), TesselEngine::Screen::height());
    }
    // The size checks would also pass if the home page had been saved twice, so the pixels are
    // compared as well.
    const auto home = Picture(files[0]);
    const auto shop = Picture(files[1]);
    ASSERT_TRUE(home && shop);
    EXPECT_FALSE(std::ranges::equal(home->GetRawTextureData(), shop->GetRawTextureData())) << "the shop's picture shows the shop";
}

} // namespace
