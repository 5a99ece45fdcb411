// The video-capture kit's camera capture: frames at its rate from its camera, a clip file that
// holds every grabbed frame when stopped without skipping, the file-written notice with its
// path on the main thread, and no file for a clip without frames.
#include "engine/Kits/VideoCapture/CaptureFromCamera.h"

#include "engine/Assets/ImageConversion.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Color.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace TesselEngine;
using TesselEngine::Kits::CaptureFromCamera;

namespace {

// Records short clips from a tiny camera and checks the files and notices that result.
// RecordCamera puts a camera and its capture component on one object; a test subscribes to the
// notice, starts the capture, runs the engine and stops. The notice needs a further engine step to
// arrive, and its path is what leads to the file. ReadClip then takes the file apart into a
// ClipFile, whose frames are still encoded images.
struct ClipFile {
    uint32_t width = 0, height = 0, frameRate = 0;
    std::vector<std::vector<uint8_t>> frames;
};

// Reads four bytes as a little-endian number: 4, 0, 0, 0 gives 4. There is no range check, so the
// caller must make sure that at + 3 lies inside the bytes.
uint32_t Int(const std::vector<uint8_t>& bytes, size_t at) {
    // The top byte is widened to unsigned first, since a byte of 128 or more shifted by 24 does
    // not fit a signed int.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

ClipFile ReadClip(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ClipFile clip;
    // The header takes 20 bytes: the tag and four numbers. A file that can't be opened reads as no
    // bytes and gives a clip of zeros; testing the size first keeps the tag comparison within the
    // data.
    if (bytes.size() < 20 || std::string(bytes.begin(), bytes.begin() + 4) != "TVC1") return clip;
    clip.width = Int(bytes, 4);
    clip.height = Int(bytes, 8);
    clip.frameRate = Int(bytes, 12);
    const uint32_t count = Int(bytes, 16);
    size_t at = 20;
    // A frame is a 4-byte length followed by that many bytes. The bounds checks end the loop on a
    // cut-off file, so it yields fewer frames than its header counts.
    for (uint32_t i = 0; i < count && at + 4 <= bytes.size(); ++i) {
        const uint32_t length = Int(bytes, at);
        at += 4;
        if (at + length > bytes.size()) break;
        clip.frames.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    return clip;
}

CaptureFromCamera* RecordCamera(Color background) {
    auto* object = GameObject::Create("RecordCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    camera->SetEnabled(false);  // renders only for the capture
    auto* capture = object->AddComponent<CaptureFromCamera>();
    capture->frameRate = 10;
    capture->width = 4;
    capture->height = 2;
    return capture;
}

TEST(CaptureFromCamera, StoppedWithoutSkippingTheClipHoldsEveryGrabbedFrame) {
    Engine engine;
    auto* capture = RecordCamera(Color{0, 1, 0, 1});
    std::vector<std::string> written;
    capture->CompletedFileWritingAction().Subscribe([&](const std::string& path) { written.push_back(path); });
    capture->StartCapture();
    EXPECT_TRUE(capture->IsCapturing());
    engine.RunFor(1.0, 0.05);  // 20 frames of 50 ms at 10 fps: every other frame
    const int grabbed = capture->CapturedFrameCount();
    // One second at 10 fps makes 10 grabs; the range leaves room for one more.
    EXPECT_GE(grabbed, 10);
    EXPECT_LE(grabbed, 11);
    // With false as the second argument a single further step brings the notice. The next test
    // passes true and has to step until it comes.
    capture->StopCapture(false, false);
    EXPECT_FALSE(capture->IsCapturing());
    EXPECT_TRUE(written.empty()) << "the notice comes on the next frame";
    engine.Step(0);
    // Asserted rather than expected, because written[0] is used below.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(std::filesystem::path(written[0]).parent_path(), std::filesystem::path(CaptureFromCamera::OutputFolder()));

    const auto clip = ReadClip(written[0]);
    EXPECT_EQ(clip.width, 4u);
    EXPECT_EQ(clip.height, 2u);
    EXPECT_EQ(clip.frameRate, 10u);
    ASSERT_EQ(clip.frames.size(), static_cast<size_t>(grabbed));
    std::string error;
    const auto frame = ImageConversion::Decode(clip.frames.back(), error);
    ASSERT_NE(frame, nullptr) << error;
    // Byte 1 is the first pixel's green channel; a background green of 1 is stored as 255.
    EXPECT_EQ(frame->GetRawTextureData()[1], 255) << "the camera's green";
    engine.Step(0);
    EXPECT_EQ(written.size(), 1u) << "one notice per clip";
}

TEST(CaptureFromCamera, WithoutWaitingTheNoticeStillComesOnceTheFileIsWritten) {
    Engine engine;
    auto* capture = RecordCamera(Color{1, 0, 0, 1});
    std::vector<std::string> written;
    capture->CompletedFileWritingAction().Subscribe([&](const std::string& path) { written.push_back(path); });
    capture->StartCapture();
    engine.RunFor(0.3, 0.05);
    capture->StopCapture(false, true);
    // How many frames the writing takes is not fixed here, so the test steps until the path has
    // arrived.
    ASSERT_TRUE(QuenTest::StepUntil(engine, [&] { return !written.empty(); }));
    EXPECT_TRUE(std::filesystem::exists(written[0]));
    // A second clip gets its own file.
    capture->StartCapture();
    engine.RunFor(0.2, 0.05);
    // The subscription made before the first clip is still in place, so the second path lands in
    // the same list.
    capture->StopCapture();
    engine.Step(0);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_NE(written[0], written[1]);
}

TEST(CaptureFromCamera, AClipWithoutFramesWritesNoFile) {
    Engine engine;
    auto* capture = RecordCamera(Color{1, 1, 1, 1});
    std::vector<std::string> written;
    capture->CompletedFileWritingAction().Subscribe([&](const std::string& path) { written.push_back(path); });
    capture->StartCapture();
    capture->StopCapture();  // before the first frame's end
    // Two frames give a notice the chance to arrive, so the empty list means that none was sent.
    engine.RunFrames(2);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(capture->CapturedFrameCount(), 0);
}

} // namespace
